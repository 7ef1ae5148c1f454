#pragma once
// The start-up dialog as a part of the page: SetupDialog's rules and messages,
// drawn in HTML. The page asks its questions itself (it must never block), so a
// click arrives here with its answer already typed; the boxes the rules show
// go to the page, which shows them one after the other.
#include <optional>
#include <string>
#include <string_view>

#include "shell/setup_dialog.h"

namespace tolvarin {

class WebStartPage : public DialogToolkit {
 public:
  explicit WebStartPage(SetupChoice& choice) : logic_(choice, *this) {}

  // Builds the page's dialog: the controls, their texts and the title's frames.
  void open(const std::string& dataDir);

  // Start; yesNo is the answer to the question the first click asked (the
  // page asks it when the rules do: without a file there is no resuming).
  void startClicked(std::optional<MessageResult> yesNo);
  void loadFilenameClicked(std::string answer);
  void enterCodeClicked(std::string answer);

  bool started() const { return logic_.started(); }

  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void setCaption(DialogControl control, std::string_view caption) override;
  void setEnabled(DialogControl control, bool enabled) override;
  void setFocus(DialogControl control) override;
  bool isChecked(DialogControl control) override;
  void setHeight(int twips) override;
  void close() override;

 private:
  SetupDialog logic_;
  std::string answer_;
  std::optional<MessageResult> yesNo_;
};

}  // namespace tolvarin
