// The binding table: the defaults are the game's own keys, the settings file
// changes which key or button does an action, and a key given to one action
// stops doing what it did by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fronts/input/bindings.h"
#include "fronts/input/input_map.h"
#include "fronts/input/pad_navigation.h"
#include "fronts/input/settings_file.h"
#include "platform/virtual_key.h"

namespace tolvarin {
namespace {

// Key names as a keyboard knows them, and codes as SDL gives them: a
// printable key's code is its lower-case character.
bool KnownKey(std::string_view name) {
  return name.size() == 1 || name == "Left" || name == "Up" || name == "Right" || name == "Down" ||
         name == "Return" || name == "Keypad Enter" || name == "F5" || name == "F12";
}
int CodeOf(std::string_view name) {
  if (name.size() == 1) return std::tolower(static_cast<unsigned char>(name[0]));
  const char* names[] = {"Left", "Up", "Right", "Down", "Return", "Keypad Enter", "F5", "F12"};
  for (int i = 0; i < 8; ++i)
    if (name == names[i]) return 1000 + i;
  return 0;
}
// The codes the poll asks for.
constexpr int kLeftArrow = KeyCode(VirtualKey::Left), kUpArrow = KeyCode(VirtualKey::Up),
              kRightArrow = KeyCode(VirtualKey::Right), kDownArrow = KeyCode(VirtualKey::Down);
constexpr int kI = KeyCode(VirtualKey::I), kJ = KeyCode(VirtualKey::J), kK = KeyCode(VirtualKey::K),
              kL = KeyCode(VirtualKey::L), kM = KeyCode(VirtualKey::M), kN = KeyCode(VirtualKey::N);
constexpr int kLeft = 1000, kUp = 1001, kRight = 1002, kDown = 1003, kReturn = 1004, kF5 = 1006, kF12 = 1007;

Bindings FromText(const std::string& text, std::vector<std::string>* problems = nullptr) {
  std::vector<std::string> local;
  std::vector<std::string>& p = problems ? *problems : local;
  return Bindings::Read(SettingsFile::Parse(text, "settings.ini", p), KnownKey, p);
}

// Which of the poll's codes the held keys give.
std::vector<int> HeldCodes(const InputMap& map, std::vector<int> keys, const PadSnapshot& pad = {}) {
  std::vector<int> codes;
  for (const int code : {kLeftArrow, kUpArrow, kRightArrow, kDownArrow, kI, kJ, kK, kL, kM, kN})
    if (map.held(
            code, [&](int k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }, pad))
      codes.push_back(code);
  return codes;
}

TEST(Bindings, DefaultsAreTheGamesKeys) {
  const InputMap map = InputMap::From(Bindings::Defaults(), CodeOf);
  const struct {
    std::vector<int> keys;
    std::vector<int> codes;
  } cases[] = {
      {{kLeft}, {kLeftArrow}}, {{kUp}, {kUpArrow}},   {{kRight}, {kRightArrow}},
      {{kDown}, {kDownArrow}}, {{'i'}, {kI}},         {{'j'}, {kJ}},
      {{'k'}, {kK}},           {{'l'}, {kL}},         {{'m'}, {kM}},
      {{'n'}, {kN}},           {{'a', 's', 'q'}, {}},  // no other key is polled
  };
  for (const auto& c : cases) EXPECT_EQ(HeldCodes(map, c.keys), c.codes);
  EXPECT_FALSE(map.held(65, [](int) { return true; }, {})) << "codes the poll never asks for";

  // Letters type their own commands: the text event carries them, the key sends nothing.
  for (const int key : {'o', 'q', 's', 'l', 'd', 'p', 'y', 'n', 'r', '5', '0'}) {
    const InputMap::Press press = map.keyPressed(key);
    EXPECT_TRUE(press.chars.empty()) << char(key);
    EXPECT_FALSE(press.dropText) << char(key);
  }
  EXPECT_EQ(map.keyPressed(kReturn).chars, std::vector<int>{13});
  EXPECT_TRUE(map.keyPressed(kF12).screenshot);
  EXPECT_FALSE(map.keyPressed('a').dropText) << "a key without a binding types as it always did";
}

TEST(Bindings, TheControllersDefaults) {
  const InputMap map = InputMap::From(Bindings::Defaults(), CodeOf);
  const struct {
    PadInput input;
    std::vector<int> held;   // poll codes while held
    std::vector<int> chars;  // characters when pressed
  } cases[] = {
      {PadInput::DpadLeft, {kLeftArrow}, {}},
      {PadInput::StickUp, {kUpArrow}, {}},
      {PadInput::DpadRight, {kRightArrow}, {}},
      {PadInput::StickDown, {kDownArrow}, {}},
      {PadInput::Y, {kI}, {}},
      {PadInput::X, {kJ}, {'R'}},
      {PadInput::B, {kK}, {'N'}},
      {PadInput::A, {kM}, {'Y'}},
      {PadInput::LeftShoulder, {}, {'O'}},
      {PadInput::Start, {}, {'Q'}},
      {PadInput::RightShoulder, {}, {'S'}},
      {PadInput::Back, {}, {'L'}},
      {PadInput::LeftTrigger, {}, {'D'}},
      {PadInput::RightTrigger, {}, {13}},
  };
  for (const auto& c : cases) {
    PadSnapshot pad;
    pad.set(c.input);
    EXPECT_EQ(HeldCodes(map, {}, pad), c.held) << PadInputName(c.input);
    EXPECT_EQ(map.padPressed(c.input).chars, c.chars) << PadInputName(c.input);
  }
  EXPECT_TRUE(map.padPressed(PadInput::Misc1).screenshot);
}

TEST(Bindings, WasdTakesTheKeysFromSaveAndRecall) {
  std::vector<std::string> problems;
  const InputMap map = InputMap::From(
      FromText("[keys]\nleft = A\nup = W\nright = D\ndown = S\nsave = F5\n", &problems), CodeOf);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(HeldCodes(map, {'a'}), std::vector<int>{kLeftArrow});
  EXPECT_EQ(HeldCodes(map, {'w'}), std::vector<int>{kUpArrow});
  EXPECT_EQ(HeldCodes(map, {'d'}), std::vector<int>{kRightArrow});
  EXPECT_EQ(HeldCodes(map, {'s'}), std::vector<int>{kDownArrow});
  EXPECT_TRUE(HeldCodes(map, {kLeft, kDown}).empty()) << "the arrows were replaced";
  // S walks and no longer saves: its text is dropped. F5 saves. D no longer
  // calls the waves back (recall was not given another key).
  EXPECT_TRUE(map.keyPressed('s').dropText);
  EXPECT_TRUE(map.keyPressed('s').chars.empty());
  EXPECT_TRUE(map.keyPressed('d').dropText);
  EXPECT_EQ(map.keyPressed(kF5).chars, std::vector<int>{'S'});
  EXPECT_TRUE(map.keysOf(Action::Recall).empty());
  // A and W typed nothing the game knows; they are the walk's now.
  EXPECT_TRUE(map.keyPressed('a').dropText);
  // Everything else is as it was.
  EXPECT_FALSE(map.keyPressed('q').dropText);
  EXPECT_EQ(HeldCodes(map, {'m'}), std::vector<int>{kM});
}

TEST(Bindings, ACommandOnAnotherKeyAndAnEmptyBinding) {
  const InputMap map =
      InputMap::From(FromText("[keys]\nopen = E\nbeep =\n[gamepad]\nquit = guide\n"), CodeOf);
  EXPECT_EQ(map.keyPressed('e').chars, std::vector<int>{'O'});
  EXPECT_TRUE(map.keyPressed('e').dropText) << "e would otherwise also arrive as text";
  EXPECT_TRUE(map.keyPressed('o').dropText) << "O no longer opens";
  EXPECT_TRUE(map.keyPressed('p').dropText) << "the beep has no key";
  EXPECT_EQ(map.padPressed(PadInput::Guide).chars, std::vector<int>{'Q'});
  EXPECT_TRUE(map.padPressed(PadInput::Start).chars.empty());
  // A prompt answer shares its button with a weapon: the prompt freezes play.
  const InputMap yes = InputMap::From(FromText("[gamepad]\nnapalm = a\n"), CodeOf);
  EXPECT_EQ(yes.padPressed(PadInput::A).chars, std::vector<int>{'Y'});
}

TEST(Bindings, UnknownNamesAreReportedWithTheirLine) {
  std::vector<std::string> problems;
  const Bindings b =
      FromText("[keys]\nleft = A, Nokey\njump = Space\n[gamepad]\nup = dpup, turbo\n", &problems);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].rfind("settings.ini:2: \"Nokey\"", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("settings.ini:3: no action is called \"jump\"", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2].rfind("settings.ini:5: \"turbo\"", 0), 0u) << problems[2];
  EXPECT_EQ(b.keysOf(Action::Left), std::vector<std::string>{"A"}) << "the names that are known still count";
  EXPECT_EQ(b.buttonsOf(Action::Up), std::vector<PadInput>{PadInput::DpadUp});
}

TEST(PadNavigation, PressesRepeatsAndTheGapBetweenBoxes) {
  PadNavigator nav;
  PadSnapshot none, a, up;
  a.set(PadInput::A);
  up.set(PadInput::StickUp);
  EXPECT_TRUE(nav.update(a, 1000).empty()) << "held when the box opened";
  EXPECT_TRUE(nav.update(none, 1030).empty());
  EXPECT_EQ(nav.update(a, 1060), std::vector<NavInput>{NavInput::Accept});
  EXPECT_TRUE(nav.update(a, 1090).empty()) << "a held button presses once";
  nav.update(none, 1120);
  // Up held for a second, read every 30 ms: once at once, then repeating.
  int ups = 0;
  for (int64_t t = 1150; t < 2150; t += 30) ups += static_cast<int>(nav.update(up, t).size());
  EXPECT_EQ(ups, 1 + 1 + (1000 - 30 - PadNavigator::kRepeatDelayMs) / PadNavigator::kRepeatMs);
  // A long pause: the game ran, no box. What is held then belongs to the game.
  nav.update(none, 3000);
  EXPECT_TRUE(nav.update(a, 3000 + PadNavigator::kGapMs + 1).empty());
}

TEST(PadNavigation, StepLastCharacter) {
  EXPECT_EQ(StepLastCharacter("", 1), "a");
  EXPECT_EQ(StepLastCharacter("", -1), "_");
  EXPECT_EQ(StepLastCharacter("ab", 1), "ac");
  EXPECT_EQ(StepLastCharacter("a", -1), "_") << "round the alphabet backwards";
  EXPECT_EQ(StepLastCharacter("x_", 1), "xa") << "and forwards";
  EXPECT_EQ(StepLastCharacter("A", 1), "a") << "a character the alphabet lacks starts it afresh";
}

}  // namespace
}  // namespace tolvarin
