/*
 * Answers boxes at once from queues filled beforehand, oldest answer first, and records message
 * boxes and problems, so no box waits for a person.
 */
#include "fronts/headless/headless_dialogs.h"

#include <cstdio>

namespace tolvarin {

MessageResult HeadlessDialogs::messageBox(std::string_view text, std::string_view title,
                                          MessageButtons buttons, MessageIcon icon) {
  boxes_.push_back({std::string(text), std::string(title), buttons, icon});
  if (!answers_.empty()) {
    const MessageResult r = answers_.front();
    answers_.pop_front();
    return r;
  }
  return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
}

std::string HeadlessDialogs::inputBox(std::string_view, std::string_view) {
  if (inputs_.empty()) return {};
  std::string s = std::move(inputs_.front());
  inputs_.pop_front();
  return s;
}

void HeadlessDialogs::reportProblem(std::string_view message) {
  problems_.emplace_back(message);
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "tolvarin: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace tolvarin
