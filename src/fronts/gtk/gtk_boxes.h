#pragma once
// Modal message and input boxes with GTK. Texts are Latin-1, as everywhere in
// the game; they become UTF-8 only here. Call only when GtkReady().
#include <string>
#include <string_view>

#include "platform/dialogs.h"

typedef struct _GtkWindow GtkWindow;

namespace tolvarin {

// The window a box stays over: a GTK window of ours, or another program's or
// SDL's X11 window. Neither: the box stands on its own.
struct BoxOwner {
  GtkWindow* window = nullptr;
  unsigned long x11Window = 0;
};

// A box closed without an answer answers No (Ok for an OK box).
MessageResult GtkMessageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                            MessageIcon icon, const BoxOwner& owner = {});

// Cancelling or closing gives an empty answer. Characters outside Latin-1 become '?'.
std::string GtkInputBox(std::string_view prompt, std::string_view title, const BoxOwner& owner = {});

// The theme icon each kind of message shows; null for none.
const char* MessageIconName(MessageIcon icon);

}  // namespace tolvarin
