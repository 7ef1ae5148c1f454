#pragma once
// The headless boxes: answered from a queue (Yes/Ok by default) and recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tolvarin {

struct EndRecord {
  int reason = 0;
  std::string message;
};

class HeadlessDialogs : public Dialogs {
 public:
  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void gameEnded(int reason, std::string_view message) override {
    ended_ = EndRecord{reason, std::string(message)};
  }
  // On standard error, and kept for tests.
  void reportProblem(std::string_view message) override;

  // Answer the next boxes with these (tests).
  void queueMessageAnswer(MessageResult r) { answers_.push_back(r); }
  void queueInputAnswer(std::string s) { inputs_.push_back(std::move(s)); }

  struct Box {
    std::string text, title;
    MessageButtons buttons;
    MessageIcon icon;
  };
  const std::vector<Box>& messageBoxes() const { return boxes_; }
  const std::optional<EndRecord>& ended() const { return ended_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::deque<MessageResult> answers_;
  std::deque<std::string> inputs_;
  std::vector<Box> boxes_;
  std::optional<EndRecord> ended_;
  std::vector<std::string> problems_;
};

}  // namespace tolvarin
