#pragma once
// What a turn waits for when it hands control back to the front end that drives
// it: a presented frame's turn on screen, a hold of the whole game, the end of a
// turn, or the player's answer to a message box.
#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace tolvarin {

enum class WaitKind : uint8_t {
  Frame,    // a frame has been presented: the front paces the next one
  Hold,     // the game stands still for ms milliseconds
  TurnEnd,  // a turn has ended: the front paces the next one
  Answer,   // a message box waits for the player's answer
  Over,     // nothing more to run: the game or the run has ended
};

struct MessageRequest {
  std::string text;
  std::string title;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

struct TurnWait {
  WaitKind kind = WaitKind::Frame;
  int ms = 0;          // Hold
  MessageRequest box;  // Answer
};

}  // namespace tolvarin
