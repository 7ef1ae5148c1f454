#pragma once
// GTK's boxes in front of SDL's game window.
#include "fronts/gtk/gtk_boxes.h"

struct SDL_Window;

namespace tolvarin {

// Whether GTK's boxes can stand in for SDL's: SDL shows its windows on a real
// desktop (not a dummy or off-screen driver) and GTK is up on it. Starts GTK.
bool GtkServesSdl();

// The owner that keeps a box over window; none for null or a non-X11 window.
BoxOwner BoxOwnerOf(SDL_Window* window);

}  // namespace tolvarin
