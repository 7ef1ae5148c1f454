#pragma once
// GTK serves the start-up dialog and the game's modal boxes. It is started once,
// on first use, and only when there is a display for it.

typedef struct _GtkWidget GtkWidget;

namespace tolvarin {

// Whether GTK is up; the first call starts it. False without a display.
bool GtkReady();

// A fixed-size window: the window manager offers moving and closing it, not
// minimising, maximising or resizing.
void OfferOnlyMoveAndClose(GtkWidget* window);

// Lets GTK finish what it has pending (a closed window disappears at once).
void GtkFlush();

}  // namespace tolvarin
