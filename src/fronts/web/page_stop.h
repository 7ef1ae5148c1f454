#pragma once
// The end of a game on the page, whatever ended it: the main loop stops, the
// last save is kept in the browser, and the page hears why (Module.onStopped).
#include <functional>

namespace tolvarin {

void StopOnPage(const char* why);

// Runs one frame of the page's game (false: it has run to its end) and stops
// the page on the end, or on whatever the game throws (a finished script, the
// end of the game, bad data, any other fault, said on the console).
void StepOnPage(const std::function<bool()>& step);

}  // namespace tolvarin
