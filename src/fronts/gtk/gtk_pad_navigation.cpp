#include "fronts/gtk/gtk_pad_navigation.h"

#include <gtk/gtk.h>

#include <utility>

#include "fronts/gtk/gtk_session.h"
#include "fronts/input/pad_navigation.h"

namespace tolvarin {
namespace {

constexpr guint kPollMs = 30;

struct Navigation {
  std::function<PadSnapshot()> source;
  PadNavigator navigator;
  GtkWindow* target = nullptr;  // not owned: compared, never used
  guint timer = 0;
  // GTK draws focus rings only after a key press, and every new window starts
  // without them: once the controller is in use, every window shows them.
  bool padInUse = false;
};

Navigation& State() {
  static Navigation state;
  return state;
}

// The window the player is answering: a modal box over everything, else the
// one in front, else any of ours on the screen.
GtkWindow* Target() {
  GtkWindow* best = nullptr;
  int bestRank = 0;
  GList* all = gtk_window_list_toplevels();
  for (GList* l = all; l; l = l->next) {
    GtkWindow* w = GTK_WINDOW(l->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(w)) || gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL)
      continue;
    const int rank = gtk_window_get_modal(w) ? 3 : gtk_window_has_toplevel_focus(w) ? 2 : 1;
    if (rank > bestRank) {
      best = w;
      bestRank = rank;
    }
  }
  g_list_free(all);
  return best;
}

bool AnyHeld(const PadSnapshot& pad) {
  for (const bool held : pad.held)
    if (held) return true;
  return false;
}

void ShowFocus(GtkWindow* window) {
  if (!gtk_window_get_focus_visible(window)) gtk_window_set_focus_visible(window, TRUE);
}

void MoveFocus(GtkWindow* window, GtkDirectionType direction) {
  g_signal_emit_by_name(window, "move-focus", direction);
}

void Perform(GtkWindow* window, NavInput input) {
  GtkWidget* focus = gtk_window_get_focus(window);
  GtkEntry* entry = focus && GTK_IS_ENTRY(focus) ? GTK_ENTRY(focus) : nullptr;
  const auto type = [&](std::string text) {
    gtk_entry_set_text(entry, text.c_str());
    gtk_editable_set_position(GTK_EDITABLE(entry), -1);
  };
  switch (input) {
    case NavInput::Up:
    case NavInput::Down:
      if (entry)
        type(StepLastCharacter(gtk_entry_get_text(entry), input == NavInput::Up ? 1 : -1));
      else
        MoveFocus(window, input == NavInput::Up ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
      break;
    case NavInput::Left:
      if (entry) {
        std::string text = gtk_entry_get_text(entry);
        if (!text.empty()) text.pop_back();
        type(text);
      } else {
        MoveFocus(window, GTK_DIR_TAB_BACKWARD);
      }
      break;
    case NavInput::Right:
      if (entry)
        type(std::string(gtk_entry_get_text(entry)) + kPadAlphabet[0]);
      else
        MoveFocus(window, GTK_DIR_TAB_FORWARD);
      break;
    case NavInput::PreviousField:
      MoveFocus(window, GTK_DIR_TAB_BACKWARD);
      break;
    case NavInput::NextField:
      MoveFocus(window, GTK_DIR_TAB_FORWARD);
      break;
    case NavInput::Accept:
      if (!focus || !gtk_widget_is_sensitive(focus) || !gtk_widget_activate(focus))
        gtk_window_activate_default(window);
      break;
    case NavInput::Back:
      // A box closed without an answer: No, or Cancel. The setup dialog itself
      // is closed only by its close box.
      if (GTK_IS_DIALOG(window)) gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_DELETE_EVENT);
      break;
  }
}

struct Pending {
  GtkWindow* window;
  NavInput input;
};

// A press may open a box of its own, which runs until answered: it runs
// outside the timer, so the timer keeps reading the controller for that box.
gboolean PerformLater(gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  if (gtk_widget_get_visible(GTK_WIDGET(pending->window))) Perform(pending->window, pending->input);
  g_object_unref(pending->window);
  delete pending;
  return G_SOURCE_REMOVE;
}

gboolean Poll(gpointer) {
  Navigation& nav = State();
  if (!nav.source) return G_SOURCE_CONTINUE;
  GtkWindow* target = Target();
  if (target != nav.target) {
    nav.navigator.reset();  // what is held was pressed for another window
    nav.target = target;
  }
  const PadSnapshot pad = nav.source();
  // A box a press opened in the game finds that press still held.
  if (AnyHeld(pad)) nav.padInUse = true;
  const std::vector<NavInput> pressed = nav.navigator.update(pad, g_get_monotonic_time() / 1000);
  if (!target) return G_SOURCE_CONTINUE;
  if (nav.padInUse) ShowFocus(target);
  for (const NavInput input : pressed) {
    g_object_ref(target);
    g_idle_add(PerformLater, new Pending{target, input});
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

void SetDialogPadSource(std::function<PadSnapshot()> source) {
  Navigation& nav = State();
  nav.source = std::move(source);
  nav.navigator.reset();
  nav.padInUse = false;
  if (nav.source && !nav.timer && GtkReady()) nav.timer = g_timeout_add(kPollMs, Poll, nullptr);
}

}  // namespace tolvarin
