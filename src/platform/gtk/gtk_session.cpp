#include "platform/gtk/gtk_session.h"

#include <gtk/gtk.h>

namespace tolvarin {

bool GtkReady() {
  static const bool ready = [] {
    // The game's texts and numbers must not follow the desktop's locale.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return ready;
}

void GtkFlush() {
  if (!GtkReady()) return;
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_display_flush(gdk_display_get_default());
}

}  // namespace tolvarin
