#pragma once
// The end of a game on the page, whatever ended it: the main loop stops, the
// last save is kept in the browser, and the page hears why (Module.onStopped).

namespace tolvarin {

void StopOnPage(const char* why);

}  // namespace tolvarin
