#pragma once
// The page driven by a headless script, as the browser tests drive it: the
// page's ?script=NAME (fetched from its own origin by web/script_hooks.js into
// the page's file system) plays turn for turn as the headless run plays that
// script, on the page's canvas, and its shot lines keep the canvas for the test.
// It runs at eight turns a frame of the page, timed by its own count of turns.
#include <string>

namespace tolvarin {

// Where the page's script lies in its file system, or empty when it has none.
std::string PageScriptFile();

// Starts the scripted game on the page's main loop; false after saying why not.
bool StartScriptedGame(const std::string& scriptFile);

}  // namespace tolvarin
