/*
 * Keeps two things for the whole process: the cached result of a single attempt to start GTK, and
 * the stop question that waiting windows poll.
 */
#include "fronts/gtk/gtk_session.h"

#include <gtk/gtk.h>

#include <utility>

namespace tolvarin {
namespace {

std::function<bool()>& ModalStop() {
  static std::function<bool()> stop;
  return stop;
}

}  // namespace

void SetModalStop(std::function<bool()> stop) {
  ModalStop() = std::move(stop);
}

bool ModalStopAsked() {
  // Tested before the call, since calling an empty std::function throws.
  return ModalStop() && ModalStop()();
}

bool GtkReady() {
  static const bool ready = [] {
    // The game's texts and numbers must not follow the desktop's locale.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return ready;
}

void OfferOnlyMoveAndClose(GtkWidget* window) {
  // The GdkWindow that takes the hints exists only once the widget is realized.
  gtk_widget_realize(window);
  GdkWindow* w = gtk_widget_get_window(window);
  gdk_window_set_functions(w, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
  gdk_window_set_decorations(
      w, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
}

void GtkFlush() {
  if (!GtkReady()) return;
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_display_flush(gdk_display_get_default());
}

}  // namespace tolvarin
