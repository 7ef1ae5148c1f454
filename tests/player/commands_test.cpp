/*
 * Exercises the key commands against a headless platform: opening and unlocking doors, the badge,
 * the quit prompt, retrying, saving, the item list and the volume digits. Most tests send a key
 * through KeyPress and RunFrames and then read back the grid, items, banner, sounds or pixels. The
 * prompt tests also queue window events and call RunTurn, because there the order of key, frame
 * and repaint matters. Table-driven tests build a new game for every row, so nothing carries over
 * between rows. SwapText, which needs only a tile grid, is checked at the end.
 */
#include "rules/player/commands.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "player/open_floor.h"
#include "rules/sound/music.h"
#include "rules/view/tint.h"
#include "shell/game_loop.h"
#include "shell/key_press.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "state/game_over.h"
#include "state/swap_text.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

constexpr Direction kLeft = Direction::Left, kUp = Direction::Up, kRight = Direction::Right;

struct Commands : ::testing::Test {
  // The player stands at (60, 45), so facing right makes (61, 45) the cell a command acts on, the
  // same one ahead() reads.
  Commands() { game.Facing = kRight; }

  // Text is looked up by map, row, column, so 45 is Y and 61 is X. The cell is fixed: it does not
  // follow Player or Facing, and a test that turns the player must read its own cell.
  std::string ahead() const { return std::string(game.Tiles.text(0, 45, 61)); }
  // The cast to unsigned char keeps a character above 127 from arriving as a negative code where
  // char is signed.
  void press(char c) { RunFrames(game, KeyPress(game, static_cast<unsigned char>(c))); }

  testing::OpenFloorGame f;
  // Both references point into f and must stay declared after it, since members are initialised in
  // declaration order.
  Game& game = f.game;
  HeadlessPlatform& platform = f.platform;
};

TEST_F(Commands, DoorsOpenCloseAndUnlock) {
  struct Case {
    const char* cell;
    std::vector<std::string> items;
    const char* after;
    const char* sound;  // nullptr: silent
    std::vector<std::string> itemsAfter;
  };
  // Each key fits one door: Red opens "(", Green ")" and Blue "*". Using a key removes only its
  // first copy, so Red Key, Raft, Red Key becomes Raft, Red Key. The "+A" row shows that the whole
  // cell text has to match, not just its first character.
  const Case cases[] = {
      {"+", {}, "-", "dooropen.wav", {}},
      {"-", {}, "+", "doorclose.wav", {}},
      {"(", {}, "(", nullptr, {}},
      {"(", {"Green Key", "Blue Key"}, "(", nullptr, {"Green Key", "Blue Key"}},
      {"(", {"Red Key", "Raft", "Red Key"}, "-", "dooropen.wav", {"Raft", "Red Key"}},
      {")", {"Green Key"}, "-", "dooropen.wav", {}},
      {"*", {"Red Key", "Blue Key"}, "-", "dooropen.wav", {"Red Key"}},
      {"1", {"Red Key"}, "1", nullptr, {"Red Key"}},
      {"+A", {}, "+A", nullptr, {}},
  };
  for (const Case& c : cases) {
    // This game hides the fixture's members of the same name, so it needs its own Facing; the
    // fixture's constructor only turned the other one.
    testing::OpenFloorGame f;
    Game& game = f.game;
    game.Facing = kRight;
    f.put(1, 0, c.cell);
    game.Items = c.items;
    RunFrames(game, KeyPress(game, 'O'));
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(game.Tiles.text(0, 45, 61), c.after);
    EXPECT_EQ(game.Items, c.itemsAfter);
    EXPECT_EQ(game.Player.X, 60);
    EXPECT_EQ(game.Player.Y, 45);
    if (c.sound == nullptr) {
      EXPECT_TRUE(f.platform.sounds().empty());
    } else {
      // A failed ASSERT leaves the test at once, which keeps the index below from reading an empty
      // list, but also skips the remaining rows.
      ASSERT_EQ(f.platform.sounds().size(), 1u);
      const SoundRecord& s = f.platform.sounds()[0];
      EXPECT_EQ(s.file, c.sound);
      EXPECT_EQ(s.slot, 1);
      EXPECT_EQ(s.volume, -1000);
      EXPECT_EQ(s.frequency, 0);
      EXPECT_EQ(s.pan, 0);
    }
  }
}

// An unlocked door is a plain door from then on: it closes and opens without a key.
TEST_F(Commands, LowerCaseActsAsUpperCaseAndAnUnlockedDoorStaysAPlainDoor) {
  // The first press uses up the Blue Key, so the next two run with no items at all. They can only
  // succeed because the cell has become a "-" or "+" door.
  f.put(1, 0, "*");
  game.Items = {"Blue Key"};
  press('o');
  EXPECT_EQ(ahead(), "-");
  press('o');
  EXPECT_EQ(ahead(), "+");
  press('O');
  EXPECT_EQ(ahead(), "-");
  ASSERT_EQ(platform.sounds().size(), 3u);
  EXPECT_EQ(platform.sounds()[1].file, "doorclose.wav");
  EXPECT_EQ(platform.sounds()[2].file, "dooropen.wav");
}

TEST_F(Commands, DoorAndBadgeRefusedAtTheGridBorder) {
  struct Case {
    float x, y;
    Direction facing;
  };
  // The grid is 120 cells wide and 90 high, so X ends at 119 and Y at 89. Each row stands on one
  // border looking out. The badge is in hand, which leaves the missing cell as the only ground for
  // refusing Enter.
  for (const Case& c :
       {Case{119, 45, kRight}, Case{0, 45, kLeft}, Case{60, 0, kUp}, Case{60, 89, Direction::Down}}) {
    testing::OpenFloorGame f;
    Game& game = f.game;
    game.Player = {c.x, c.y};
    game.Facing = c.facing;
    game.Items = {"Administration Badge"};
    RunFrames(game, KeyPress(game, 'O'));
    RunFrames(game, KeyPress(game, KeyCode(VirtualKey::Enter)));
    EXPECT_EQ(game.Player.X, c.x);
    EXPECT_EQ(game.Player.Y, c.y);
    EXPECT_TRUE(f.platform.sounds().empty());
  }
}

TEST_F(Commands, BadgeBreaksIntoTheCellAhead) {
  game.Facing = kUp;
  f.put(0, -1, "1");
  RunFrames(game, KeyPress(game, KeyCode(VirtualKey::Enter)));  // without the badge: nothing
  EXPECT_EQ(game.Player.Y, 45);
  EXPECT_EQ(game.Tiles.text(0, 44, 60), "1");

  // With the badge the same key moves the player into the wall cell and turns it from "1" to "%".
  // Unlike a door key, the badge stays in the list.
  game.Items = {"Administration Badge"};
  RunFrames(game, KeyPress(game, KeyCode(VirtualKey::Enter)));
  EXPECT_EQ(game.Player.X, 60);
  EXPECT_EQ(game.Player.Y, 44);
  EXPECT_EQ(game.Tiles.text(0, 44, 60), "%");
  EXPECT_EQ(game.Items, std::vector<std::string>{"Administration Badge"});
}

// The bottom strip shows the prompt: a black box outlined in white, with text.
void ExpectPrompt(const Surface& shown) {
  EXPECT_EQ(shown.at(320, 464), 0xFFFFFFu);
  EXPECT_EQ(shown.at(600, 472), 0u);
  // Counts lit pixels in place of comparing glyphs, so the check does not depend on the font. A
  // one-pixel outline at the left edge could add at most 14, one per row, so passing 50 takes
  // actual text.
  int lit = 0;
  for (int y = 465; y < 479; ++y)
    for (int x = 0; x < 300; ++x) lit += shown.at(x, y) != 0;
  EXPECT_GT(lit, 50);
}

TEST_F(Commands, QuitPromptFreezesTheGameUntilNo) {
  platform.setWantsPixels(true);
  SetupGamma(game);
  RunTurn(game);
  // A key of the turn is handled as the frame is presented, so that frame still counts.
  platform.queueEvent({WindowEventType::KeyPress, 'q'});
  RunTurn(game);
  const int frame = game.FrameCount;
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(game.State, DisplayState::QuitPrompt);
  EXPECT_EQ(platform.sleptMs(), 10);
  ExpectPrompt(platform.lastFrame());

  // Other commands are ignored while the prompt shows; a repaint keeps it up.
  platform.queueEvent({WindowEventType::KeyPress, 'S'});
  platform.queueEvent({WindowEventType::KeyPress, 'P'});
  platform.queueEvent({WindowEventType::Paint, 0});
  // Five turns for three events leave room for the queue to drain even if a turn took only one of
  // them.
  for (int i = 0; i < 5; ++i) RunTurn(game);
  EXPECT_EQ(game.FrameCount, frame);
  EXPECT_EQ(game.State, DisplayState::QuitPrompt);
  // In play, P beeps and S sets a banner, so silence and an empty banner show that neither key got
  // through.
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_TRUE(game.Banner.empty());
  ExpectPrompt(platform.lastFrame());

  platform.queueEvent({WindowEventType::KeyPress, 'n'});
  RunTurn(game);
  EXPECT_EQ(game.State, DisplayState::Play);
  // The turn that handles the answer adds no frame: the count stays at 2 and reaches 3 only with
  // the next turn.
  EXPECT_EQ(game.FrameCount, frame);
  RunTurn(game);
  EXPECT_EQ(game.FrameCount, frame + 1);
}

// Pressed between turns, Q shows the prompt on the visible frame at once.
TEST_F(Commands, QuitPromptBetweenTurns) {
  platform.setWantsPixels(true);
  SetupGamma(game);
  // One turn puts a frame on screen first. None follows the key press, so the prompt must have
  // been presented by the command itself.
  RunTurn(game);
  press('Q');
  EXPECT_EQ(game.State, DisplayState::QuitPrompt);
  ExpectPrompt(platform.lastFrame());
}

TEST_F(Commands, YesEndsTheGame) {
  game.FrameCount = 345;
  game.Score = 120;
  game.Tries = 3;
  press('Q');
  platform.queueEvent({WindowEventType::KeyPress, 'y'});
  // GameOver travels out of RunTurn as an exception, and by then the platform has already been
  // told the reason and message. The time in that message is the frame count, still 345 after the
  // prompt.
  EXPECT_THROW(RunTurn(game), GameOver);
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::Quit));
  EXPECT_EQ(platform.ended()->message, "Time:  345\r\nScore: 120");
}

TEST_F(Commands, RetryWithoutTriesEndsTheGame) {
  game.Tries = 0;
  press('Q');
  // A plain try block is used because the reason inside the exception is checked too. If press
  // returns normally, ADD_FAILURE reports it.
  try {
    press('R');
    ADD_FAILURE() << "the game went on";
  } catch (const GameOver& over) {
    EXPECT_EQ(over.reason, EndReason::GaveUpTry);
  }
  ASSERT_TRUE(platform.ended().has_value());
  EXPECT_EQ(platform.ended()->reason, static_cast<int>(EndReason::GaveUpTry));
}

TEST(CommandsRetry, RetryWithTriesLeftRestartsAtTheContinuePoint) {
  testing::FixtureWorld world;
  HeadlessPlatform platform;
  platform.setTurnLimit(INT_MAX);
  Game game(platform);
  game.paths.dataDir = world.write();
  StartGame(game);
  RunTurn(game);  // the opening banner
  // The player is moved well away from the continue point, so ending at (12, 70) can only come
  // from Checkpoint.
  game.Player = {30, 30};
  game.Checkpoint = {12, 70, 0};

  RunFrames(game, KeyPress(game, 'Q'));
  RunFrames(game, KeyPress(game, 'r'));
  // The banner's number is one higher than the counter after the restart: Tries is 2 while the
  // text says 3.
  EXPECT_EQ(game.Tries, 2);
  EXPECT_EQ(game.Player.X, 12);
  EXPECT_EQ(game.Player.Y, 70);
  EXPECT_EQ(game.State, DisplayState::Banner);
  EXPECT_EQ(game.Banner, "You have 3 tries left.");
  EXPECT_FALSE(platform.ended().has_value());
}

TEST_F(Commands, CreditsIgnoreEveryKeyEvenQuit) {
  game.State = DisplayState::Credits;
  // In play Q would change State to the prompt, S would change it to Banner and P would beep, so
  // the two checks below would notice any of them.
  for (char c : {'Q', 'q', 'S', 'P', 'D'}) press(c);
  EXPECT_EQ(game.State, DisplayState::Credits);
  EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(Commands, SaveSetsTheContinuePointOnly) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tolvarin_commands_save";
  // Files left by an aborted run would make the is_empty check fail, so the directory is cleared
  // before use as well as after.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Both paths lead to the same empty directory, so a file written through either one would be
  // found.
  game.paths = {dir.string(), dir.string()};
  game.SaveName = "hero";
  // A map other than 0 and a different value per tint channel make a field that is not copied, or
  // copied to the wrong place, show up.
  game.CurMap = 7;
  game.Tint = {-20, 0, 35};
  press('s');
  EXPECT_EQ(game.Checkpoint.X, 60);
  EXPECT_EQ(game.Checkpoint.Y, 45);
  EXPECT_EQ(game.Checkpoint.Map, 7);
  EXPECT_EQ(game.CheckpointTint.R, -20);
  EXPECT_EQ(game.CheckpointTint.G, 0);
  EXPECT_EQ(game.CheckpointTint.B, 35);
  EXPECT_EQ(game.Banner, "Continue point set.");
  EXPECT_EQ(game.State, DisplayState::Banner);
  // The command changes only the state in memory; no file appears.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::remove_all(dir);
}

// Whether a screen area holds any pixel of the colour.
bool Holds(const Surface& s, int x1, int y1, int x2, int y2, uint32_t colour) {
  // The upper bounds are exclusive, so an area from 1 to 16 covers 1 to 15, and an empty area
  // gives false.
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (s.at(x, y) == colour) return true;
  return false;
}

TEST_F(Commands, ItemListTakesTheOtherHalfOfTheScreen) {
  constexpr uint32_t kGreen = 0x00FF00;
  // The side depends on the player's column in the view, Player.X minus ViewX. Column 19 is the
  // last that puts the list on the right, 20 the first that puts it on the left, which keeps the
  // player's half visible.
  for (const int column : {19, 20, 25}) {
    testing::OpenFloorGame f;
    Game& game = f.game;
    f.platform.setWantsPixels(true);
    game.ViewX = 40;
    game.Player.X = static_cast<float>(40 + column);
    game.Items = {"Raft", "Jump Boots"};
    game.Score = 120;
    // Solid green stands in for the drawn frame, so any pixel the list leaves alone can be
    // recognised.
    std::fill(game.Primary.pixels.begin(), game.Primary.pixels.end(), kGreen);
    RunFrames(game, KeyPress(game, 'l'));
    SCOPED_TRACE(column);
    // Column 19 gives list 320 and score 0; columns 20 and 25 give list 0 and score 320.
    const int list = column < 20 ? 320 : 0, score = 320 - list;
    const Surface& s = game.Primary;
    EXPECT_EQ(s.at(list + 160, 240), 0u) << "the list box";
    EXPECT_EQ(s.at(score + 160, 240), kGreen) << "the score half keeps the frame";
    EXPECT_EQ(s.at(score + 310, 472), 0u) << "the score strip";
    EXPECT_TRUE(Holds(s, score + 1, 465, score + 150, 479, 0xFFFFFF)) << "the score";
    // Items are 16 pixel rows apart: the first in rows 1 to 15, the second in 17 to 31. With two
    // items, nothing white may appear from row 33 down.
    EXPECT_TRUE(Holds(s, list + 1, 1, list + 200, 16, 0xFFFFFF)) << "item 1";
    EXPECT_TRUE(Holds(s, list + 1, 17, list + 200, 32, 0xFFFFFF)) << "item 2";
    EXPECT_FALSE(Holds(s, list + 1, 33, list + 200, 100, 0xFFFFFF)) << "nothing below";
    EXPECT_EQ(f.platform.sleptMs(), 2000);
    EXPECT_EQ(f.platform.framesPresented(), 1);
  }
}

// A key pressed while the list is up is handled then.
TEST_F(Commands, ItemListLetsPendingEventsRun) {
  platform.queueEvent({WindowEventType::KeyPress, 'P'});
  // No turn is run here, so the beep can only come from the queued P being handled inside the list
  // command.
  press('L');
  EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(Commands, VolumeKeys) {
  SetMusicVolume(game, 60);
  press('1');
  EXPECT_EQ(platform.music().volume, -480) << "1 does nothing";
  // The figures follow -3000 + 42 times the volume, where the volume is the digit times ten. The
  // starting 60 gives -480, key 9 gives 90 and so 780, and key 0 gives -3000.
  const std::pair<char, int> cases[] = {{'9', 780}, {'5', -900}, {'2', -2160}, {'0', -3000}};
  for (const auto& [key, centibels] : cases) {
    press(key);
    EXPECT_EQ(platform.music().volume, centibels) << key;
  }
}

TEST_F(Commands, BeepCallBackAndOtherKeys) {
  for (int slot = 0; slot < kWaveCount; ++slot) game.Waves[slot].Active = true;
  press('p');
  EXPECT_EQ(platform.beeps(), 1);
  press('d');
  // D switches off wave slots 0 to 2 and leaves the slots from 3 up active.
  for (int slot = 0; slot < kWaveCount; ++slot) EXPECT_EQ(game.Waves[slot].Active, slot >= 3) << slot;
  // The answers n, y and r mean something only while the prompt shows; in play they must change
  // nothing. The int casts give the braced list a single element type, which the loop needs.
  for (int code : {1, int('X'), int('n'), int('y'), int('r'), int('#')})
    RunFrames(game, KeyPress(game, code));
  EXPECT_EQ(game.State, DisplayState::Play);
  EXPECT_FALSE(platform.ended().has_value());
}

TEST(SwapTextTest, ThreeRules) {
  struct Case {
    const char* cell;
    bool enabled;
    const char* result;
    const char* after;
  };
  // The swap works both ways and returns the new text, or an empty string when nothing was
  // changed. A disabled swap leaves the cell alone, and "OP" shows that a cell must equal one of
  // the two texts as a whole.
  const Case cases[] = {
      {"O", true, "P", "P"}, {"P", true, "O", "O"}, {"X", true, "", "X"},   {"O", false, "", "O"},
      {"P", false, "", "P"}, {"", true, "", ""},    {"OP", true, "", "OP"},
  };
  for (const Case& c : cases) {
    TileGrid tiles;
    tiles.set(3, 89, 119, c.cell);
    EXPECT_EQ(SwapText(tiles, 3, 89, 119, "O", "P", c.enabled), c.result) << c.cell << c.enabled;
    EXPECT_EQ(tiles.text(3, 89, 119), c.after) << c.cell << c.enabled;
  }
  TileGrid tiles;
  tiles.set(0, 0, 0, "2A");
  EXPECT_EQ(SwapText(tiles, 0, 0, 0, "2A", "2B", true), "2B");
  EXPECT_EQ(tiles.text(0, 0, 0), "2B");
}

}  // namespace
}  // namespace tolvarin
