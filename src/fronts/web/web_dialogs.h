#pragma once
// The browser's side of the game's boxes. A turn's box is asked without blocking
// (WebTurns hands it to the page's own dialog); messageBox and inputBox here are
// the page's alert, confirm and prompt, which hold the page, for a box asked
// outside a turn.
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"

namespace tolvarin {

class WebDialogs : public Dialogs {
 public:
  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void gameEnded(int reason, std::string_view message) override;
  void reportProblem(std::string_view message) override;

  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace tolvarin
