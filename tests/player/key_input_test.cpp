#include "shell/key_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/open_floor.h"
#include "shell/game_loop.h"

namespace tolvarin {
namespace {

constexpr int kLeftKey = KeyCode(VirtualKey::Left), kUpKey = KeyCode(VirtualKey::Up),
              kRightKey = KeyCode(VirtualKey::Right), kDownKey = KeyCode(VirtualKey::Down);

// One poll as the main loop makes it, with these arrow keys held; returns the
// direction of the step taken ("L", "U", "R", "D") or "-" for none.
std::string Poll(testing::OpenFloorGame& f, const std::vector<int>& held) {
  for (const int code : {kLeftKey, kUpKey, kRightKey, kDownKey}) f.platform.holdKey(code, false);
  for (const int code : held) f.platform.holdKey(code, true);
  const TilePos before = f.game.Player;
  f.game.KeysLive = true;
  f.game.Moving = false;
  f.game.StepSpeed = 4;
  f.game.StepOffset = 0;
  RunFrames(f.game, KeyDownicEvent(f.game));
  f.game.KeysLive = false;
  if (f.game.Player.X < before.X) return "L";
  if (f.game.Player.Y < before.Y) return "U";
  if (f.game.Player.X > before.X) return "R";
  if (f.game.Player.Y > before.Y) return "D";
  return "-";
}

struct PollCase {
  const char* name;
  std::vector<std::vector<int>> held;  // per poll
  std::string steps;                   // per poll
};

TEST(KeyPoll, HeldKeyPhases) {
  const std::vector<int> none, left{kLeftKey}, up{kUpKey}, leftUp{kLeftKey, kUpKey}, down{kDownKey},
      right{kRightKey};
  const PollCase cases[] = {
      {"one key held: step, skip, then every poll", {left, left, left, left, left}, "L-LLL"},
      {"two arrows: only the first in scan order acts", {leftUp, leftUp, leftUp, leftUp}, "L-LL"},
      {"another arrow while repeating steps at once", {up, up, up, leftUp, leftUp, leftUp}, "U-UL-L"},
      {"a released key starts afresh", {right, none, right, right, right}, "R-R-R"},
      {"a release while repeating", {down, down, down, none, down, down}, "D-D-D-"},
      {"switching keys with nothing between", {left, right, right, left}, "LR-L"},
      {"nothing held", {none, none}, "--"},
  };
  for (const PollCase& c : cases) {
    testing::OpenFloorGame f;
    std::string steps;
    for (const auto& held : c.held) steps += Poll(f, held);
    EXPECT_EQ(steps, c.steps) << c.name;
  }
}

TEST(KeyPoll, StepSpeedAndMoving) {
  testing::OpenFloorGame f;
  Poll(f, {kLeftKey});
  EXPECT_EQ(f.game.StepSpeed, 4);
  EXPECT_TRUE(f.game.Moving);
  Poll(f, {kLeftKey});  // the skipped poll still keeps the speed, but no step is drawn
  EXPECT_EQ(f.game.StepSpeed, 4);
  EXPECT_FALSE(f.game.Moving);
  Poll(f, {});
  EXPECT_EQ(f.game.StepSpeed, 0);
  f.game.ViewMoved = true;
  Poll(f, {});
  EXPECT_FALSE(f.game.ViewMoved) << "every poll clears it first";
}

TEST(KeyPoll, StepIntoWallIsNoSlide) {
  testing::OpenFloorGame f;
  f.put(-1, 0, "1");
  EXPECT_EQ(Poll(f, {kLeftKey}), "-");
  EXPECT_FALSE(f.game.Moving);
  EXPECT_EQ(f.game.Facing, Direction::Left);
}

// Letter keys go through the same handler, whose tail checks the map edge: a
// player standing on an edge cell crosses when a weapon key is polled. Only the
// first held letter in I..N order is passed on.
TEST(KeyPoll, LetterKeysReachTheHandler) {
  struct Case {
    std::vector<int> held;
    bool crosses;
  };
  const Case cases[] = {{{'I'}, true}, {{'N'}, true}, {{'I', 'M'}, true}, {{}, false}};
  for (const Case& c : cases) {
    testing::OpenFloorGame f;
    f.game.CurMap = 2;
    f.game.Player = {119, 40};
    for (const int code : c.held) f.platform.holdKey(code, true);
    f.game.KeysLive = true;
    RunFrames(f.game, KeyDownicEvent(f.game));
    EXPECT_EQ(f.game.CurMap, c.crosses ? 3 : 2);
  }
}

// A step and a letter key can act at the same poll: the arrow first.
TEST(KeyPoll, ArrowAndLetterAtTheSamePoll) {
  testing::OpenFloorGame f;
  f.game.CurMap = 2;
  f.game.Player = {118, 40};
  f.platform.holdKey(kRightKey, true);
  f.platform.holdKey('K', true);
  f.game.KeysLive = true;
  RunFrames(f.game, KeyDownicEvent(f.game));
  // The step reached the edge and crossed; the letter then found the banner pending and did nothing.
  EXPECT_EQ(f.game.CurMap, 3);
  EXPECT_EQ(f.game.Player.X, 1);
  EXPECT_EQ(f.game.State, DisplayState::Banner);
}

}  // namespace
}  // namespace tolvarin
