// Quick taps through the main loop's poll, which reads the keys every fifth frame
// (frames 2, 7, 12, ...): a tap between two polls is lost as the game always had
// it, or, with the setting on, takes one step at the next poll.
#include <gtest/gtest.h>

#include "player/open_floor.h"
#include "shell/main_loop.h"

namespace tolvarin {
namespace {

constexpr int kRight = KeyCode(VirtualKey::Right);

struct TapCase {
  const char* what;
  bool latch;
  int downAt, upAt;  // the turns before which the key goes down and up
  int steps;         // by turn 20
};

TEST(QuickTaps, ATapBetweenPollsStepsOnlyWhenLatched) {
  const TapCase cases[] = {
      {"a tap between two polls, as the game always had it", false, 3, 5, 0},
      {"the same tap, latched", true, 3, 5, 1},
      {"a tap of one turn, latched", true, 8, 9, 1},
      {"a press held over a poll steps either way", false, 2, 4, 1},
      {"the same press, latched: still one step", true, 2, 4, 1},
      {"a long press repeats the same either way", false, 2, 19, 3},
      {"the same long press, latched", true, 2, 19, 3},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::OpenFloorGame f;
    f.platform.setLatchTaps(c.latch);
    const float x = f.game.Player.X;
    for (int turn = 1; turn <= 20; ++turn) {
      if (turn == c.downAt) f.platform.holdKey(kRight, true);
      if (turn == c.upAt) f.platform.holdKey(kRight, false);
      RunTurn(f.game);
    }
    EXPECT_EQ(f.game.Player.X - x, c.steps);
  }
}

}  // namespace
}  // namespace tolvarin
