/*
 * Drives GameLoop by hand through advance(), which runs the game up to its next wait and says
 * which kind it is. Given a task such as a key press or a banner, the loop ends with Over; given
 * only the game, it goes on turn after turn. The test plays the front, so it must answer a box
 * before advancing again.
 */
#include "shell/game_loop.h"

#include <gtest/gtest.h>

#include "player/open_floor.h"
#include "rules/player/arrow_keys.h"
#include "shell/key_input.h"
#include "shell/present.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

// A front that cannot block drives the game one wait at a time and serves nothing:
// the game must come back at every frame, hold and question.
struct SteppedFront : ::testing::Test {
  // Declared before game, which is a reference into it.
  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST_F(SteppedFront, ACrossingComesBackAtEachOfItsFrames) {
  game.KeysLive = true;
  game.CurMap = 2;
  game.Player = {118, 40};
  game.ViewX = 80;
  GameLoop loop(game, KeyDown(game, ArrowKey(Direction::Right), 0));
  int frames = 0;
  for (;;) {
    const TurnWait& wait = loop.advance();
    if (wait.kind == WaitKind::Over) break;
    ASSERT_EQ(wait.kind, WaitKind::Frame);
    ++frames;
    // A step that ran without giving control back would make ScrollCount run ahead of the frames
    // counted here.
    EXPECT_EQ(game.ScrollCount, frames) << "one step of the scroll per frame";
  }
  EXPECT_EQ(frames, 45);
  EXPECT_EQ(game.CurMap, 3);
  EXPECT_EQ(f.platform.sleptMs(), 0) << "the waits are the front's to serve";
}

TEST_F(SteppedFront, TheBannerIsAFrameThenAHoldOfASecond) {
  game.State = DisplayState::Banner;
  game.Banner = "Jusk Hills Zone";
  GameLoop loop(game, ShowBanner(game));
  EXPECT_EQ(loop.advance().kind, WaitKind::Frame);
  EXPECT_EQ(game.State, DisplayState::Play);
  // The hold is only reported. RunTurn, in contrast, sleeps that second on the platform.
  const TurnWait& hold = loop.advance();
  EXPECT_EQ(hold.kind, WaitKind::Hold);
  EXPECT_EQ(hold.ms, 1000);
  EXPECT_EQ(loop.advance().kind, WaitKind::Over);
}

TEST_F(SteppedFront, ATurnOfPlayIsAFrameThenTheTurnsEnd) {
  GameLoop loop(game);
  EXPECT_EQ(loop.advance().kind, WaitKind::Frame);
  EXPECT_EQ(game.Turn, 1);
  // The turn was already counted when its frame came back, so TurnEnd leaves Turn at 1 and the
  // next frame makes it 2.
  EXPECT_EQ(loop.advance().kind, WaitKind::TurnEnd);
  EXPECT_EQ(loop.advance().kind, WaitKind::Frame);
  EXPECT_EQ(game.Turn, 2);
}

TEST_F(SteppedFront, TheEndWaitsForTheAnswerToItsBox) {
  // The box also shows 344: the close is handled before this turn raises the frame counter.
  game.FrameCount = 344;
  game.Score = 7;
  f.platform.queueEvent({WindowEventType::Close, 0});
  GameLoop loop(game);
  const TurnWait& ask = loop.advance();
  ASSERT_EQ(ask.kind, WaitKind::Answer);
  EXPECT_EQ(ask.box.text, "Time:  344\r\nScore: 7") << "the close is handled as the frame is presented";
  EXPECT_EQ(ask.box.title, "Tolvarin");
  EXPECT_FALSE(f.platform.ended().has_value()) << "not before the box is closed";
  EXPECT_TRUE(f.platform.messageBoxes().empty()) << "the front shows the box, not the game";
  // The answer has to be in place before the next advance(), which resumes behind the box, reports
  // the end to the platform and throws.
  loop.answer(MessageResult::Ok);
  EXPECT_THROW(loop.advance(), GameOver);
  ASSERT_TRUE(f.platform.ended().has_value());
  EXPECT_EQ(f.platform.ended()->reason, static_cast<int>(EndReason::Quit));
}

}  // namespace
}  // namespace tolvarin
