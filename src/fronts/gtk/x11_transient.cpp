/*
 * Wraps the X11 window id as a foreign GdkWindow and makes the GTK window transient for it.
 */
#include "fronts/gtk/x11_transient.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace tolvarin {

void KeepOverX11Window(GtkWidget* window, unsigned long x11Window) {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gdk_display_get_default();
  if (x11Window == 0 || !GDK_IS_X11_DISPLAY(display)) return;
  GdkWindow* foreign = gdk_x11_window_foreign_new_for_display(display, x11Window);
  if (!foreign) return;
  // An unrealized widget has no GdkWindow, and the next call needs one.
  gtk_widget_realize(window);
  gdk_window_set_transient_for(gtk_widget_get_window(window), foreign);
  g_object_unref(foreign);
#else
  (void)window;
  (void)x11Window;
#endif
}

}  // namespace tolvarin
