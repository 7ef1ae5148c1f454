#pragma once
// The start-up dialog frmSetup without its toolkit: the three click handlers and
// the state they keep. It talks to the window through DialogToolkit, so the same
// logic runs under GTK and against a fake in tests. Texts are Latin-1.
#include <string>
#include <string_view>

#include "game/session.h"
#include "platform/dialogs.h"

namespace tolvarin {

// What the dialog decides, and the folders it decides by; the game starts with it.
struct SetupChoice {
  Paths paths;           // the save folder decides whether a chosen save file exists
  std::string SaveName;  // as the game takes it: empty, "*name" or "name"
  bool MusicOff = false;
};

enum class DialogControl {
  Image1,
  Label1,
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Check1,
  Command1,
  Command2,
  Command3
};

// What the dialog needs of its window. Heights are in twips (15 to a pixel).
class DialogToolkit {
 public:
  virtual ~DialogToolkit() = default;
  virtual MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                   MessageIcon icon) = 0;
  // Cancelling gives an empty answer.
  virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
  virtual void setCaption(DialogControl control, std::string_view caption) = 0;
  virtual void setEnabled(DialogControl control, bool enabled) = 0;
  virtual void setFocus(DialogControl control) = 0;
  virtual bool isChecked(DialogControl control) = 0;
  virtual void setHeight(int twips) = 0;
  // Closes the dialog for good: the game is about to start.
  virtual void close() = 0;
};

inline constexpr int kSetupWidthTwips = 6450;
inline constexpr int kSetupHeightTwips = 4410;
inline constexpr int kFullCreditsHeightTwips = 7400;
inline constexpr int kShortCreditsHeightTwips = 5800;
inline constexpr int kTwipsPerPixel = 15;
inline constexpr const char* kLoadFilenameCaption = "Load Filename";
// The two questions the dialog asks, and their boxes' titles.
inline constexpr const char* kLoadTitle = "Load Game";
inline constexpr const char* kLoadFilenamePrompt =
    "Enter the name of the filename (without extension or path)";
inline constexpr const char* kCodeTitle = "PassCode";
inline constexpr const char* kPassCodePrompt = "Enter your pass code.";
inline constexpr const char* kFullCreditsThanks =
    "Thank you for playing my game!  You are Amazing!  Stay tuned for Tolvarin 4!!!";

class SetupDialog {
 public:
  // Start hands SaveName and MusicOff over to choice.
  SetupDialog(SetupChoice& choice, DialogToolkit& toolkit);

  // The click handlers of Command1, Command3 and Command2.
  void StartClick();
  void LoadFilenameClick();
  void EnterCodeClick();

  bool started() const { return started_; }
  const std::string& SaveName() const { return saveName_; }
  const std::string& Command2Tag() const { return command2Tag_; }
  bool Command2Enabled() const { return command2Enabled_; }
  const std::string& Command3Caption() const { return command3Caption_; }
  const std::string& Label2Caption() const { return label2Caption_; }
  int HeightTwips() const { return heightTwips_; }

 private:
  void setCommand3Caption(const std::string& caption);
  void grantAccess(int heightTwips, const char* thanks);

  SetupChoice& choice_;
  DialogToolkit& toolkit_;
  bool started_ = false;
  std::string saveName_;
  std::string command2Tag_ = "5";
  bool command2Enabled_ = true;
  std::string command3Caption_ = kLoadFilenameCaption;
  std::string label2Caption_ = kFullCreditsThanks;
  int heightTwips_ = kSetupHeightTwips;
};

}  // namespace tolvarin
