#pragma once
// GTK serves the start-up dialog and the game's modal boxes. It is started once,
// on first use, and only when there is a display for it.

#include <functional>

typedef struct _GtkWidget GtkWidget;

namespace tolvarin {

// Whether GTK is up; the first call starts it. False without a display.
bool GtkReady();

// A fixed-size window: the window manager offers moving and closing it, not
// minimising, maximising or resizing.
void OfferOnlyMoveAndClose(GtkWidget* window);

// Lets GTK finish what it has pending (a closed window disappears at once).
void GtkFlush();

// Asked a few times a second while a box or the start-up dialog waits for the
// player: true closes it unanswered (the program is told to end). Null: never.
void SetModalStop(std::function<bool()> stop);
// Whether the modal stop asks to close (false when none is set).
bool ModalStopAsked();
// How often a waiting box asks, in milliseconds.
inline constexpr unsigned kModalStopCheckMs = 100;

}  // namespace tolvarin
