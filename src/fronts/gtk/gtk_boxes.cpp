#include "fronts/gtk/gtk_boxes.h"

#include <gtk/gtk.h>

#include "fronts/gtk/gtk_session.h"
#include "fronts/gtk/x11_transient.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

constexpr int kMinBoxWidth = 280;

GtkMessageType MessageType(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return GTK_MESSAGE_INFO;
    case MessageIcon::Question:
      return GTK_MESSAGE_QUESTION;
    case MessageIcon::Exclamation:
      return GTK_MESSAGE_WARNING;
    case MessageIcon::Error:
      return GTK_MESSAGE_ERROR;
    case MessageIcon::None:
      break;
  }
  return GTK_MESSAGE_OTHER;
}

std::string Latin1(const char* utf8) {
  gsize written = 0;
  gchar* converted =
      g_convert_with_fallback(utf8, -1, "ISO-8859-1", "UTF-8", "?", nullptr, &written, nullptr);
  if (!converted) return {};
  std::string out(converted, written);
  g_free(converted);
  return out;
}

// Keeps the box above its owner and centred on it.
void Attach(GtkWidget* box, const BoxOwner& owner) {
  OfferOnlyMoveAndClose(box);
  if (owner.window) {
    gtk_window_set_transient_for(GTK_WINDOW(box), owner.window);
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER_ON_PARENT);
    return;
  }
  gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
  // The game's full-screen window belongs to SDL: without an owner the box
  // could open behind it, where the player cannot see it.
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  KeepOverX11Window(box, owner.x11Window);
}

int Run(GtkWidget* box) {
  gtk_window_set_modal(GTK_WINDOW(box), TRUE);
  gtk_window_present(GTK_WINDOW(box));
  // A box the program is told to end under closes unanswered.
  const guint stopCheck = g_timeout_add(
      kModalStopCheckMs,
      +[](gpointer data) -> gboolean {
        if (!ModalStopAsked()) return G_SOURCE_CONTINUE;
        gtk_dialog_response(GTK_DIALOG(data), GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_CONTINUE;
      },
      box);
  const int response = gtk_dialog_run(GTK_DIALOG(box));
  g_source_remove(stopCheck);
  return response;
}

// The box disappears at once, not when GTK next gets a turn.
void Dismiss(GtkWidget* box) {
  gtk_widget_destroy(box);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace

const char* MessageIconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return "dialog-information";
    case MessageIcon::Question:
      return "dialog-question";
    case MessageIcon::Exclamation:
      return "dialog-warning";
    case MessageIcon::Error:
      return "dialog-error";
    case MessageIcon::None:
      break;
  }
  return nullptr;
}

MessageResult GtkMessageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                            MessageIcon icon, const BoxOwner& owner) {
  const bool yesNo = buttons == MessageButtons::YesNo;
  // A label shows a carriage return as a glyph of its own: lines end in LF.
  std::string message = Latin1ToUtf8(text);
  for (std::size_t at; (at = message.find("\r\n")) != std::string::npos;) message.erase(at, 1);
  // The "%s" keeps markup and format characters in the text as they are.
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, MessageType(icon),
                                          yesNo ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), Latin1ToUtf8(title).c_str());
  gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
  // Wide enough for its title, however short the text.
  gtk_widget_set_size_request(box, kMinBoxWidth, -1);
  // GTK 3.24 draws no icon for the message type; it shows one only when set.
  if (const char* iconName = MessageIconName(icon)) {
    GtkWidget* image = gtk_image_new_from_icon_name(iconName, GTK_ICON_SIZE_DIALOG);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_show(image);
  }
  gtk_dialog_set_default_response(GTK_DIALOG(box), yesNo ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
  Attach(box, owner);
  const int response = Run(box);
  Dismiss(box);
  if (!yesNo) return MessageResult::Ok;
  return response == GTK_RESPONSE_YES ? MessageResult::Yes : MessageResult::No;
}

std::string GtkInputBox(std::string_view prompt, std::string_view title, const BoxOwner& owner) {
  GtkWidget* box = gtk_dialog_new_with_buttons(Latin1ToUtf8(title).c_str(), nullptr, GTK_DIALOG_MODAL, "_OK",
                                               GTK_RESPONSE_OK, "_Cancel", GTK_RESPONSE_CANCEL, nullptr);
  gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  GtkWidget* area = gtk_dialog_get_content_area(GTK_DIALOG(box));
  gtk_container_set_border_width(GTK_CONTAINER(area), 12);
  gtk_box_set_spacing(GTK_BOX(area), 8);
  GtkWidget* label = gtk_label_new(Latin1ToUtf8(prompt).c_str());
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 50);
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 40);
  gtk_box_pack_start(GTK_BOX(area), label, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(area), entry, FALSE, FALSE, 0);
  gtk_widget_show_all(area);
  gtk_widget_grab_focus(entry);
  Attach(box, owner);
  const bool accepted = Run(box) == GTK_RESPONSE_OK;
  const std::string answer = accepted ? Latin1(gtk_entry_get_text(GTK_ENTRY(entry))) : std::string();
  Dismiss(box);
  return answer;
}

}  // namespace tolvarin
