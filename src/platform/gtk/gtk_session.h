#pragma once
// GTK serves the start-up dialog and the game's modal boxes. It is started once,
// on first use, and only when there is a display for it.

namespace tolvarin {

// Whether GTK is up; the first call starts it. False without a display.
bool GtkReady();

// Lets GTK finish what it has pending (a closed window disappears at once).
void GtkFlush();

}  // namespace tolvarin
