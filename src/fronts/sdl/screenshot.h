#pragma once
// Screenshots: the frame the player sees, as a PNG file named by date and time.
#include <ctime>
#include <string>

#include "platform/surface.h"

namespace tolvarin {

// The desktop's pictures folder (user-dirs.dirs, as GLib reads it) plus
// "/tolvarin"; else $XDG_PICTURES_DIR/tolvarin, else ~/Pictures/tolvarin; empty
// without a home. GLib reads the desktop's folders once per process.
std::string ScreenshotFolder();

// "tolvarin-2026-12-22-04-30-12.png" for that local time.
std::string ScreenshotFileName(const std::tm& local);

// Writes frame into folder (created when missing) under the name of the time
// now; a name already taken gets "-2", "-3", ... before ".png". Returns the
// path, or empty with the reason in error.
std::string SaveScreenshot(const Surface& frame, const std::string& folder, std::time_t now,
                           std::string& error);

}  // namespace tolvarin
