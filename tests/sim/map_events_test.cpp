/*
 * Runs the event of an event tile against a headless game and checks what it leaves behind:
 * changed cells, flag bits in EventDone, time slept and the frame presented. A test puts the
 * player on the tile, calls RunEvent, then compares cells through at and the whole frame through
 * expectShown. Events with a table row share two tests, one for the first arrival and one for
 * later ones; the colour swap, the scramble and a map without an event have their own. The last
 * test goes through a key press instead of calling the event directly.
 */
#include "rules/sim/map_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/draw.h"
#include "player/open_floor.h"
#include "rules/view/tint.h"
#include "rules/world/tile_alphabet.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

constexpr uint32_t kOldFrame = 0x404040;
const std::string kEventTile(1, kEventCell);

// The player on an event tile of open floor, the last presented frame grey, and
// pixels drawn so that the strip can be compared.
struct EventRun {
  EventRun() {
    t.platform.setWantsPixels(true);
    g.GammaSupported = true;
    SetupGamma(g);
    g.Primary.pixels.assign(g.Primary.pixels.size(), kOldFrame);
  }
  // Takes column before row, while Tiles.set and Tiles.text take the row first; at swaps them the
  // same way.
  void standOnEventTile(int map, int x, int y) {
    g.CurMap = static_cast<int16_t>(map);
    g.Player = {static_cast<float>(x), static_cast<float>(y)};
    g.Tiles.set(map, y, x, kEventTile);
  }
  std::string_view at(int map, int x, int y) const { return g.Tiles.text(map, y, x); }

  // The grey frame with the strip and, if any, the message, as the banner draws them.
  Surface expectedFrame(std::string_view message) {
    Surface s(640, 480);
    s.pixels.assign(s.pixels.size(), kOldFrame);
    DrawBox(s, 0, 464, 600, 480, kBlack, kWhite);
    if (!message.empty()) DrawText(s, 0, 464, message, kWhite);
    return s;
  }
  // Call it once per event, since it also repaints Primary for the next comparison. A failed
  // ASSERT leaves only this helper, so the calling test carries on.
  void expectShown(std::string_view message) {
    ASSERT_GE(t.platform.framesPresented(), 1);
    EXPECT_TRUE(t.platform.lastFrame().pixels == expectedFrame(message).pixels)
        << "the strip should show \"" << message << "\"";
    // expectedFrame starts from plain grey, so Primary has to as well.
    g.Primary.pixels.assign(g.Primary.pixels.size(), kOldFrame);  // the next frame
  }

  // Must stay declared before g, which binds to the game inside it.
  testing::OpenFloorGame t;
  Game& g = t.game;
};

struct MapEventTest : ::testing::Test, EventRun {};

// The event, then its strip as the step that ran it shows it.
void RunEvent(Game& game) {
  MapEvent(game);
  // The pause and the presented frame belong to this step, so sleptMs and framesPresented are
  // checked only after it.
  RunFrames(game, ShowEventStrip(game));
}

struct Change {
  int map, x, y;
  const char* text;
};

struct EventCase {
  int map, x, y;  // the event tile
  // Bit index, not a mask: 4 stands for an EventDone of 16.
  int doneBit;
  const char* message;
  std::vector<Change> changes;
};

// Bit 3 has no row because the colour swap on map 73 uses it and is tested separately. A change
// may lie on another map than its event, as with 92 and 91, and may be the event tile itself, as
// on maps 7 and 43.
const std::vector<EventCase>& OnceOnlyEvents() {
  static const std::vector<EventCase> cases = {
      {7,
       40,
       50,
       0,
       "Timber!  Some distant trees have fallen.",
       {{7, 86, 82, "0"}, {7, 86, 83, "0"}, {7, 40, 50, "6"}}},
      {43,
       20,
       20,
       1,
       "Welcome to Coineque di Pyreth Swamp!  Ha ha ha ha...",
       {{43, 15, 15, "^"}, {43, 75, 85, "^"}, {43, 45, 55, "^"}, {43, 117, 80, "6"}, {43, 20, 20, "6"}}},
      {74,
       10,
       10,
       2,
       "Hiacojira Town has a history filled with secrets...",
       {{74, 73, 65, "8"}, {74, 63, 35, " "}, {74, 63, 39, "0"}}},
      {92,
       30,
       30,
       4,
       "The gap becomes shorter, the ride becomes easier.",
       {{91, 62, 41, "="}, {91, 64, 62, "="}}},
      {96, 50, 50, 5, "Now you have access to the big island.", {{96, 17, 23, "0"}, {96, 18, 23, "0"}}},
  };
  return cases;
}

TEST_F(MapEventTest, FirstArrivalChangesTheCellsAndShowsTheMessageForTwoSeconds) {
  for (const EventCase& c : OnceOnlyEvents()) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    // Flags and slept time add up within a run, so the exact values below need a new one for each
    // case.
    EventRun f;  // a fresh run
    f.standOnEventTile(c.map, c.x, c.y);
    // No event writes "5", so a cell that reads right afterwards was really written. On maps 7 and
    // 43 this also covers the event tile, so MapEvent has to work from the map without finding
    // that tile under the player.
    for (const Change& ch : c.changes) f.g.Tiles.set(ch.map, ch.y, ch.x, "5");
    RunEvent(f.g);
    EXPECT_EQ(f.t.platform.sleptMs(), 2000);
    f.expectShown(c.message);
    for (const Change& ch : c.changes) EXPECT_EQ(f.at(ch.map, ch.x, ch.y), ch.text) << ch.x << ", " << ch.y;
    EXPECT_EQ(f.g.EventState.EventDone, 1 << c.doneBit);
  }
}

// After a lost try the world is reloaded from its files but the flags stay: the
// event makes its changes again, silently and without a pause.
TEST_F(MapEventTest, LaterArrivalsRepeatTheChangesWithoutMessageOrPause) {
  for (const EventCase& c : OnceOnlyEvents()) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    EventRun f;
    f.standOnEventTile(c.map, c.x, c.y);
    RunEvent(f.g);
    f.g.Primary.pixels.assign(f.g.Primary.pixels.size(), kOldFrame);
    f.standOnEventTile(c.map, c.x, c.y);  // the reload brings the tile back
    // The event tile is skipped here to stay as the reload left it.
    for (const Change& ch : c.changes)
      if (ch.map != c.map || ch.x != c.x || ch.y != c.y) f.g.Tiles.set(ch.map, ch.y, ch.x, "5");
    const int presented = f.t.platform.framesPresented();
    RunEvent(f.g);
    EXPECT_EQ(f.t.platform.sleptMs(), 2000) << "no second pause";
    EXPECT_EQ(f.t.platform.framesPresented(), presented + 1);
    f.expectShown("");
    for (const Change& ch : c.changes) EXPECT_EQ(f.at(ch.map, ch.x, ch.y), ch.text) << ch.x << ", " << ch.y;
  }
}

TEST_F(MapEventTest, SwampFireFallsOnFiftySixCells) {
  standOnEventTile(43, 16, 16);
  RunEvent(g);
  int fires = 0;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (at(43, x, y) == "^") {
        ++fires;
        EXPECT_TRUE(x % 10 == 5 && x >= 15 && x <= 75 && y % 10 == 5 && y >= 15 && y <= 85) << x << ", " << y;
      }
  // Seven columns (15 to 75 in tens) times eight rows (15 to 85) make 56.
  EXPECT_EQ(fires, 56);
}

TEST_F(MapEventTest, TheGapEventChangesTheNeighbouringMapOnly) {
  // The player stands at the coordinates of a cell that changes on map 91, so a write to the wrong
  // map would show on map 92.
  standOnEventTile(92, 62, 41);
  RunEvent(g);
  EXPECT_EQ(at(91, 62, 41), "=");
  EXPECT_EQ(at(92, 62, 41), kEventTile);
  EXPECT_EQ(at(92, 64, 62), "0");
}

TEST_F(MapEventTest, RedTurnsBlueAndBackTheMessageOnlyOnce) {
  standOnEventTile(73, 20, 20);
  g.Tiles.set(73, 37, 90, "U");
  RunEvent(g);
  EXPECT_EQ(at(73, 90, 37), "V");
  expectShown("Behold!  Red turns blue!");
  EXPECT_EQ(g.EventState.EventDone, 1 << 3);
  // The second visit turns V back into U. The total of 2000 ms below is still the first visit's
  // pause.
  RunEvent(g);
  EXPECT_EQ(at(73, 90, 37), "U");
  expectShown("");
  EXPECT_EQ(t.platform.sleptMs(), 2000);
  g.Tiles.set(73, 37, 90, "0");  // neither letter: left alone
  RunEvent(g);
  EXPECT_EQ(at(73, 90, 37), "0");
}

// The scramble draws one random number per cell, column by column: replaying the
// generator from the same seed tells which cell got which number.
TEST_F(MapEventTest, RandomizeScramblesItsAreaEveryTimeColumnByColumn) {
  struct Area {
    int map, x1, x2, y1, y2;
  };
  for (const Area& a : {Area{23, 35, 58, 18, 39}, Area{83, 51, 84, 24, 45}}) {
    SCOPED_TRACE("map " + std::to_string(a.map));
    EventRun f;
    f.standOnEventTile(a.map, 10, 10);
    for (int visit = 1; visit <= 2; ++visit) {
      // A different seed for each visit, so the second cannot pass on cells left by the first.
      f.g.random.seed(1234 + visit);
      Random replay;
      replay.seed(1234 + visit);
      RunEvent(f.g);
      // The total grows by 250 ms a visit, and EventDone stays 0: this event pauses and shows its
      // message every time.
      EXPECT_EQ(f.t.platform.sleptMs(), 250 * visit);
      f.expectShown("Randomize!");
      int ones = 0;
      for (int x = a.x1; x <= a.x2; ++x) {
        for (int y = a.y1; y <= a.y2; ++y) {
          // Numbers below 0.625 give "0", so about three cells in eight become "1". An extra draw
          // before or between the cells would shift every later one.
          const std::string want = replay.next() < 0.625 ? "0" : "1";
          ASSERT_EQ(f.at(a.map, x, y), want) << x << ", " << y;
          ones += want == "1";
        }
      }
      const int cells = (a.x2 - a.x1 + 1) * (a.y2 - a.y1 + 1);
      // Loose bounds around the expected share: the area on map 23 has 24 x 22 = 528 cells, so
      // about 198 ones are expected and 106 to 315 pass.
      EXPECT_GT(ones, cells / 5);
      EXPECT_LT(ones, cells * 3 / 5);
      // Just outside the area nothing changes.
      for (int y = a.y1; y <= a.y2; ++y) {
        f.g.Tiles.set(a.map, y, a.x1 - 1, "5");
        f.g.Tiles.set(a.map, y, a.x2 + 1, "5");
      }
    }
    for (int y = a.y1; y <= a.y2; ++y) {
      EXPECT_EQ(f.at(a.map, a.x1 - 1, y), "5");
      EXPECT_EQ(f.at(a.map, a.x2 + 1, y), "5");
    }
    EXPECT_EQ(f.at(a.map, a.x1, a.y1 - 1), "0");
    EXPECT_EQ(f.at(a.map, a.x1, a.y2 + 1), "0");
    EXPECT_EQ(f.at(a.map, 10, 10), kEventTile);
    EXPECT_EQ(f.g.EventState.EventDone, 0);
  }
}

TEST_F(MapEventTest, AMapWithoutAnEventOnlyDrawsTheStrip) {
  standOnEventTile(5, 60, 45);
  RunEvent(g);
  EXPECT_EQ(t.platform.sleptMs(), 0);
  EXPECT_EQ(t.platform.framesPresented(), 1);
  expectShown("");
  EXPECT_EQ(at(5, 60, 45), kEventTile);
  EXPECT_EQ(g.EventState.EventDone, 0);
}

TEST_F(MapEventTest, AStepOntoTheEventTileRunsTheEventThenShowsItsStrip) {
  standOnEventTile(96, 60, 45);
  // Moves the player one column left of the tile, after standOnEventTile has put them on it.
  g.Player = {59, 45};
  g.KeysLive = true;
  // RunEvent is not used here: the key press itself has to lead to the event, the strip and the
  // pause.
  RunFrames(g, KeyDown(g, VirtualKey::Right, 0));
  EXPECT_EQ(g.Player.X, 60);
  EXPECT_EQ(at(96, 17, 23), "0");
  EXPECT_FALSE(g.EventStrip.has_value()) << "the strip has been shown";
  EXPECT_EQ(t.platform.sleptMs(), 2000);
  expectShown("Now you have access to the big island.");
}

}  // namespace
}  // namespace tolvarin
