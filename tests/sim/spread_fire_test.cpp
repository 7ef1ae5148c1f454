#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/open_floor.h"
#include "rules/sim/timed_tiles.h"
#include "rules/world/tile_alphabet.h"
#include "shell/main_loop.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

// Map 6 filled with stone "5", which does not burn; the player stands far off.
struct SpreadFireTest : ::testing::Test {
  SpreadFireTest() {
    g.CurMap = 6;
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) g.Tiles.setChar(6, y, x, '5');
    g.Player = {100, 80};
  }
  void put(int x, int y, std::string_view text) { g.Tiles.set(6, y, x, text); }
  std::string_view at(int x, int y) const { return g.Tiles.text(6, y, x); }
  int fires() const {
    int n = 0;
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) n += at(x, y) == "^";
    return n;
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

TEST_F(SpreadFireTest, BurnsOnlyCellsWhoseWholeTextIsInTheFlammableSet) {
  struct Case {
    std::string text;
    bool burns;
  };
  std::vector<Case> cases;
  for (const char c : std::string_view("06794ABCDEFGHIJKLMNOQS=abcdefghijklmn#\",.-"))
    cases.push_back({{c}, true});
  for (const char* text : {"1", "2", "3", "5", "8", "P", "R", "T", "U", "o", "z", " ", "?", "!", "%", "2A",
                           "2B", "!Red Key", "?a sign"})
    cases.push_back({text, false});
  cases.push_back({"AB", true});  // occurs in the set as it stands
  cases.push_back({"BA", false});
  for (const Case& c : cases) {
    SCOPED_TRACE("cell \"" + c.text + "\"");
    put(50, 50, "^");
    put(51, 50, c.text);
    EXPECT_EQ(SpreadFire(g, 6), 0);
    EXPECT_EQ(at(51, 50), c.burns ? "^" : c.text);
  }
}

// Cells lit in a pass are marked first and lit at its end, so the fire moves one
// cell a pass in every direction, also to the right and downwards, where the
// search for fires has yet to come.
TEST_F(SpreadFireTest, AdvancesOneCellPerPassInEachDirection) {
  for (int d = -3; d <= 3; ++d) {
    put(50 + d, 40, "0");
    put(50, 40 + d, "0");
  }
  put(50, 40, "^");
  put(51, 41, "0");  // diagonal: not a neighbour
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    SpreadFire(g, 6);
    for (int d = -3; d <= 3; ++d) {
      const bool lit = d >= -pass && d <= pass;
      EXPECT_EQ(at(50 + d, 40) == "^", lit) << "column " << 50 + d;
      EXPECT_EQ(at(50, 40 + d) == "^", lit) << "row " << 40 + d;
    }
    EXPECT_EQ(at(51, 41), pass == 1 ? "0" : "^");
  }
  // A cell holding the mark before the pass is lit with the marked ones.
  put(10, 10, std::string(1, kFireMark));
  SpreadFire(g, 6);
  EXPECT_EQ(at(10, 10), "^");
}

TEST_F(SpreadFireTest, FiresOnTheBordersStayInsideTheGridAndTheFirstCellNeverSpreads) {
  const int corners[][2] = {{119, 0}, {0, 89}, {119, 89}};
  for (const auto& c : corners) {
    put(c[0], c[1], "^");
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (TileGrid::inside(c[0] + dx, c[1] + dy) && (dx == 0) != (dy == 0)) put(c[0] + dx, c[1] + dy, "0");
  }
  put(0, 0, "^");
  put(1, 0, "0");
  put(0, 1, "0");
  SpreadFire(g, 6);
  EXPECT_EQ(at(118, 0), "^");
  EXPECT_EQ(at(119, 1), "^");
  EXPECT_EQ(at(1, 89), "^");
  EXPECT_EQ(at(0, 88), "^");
  EXPECT_EQ(at(118, 89), "^");
  EXPECT_EQ(at(119, 88), "^");
  // The search answers (0, 0) for "no more fires", so a fire there is never visited...
  EXPECT_EQ(at(1, 0), "0");
  EXPECT_EQ(at(0, 1), "0");
  EXPECT_EQ(fires(), 10);
  // ...but it is lit from a neighbour like any other cell.
  put(0, 0, "0");
  put(2, 0, "^");
  SpreadFire(g, 6);
  SpreadFire(g, 6);
  EXPECT_EQ(at(0, 0), "^");
}

TEST_F(SpreadFireTest, AnswersOneWhenThePlayersCellCatchesFire) {
  put(100, 80, "0");  // the player's cell
  put(98, 80, "^");
  put(99, 80, "0");
  EXPECT_EQ(SpreadFire(g, 6), 0);
  EXPECT_EQ(SpreadFire(g, 6), 1);
  // Fire on another map is not the player's.
  g.Tiles.set(7, 80, 100, "^");
  put(100, 80, "5");
  EXPECT_EQ(SpreadFire(g, 7), 0);
}

TEST_F(SpreadFireTest, MainLoopSpreadsEveryHundredFramesAndFireOnThePlayerCostsATry) {
  put(97, 80, "^");
  put(98, 80, "0");
  put(99, 80, "0");
  put(100, 80, "0");  // the player's cell
  g.Tries = 0;        // a lost try shows as the end of the game
  while (g.FrameCount < 99) RunTurn(g);
  EXPECT_EQ(at(98, 80), "0");
  RunTurn(g);
  EXPECT_EQ(at(98, 80), "^");
  EXPECT_EQ(at(99, 80), "0");
  while (g.FrameCount < 199) RunTurn(g);
  EXPECT_EQ(at(99, 80), "0");
  RunTurn(g);
  EXPECT_EQ(at(99, 80), "^");
  while (g.FrameCount < 299) RunTurn(g);
  EXPECT_FALSE(t.platform.ended());
  EXPECT_THROW(RunTurn(g), GameOver);
  ASSERT_TRUE(t.platform.ended());
  EXPECT_EQ(t.platform.ended()->reason, static_cast<int>(EndReason::Fire));
}

}  // namespace
}  // namespace tolvarin
