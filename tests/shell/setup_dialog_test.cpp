// The start-up dialog's handlers against a fake window that answers the boxes
// from a script and records every call.
#include "shell/setup_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game.h"

namespace tolvarin {
namespace {

// One recorded message box. The texts are owned copies, because the views passed to messageBox
// need not outlive the call.
struct Box {
  std::string text, title;
  MessageButtons buttons;
  MessageIcon icon;
};

// Stands in for the window. Tests fill answers and inputs before a click and read boxes, prompts
// and calls after it. Since calls is one list for the whole window, it also shows the order of
// changes, and an empty list proves that nothing was touched.
class FakeToolkit : public DialogToolkit {
 public:
  std::deque<MessageResult> answers;  // for Yes/No boxes; Yes when empty
  std::deque<std::string> inputs;     // for input boxes; cancelled when empty
  std::vector<Box> boxes;
  std::vector<std::string> prompts;  // "title: prompt"
  std::vector<std::string> calls;    // the window changes, in order
  bool checked = true;
  bool closed = false;

  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override {
    boxes.push_back({std::string(text), std::string(title), buttons, icon});
    // A box with just an OK button uses up no scripted answer, so a test lists answers for the
    // questions alone.
    if (buttons == MessageButtons::Ok) return MessageResult::Ok;
    if (answers.empty()) return MessageResult::Yes;
    const MessageResult r = answers.front();
    answers.pop_front();
    return r;
  }
  std::string inputBox(std::string_view prompt, std::string_view title) override {
    prompts.push_back(std::string(title) + ": " + std::string(prompt));
    // Cancelling looks the same to the dialog as entering an empty text.
    if (inputs.empty()) return {};
    std::string s = inputs.front();
    inputs.pop_front();
    return s;
  }
  void setCaption(DialogControl c, std::string_view caption) override {
    calls.push_back("caption " + Name(c) + " " + std::string(caption));
  }
  void setEnabled(DialogControl c, bool enabled) override {
    calls.push_back((enabled ? "enable " : "disable ") + Name(c));
  }
  void setFocus(DialogControl c) override { calls.push_back("focus " + Name(c)); }
  // Check1 is the one box that can be ticked; asking for another control gives false.
  bool isChecked(DialogControl c) override { return c == DialogControl::Check1 && checked; }
  void setHeight(int twips) override { calls.push_back("height " + std::to_string(twips)); }
  void close() override {
    closed = true;
    calls.push_back("close");
  }

  // Gives the names used in calls. A control without a case here becomes "other", so a test that
  // expects it by name needs a case added first.
  static std::string Name(DialogControl c) {
    switch (c) {
      case DialogControl::Command1:
        return "Command1";
      case DialogControl::Command2:
        return "Command2";
      case DialogControl::Command3:
        return "Command3";
      case DialogControl::Label2:
        return "Label2";
      default:
        return "other";
    }
  }
};

constexpr const char* kNoFileQuestion =
    "You have not specified a file.  If you do not specify a file, you cannot resume this session upon "
    "exiting.  Are you sure that you want to do this?";
constexpr const char* kShortThanks =
    "Yes, you have finished the game, but you mustn't have found the secret seasons flags... otherwise you "
    "would have a different code.";

class SetupDialogTest : public ::testing::Test {
 protected:
  SetupDialogTest() {
    // The test's own name is part of the path, so tests running side by side do not delete each
    // other's saves.
    saveDir =
        std::filesystem::temp_directory_path() /
        ("tolvarin-setup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since a leftover save would turn a
    // "new" name into an existing one.
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);
    game.paths.saveDir = saveDir.string();
    // A marker: it survives as long as the dialog has not handed over a choice.
    game.SaveName = "untouched";
  }
  ~SetupDialogTest() override { std::filesystem::remove_all(saveDir); }
  // Writes a save that exists under the name plus ".tvs", which is what decides between an
  // accepted file and one to be created.
  void writeSave(const std::string& name) { std::ofstream(saveDir / (name + ".tvs")) << "0\r\n"; }

  std::filesystem::path saveDir;
  SetupChoice game;
  FakeToolkit toolkit;
  // Takes both the choice and the toolkit, so it has to be declared after them.
  SetupDialog dialog{game, toolkit};
};

TEST_F(SetupDialogTest, StartWithoutAFileAndNoStaysWithFocusOnLoadFilename) {
  toolkit.answers = {MessageResult::No};
  dialog.StartClick();
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes[0].text, kNoFileQuestion);
  EXPECT_EQ(toolkit.boxes[0].title, "No filename specified.");
  EXPECT_EQ(toolkit.boxes[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(toolkit.boxes[0].icon, MessageIcon::Question);
  // The whole list is compared, so moving the focus is the one change the window may see.
  EXPECT_EQ(toolkit.calls, std::vector<std::string>{"focus Command3"});
  EXPECT_FALSE(dialog.started());
  EXPECT_FALSE(toolkit.closed);
  EXPECT_EQ(game.SaveName, "untouched");
}

TEST_F(SetupDialogTest, StartWithoutAFileAndYesStartsWithoutASaveName) {
  toolkit.answers = {MessageResult::Yes};
  dialog.StartClick();
  EXPECT_TRUE(dialog.started());
  EXPECT_TRUE(toolkit.closed);
  // An empty name, not the marker: starting overwrites the choice even when no file was picked.
  EXPECT_EQ(game.SaveName, "");
  EXPECT_FALSE(game.MusicOff);
}

TEST_F(SetupDialogTest, StartWithAChosenFileAsksNothingAndHandsOverTheNameAndTheMusicBox) {
  toolkit.inputs = {"hero"};
  dialog.LoadFilenameClick();
  // Picking the file showed a box of its own. It is dropped so that the check below sees only what
  // StartClick shows.
  toolkit.boxes.clear();
  toolkit.checked = false;  // the player unchecked "Music Enabled"
  dialog.StartClick();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(dialog.started());
  // No such save exists, so the name carries a leading '*', which tells the start of the game to
  // create it.
  EXPECT_EQ(game.SaveName, "*hero");
  EXPECT_TRUE(game.MusicOff);
  EXPECT_EQ(toolkit.calls.back(), "close");
}

TEST_F(SetupDialogTest, LoadFilenameByAnswer) {
  // Makes the first case an existing file; "fresh" has none and gets the '*'.
  writeSave("kept game");
  struct Case {
    std::string answer, message, saveName, caption;
  };
  const Case cases[] = {
      {"kept game", "File accepted.", "kept game", "kept game"},
      {"fresh", "File to be created", "*fresh", "*fresh"},
      {"", "File not loaded.", "", "Load Filename"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FakeToolkit fake;
    SetupDialog d(game, fake);
    // Gives the dialog an earlier choice, "*something else". The empty answer must then clear it
    // and bring back the caption "Load Filename", not keep the old name.
    fake.inputs = {"something else"};
    d.LoadFilenameClick();  // a previous choice, replaced below
    fake.boxes.clear();
    fake.calls.clear();
    // The first input was taken from the queue by the earlier click, so this is the only one left
    // to read.
    fake.inputs = {c.answer};
    d.LoadFilenameClick();
    EXPECT_EQ(fake.prompts.back(), "Load Game: Enter the name of the filename (without extension or path)");
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, c.message);
    EXPECT_EQ(fake.boxes[0].title, "Load Game");
    EXPECT_EQ(fake.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(fake.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(d.SaveName(), c.saveName);
    EXPECT_EQ(d.Command3Caption(), c.caption);
    // The caption changes once per click, and with the empty answer too.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"caption Command3 " + c.caption});
  }
}

TEST_F(SetupDialogTest, ARefusedNameSaysWhyAndChangesNothing) {
  toolkit.inputs = {"first"};
  dialog.LoadFilenameClick();
  // A path with separators, a leading dot, 65 characters and a byte outside ASCII: four separate
  // grounds for refusal.
  for (const std::string& bad :
       std::vector<std::string>{"../escape", ".hidden", std::string(65, 'a'), "caf\xE9"}) {
    SCOPED_TRACE(bad);
    toolkit.boxes.clear();
    toolkit.calls.clear();
    toolkit.inputs = {bad};
    dialog.LoadFilenameClick();
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].title, "Load Game");
    EXPECT_EQ(toolkit.boxes[0].icon, MessageIcon::Error);
    // rfind with position 0 tests for a prefix. The reason after the colon differs from name to
    // name and is only printed on failure.
    EXPECT_EQ(toolkit.boxes[0].text.rfind("The name \"" + bad + "\" cannot be used: ", 0), 0u)
        << toolkit.boxes[0].text;
    EXPECT_TRUE(toolkit.calls.empty());
    // The earlier choice stands after each refusal, so "*first" is expected in every round.
    EXPECT_EQ(dialog.SaveName(), "*first");
    EXPECT_EQ(dialog.Command3Caption(), "*first");
  }
  // "../escape" would have landed one level above the save directory.
  EXPECT_FALSE(std::filesystem::exists(saveDir.parent_path() / "escape.tvs"));
}

TEST_F(SetupDialogTest, PassCodesOpenTheCreditsInAnyCase) {
  struct Case {
    std::string code;
    int height;
    std::string thanks;
  };
  // The two codes open the window to different heights, 7400 and 5800, with different thanks. The
  // last two rows are the same code in different case and must give the same result.
  const Case cases[] = {
      {"silvery truck", 7400,
       "Thank you for playing my game!  You are Amazing!  Stay tuned for Tolvarin 4!!!"},
      {"SILVERY PINECONES", 5800, kShortThanks},
      {"Silvery Pinecones", 5800, kShortThanks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FakeToolkit fake;
    SetupDialog d(game, fake);
    fake.inputs = {c.code};
    d.EnterCodeClick();
    EXPECT_EQ(fake.prompts, std::vector<std::string>{"PassCode: Enter your pass code."});
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Access Granted.");
    EXPECT_EQ(fake.boxes[0].title, "PassCode");
    EXPECT_EQ(fake.boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(d.HeightTwips(), c.height);
    EXPECT_EQ(d.Label2Caption(), c.thanks);
    // The window grows first and gets its text second.
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"height " + std::to_string(c.height), "caption Label2 " + c.thanks}));
    // A right code uses up an attempt as well: the tag goes from 5 to 4.
    EXPECT_EQ(d.Command2Tag(), "4");
  }
}

TEST_F(SetupDialogTest, AWrongCodeIsDeniedAndChangesNothing) {
  // The beginning of a code, an empty entry, and a full code with a space at its end: case is
  // ignored, but spaces count.
  for (const std::string wrong : {"silvery", "", "SILVERY TRUCK "}) {
    SCOPED_TRACE(wrong);
    toolkit.boxes.clear();
    toolkit.inputs = {wrong};
    dialog.EnterCodeClick();
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].text, "Access Denied.");
    EXPECT_EQ(toolkit.boxes[0].title, "PassCode");
    EXPECT_EQ(toolkit.boxes[0].icon, MessageIcon::Error);
  }
  // calls is not cleared within the loop, so this covers all three attempts.
  EXPECT_TRUE(toolkit.calls.empty());
  // The dialog's height before any code is accepted. The label already holds the longer thanks at
  // that point.
  EXPECT_EQ(dialog.HeightTwips(), 4410);
  EXPECT_EQ(dialog.Label2Caption(),
            "Thank you for playing my game!  You are Amazing!  Stay tuned for Tolvarin 4!!!");
}

TEST_F(SetupDialogTest, FiveAttemptsTheFifthStillAsksThenTheButtonStaysDisabled) {
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // No input is scripted, so each of these is a cancelled box, and it still costs an attempt:
    // the tag reads 4, 3, 2, 1.
    dialog.EnterCodeClick();
    EXPECT_EQ(dialog.Command2Tag(), std::to_string(5 - attempt));
    EXPECT_TRUE(dialog.Command2Enabled());
  }
  EXPECT_TRUE(toolkit.calls.empty());
  toolkit.inputs = {"silvery truck"};
  dialog.EnterCodeClick();
  EXPECT_EQ(dialog.Command2Tag(), "0");
  EXPECT_FALSE(dialog.Command2Enabled());
  EXPECT_EQ(toolkit.prompts.size(), 5u);
  ASSERT_FALSE(toolkit.calls.empty());
  // Disabling comes ahead of the changes the accepted code makes, so the button is off before the
  // window grows.
  EXPECT_EQ(toolkit.calls.front(), "disable Command2");
  EXPECT_EQ(dialog.HeightTwips(), 7400);  // the fifth attempt still counts
  dialog.EnterCodeClick();                // a disabled button cannot be clicked
  // The sixth click returns before it asks anything, so the prompts stay at five and the tag does
  // not fall below 0.
  EXPECT_EQ(toolkit.prompts.size(), 5u);
  EXPECT_EQ(dialog.Command2Tag(), "0");
}

}  // namespace
}  // namespace tolvarin
