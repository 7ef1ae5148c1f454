#pragma once
// Keeps a GTK window over another X11 window (SDL's), which GTK knows nothing of.
typedef struct _GtkWidget GtkWidget;

namespace tolvarin {

// Nothing off X11 or for a window id of 0.
void KeepOverX11Window(GtkWidget* window, unsigned long x11Window);

}  // namespace tolvarin
