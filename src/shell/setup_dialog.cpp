/*
 * Turns the clicks in the start-up dialog into the choice the game starts with. LoadFilenameClick
 * keeps the chosen name in saveName_, and StartClick copies it with the music setting into choice_
 * before it closes the window. EnterCodeClick stands apart: a right code only makes the window
 * taller and changes the thanks, and choice_ is left alone. The caption and height members are
 * updated together with the toolkit, so they can be read back without a window.
 */
#include "shell/setup_dialog.h"

#include <filesystem>
#include <string>

#include "rules/world/save_file.h"
#include "rules/world/save_name.h"

namespace tolvarin {
namespace {

constexpr const char* kCodeWithSeasons = "SILVERY TRUCK";
constexpr const char* kCodeWithoutSeasons = "SILVERY PINECONES";

// Changes a to z only, whatever the locale, so a code typed in lower case still matches; accented
// Latin-1 letters stay as they are.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

SetupDialog::SetupDialog(SetupChoice& choice, DialogToolkit& toolkit) : choice_(choice), toolkit_(toolkit) {}

void SetupDialog::StartClick() {
  if (started_) return;
  if (saveName_.empty()) {
    const MessageResult answer = toolkit_.messageBox(
        "You have not specified a file.  If you do not specify a file, you cannot resume this session upon "
        "exiting.  Are you sure that you want to do this?",
        "No filename specified.", MessageButtons::YesNo, MessageIcon::Question);
    // Any answer but Yes leaves choice_ untouched and points the player to the button that asks
    // for a name.
    if (answer != MessageResult::Yes) {
      toolkit_.setFocus(DialogControl::Command3);
      return;
    }
  }
  choice_.MusicOff = !toolkit_.isChecked(DialogControl::Check1);
  choice_.SaveName = saveName_;
  started_ = true;
  toolkit_.close();
}

void SetupDialog::LoadFilenameClick() {
  const std::string answer = toolkit_.inputBox(kLoadFilenamePrompt, kLoadTitle);
  // The name becomes a file name in the save folder: one that could reach
  // outside it, or that no system can store, is refused before anything changes.
  if (!answer.empty()) {
    if (const std::string problem = SaveNameProblem(answer); !problem.empty()) {
      toolkit_.messageBox("The name \"" + answer + "\" cannot be used: " + problem, kLoadTitle,
                          MessageButtons::Ok, MessageIcon::Error);
      return;
    }
  }
  // With an error code exists does not throw on a failed lookup but gives false, and the name then
  // counts as one to be created.
  std::error_code ignored;
  if (!answer.empty() && std::filesystem::exists(SaveFilePath(choice_.paths.saveDir, answer), ignored)) {
    setCommand3Caption(answer);
    toolkit_.messageBox("File accepted.", kLoadTitle, MessageButtons::Ok, MessageIcon::Information);
    saveName_ = answer;
  } else if (answer.empty()) {
    toolkit_.messageBox("File not loaded.", kLoadTitle, MessageButtons::Ok, MessageIcon::Information);
    // An empty answer also drops a name chosen earlier, whereas a refused name leaves it in place.
    saveName_.clear();
    setCommand3Caption(kLoadFilenameCaption);
  } else {
    toolkit_.messageBox("File to be created", kLoadTitle, MessageButtons::Ok, MessageIcon::Information);
    // The star marks a new game under this name: with no save file "cave" is kept as "*cave", and
    // PrepareGame takes the star off again.
    saveName_ = "*" + answer;
    setCommand3Caption(saveName_);
  }
}

void SetupDialog::EnterCodeClick() {
  if (!command2Enabled_) return;
  // Counted before the prompt, so a cancelled or wrong entry uses up a try too. From "5" the fifth
  // click reaches "0" and disables the button, yet still gets its prompt.
  command2Tag_ = std::to_string(std::stoi(command2Tag_) - 1);
  if (command2Tag_ == "0") {
    command2Enabled_ = false;
    toolkit_.setEnabled(DialogControl::Command2, false);
  }
  const std::string answer = UpperCase(toolkit_.inputBox(kPassCodePrompt, kCodeTitle));
  if (answer == kCodeWithSeasons) {
    grantAccess(kFullCreditsHeightTwips, kFullCreditsThanks);
  } else if (answer == kCodeWithoutSeasons) {
    grantAccess(kShortCreditsHeightTwips,
                "Yes, you have finished the game, but you mustn't have found the secret seasons flags... "
                "otherwise you would have a different code.");
  } else {
    toolkit_.messageBox("Access Denied.", kCodeTitle, MessageButtons::Ok, MessageIcon::Error);
  }
}

void SetupDialog::setCommand3Caption(const std::string& caption) {
  command3Caption_ = caption;
  toolkit_.setCaption(DialogControl::Command3, caption);
}

void SetupDialog::grantAccess(int heightTwips, const char* thanks) {
  toolkit_.messageBox("Access Granted.", kCodeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  heightTwips_ = heightTwips;
  toolkit_.setHeight(heightTwips);
  label2Caption_ = thanks;
  toolkit_.setCaption(DialogControl::Label2, thanks);
}

}  // namespace tolvarin
