/*
 * Walks the player onto doors of map 104 and checks what handing in flags there does to the floor,
 * the item list, the counter, the banner, the tint and the music. The fixture's door() sets the
 * player's place, blanks that cell and runs Arrive; each test fills g.Items first and reads the
 * game afterwards. Tiles and counters stay as they are between two door() calls in one test, so a
 * second visit meets the marks of the first.
 */
#include "rules/player/shrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/open_floor.h"
#include "rules/player/arrival.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {

using Items = std::vector<std::string>;

struct Cell {
  int x, y;
};
// Written column first, while the tile grid takes the row first; at() does the swap.
const Cell kSFlagCells[12] = {{41, 65}, {45, 65}, {49, 65}, {53, 65}, {41, 68}, {45, 68},
                              {49, 68}, {53, 68}, {41, 71}, {53, 71}, {41, 74}, {53, 74}};
const Cell kSeasonCells[4] = {{95, 40}, {102, 40}, {95, 46}, {102, 46}};

Items SFlags(int first, int last) {
  Items items;
  for (int n = first; n <= last; ++n) items.push_back("SFlag " + std::to_string(n));
  return items;
}

// Map 104 of open floor; the player is put on a door of the shrine.
class ShrineTest : public ::testing::Test {
 protected:
  ShrineTest() {
    g.CurMap = 104;
    g.paths.dataDir = "/data";
    // Seven tells the outcomes apart: the fanfare expects 0, the season altar -1, and a visit that
    // starts no music must leave 7.
    t.platform.audio().musicSetRepeats(7);
  }
  void door(int x, int y) {
    g.Player = {static_cast<float>(x), static_cast<float>(y)};
    g.Tiles.set(104, y, x, " ");
    Arrive(g, " ");
  }
  std::string_view at(int x, int y) const { return g.Tiles.text(104, y, x); }
  int marks() const {
    int n = 0;
    for (const Cell& c : kSFlagCells) n += at(c.x, c.y) == "'";
    return n;
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

TEST_F(ShrineTest, AllTwelveSFlagsFinishTheGame) {
  g.Items = SFlags(1, 12);
  // The key lands between SFlag 3 and SFlag 4, so taking the flags has to step over an item that
  // stays.
  g.Items.insert(g.Items.begin() + 3, "Red Key");
  g.XCnt = 5;
  door(47, 50);

  for (const Cell& c : kSFlagCells) EXPECT_EQ(at(c.x, c.y), "'") << c.x << "," << c.y;
  EXPECT_EQ(g.Items, (Items{"Red Key"}));
  EXPECT_EQ(g.State, DisplayState::Banner);
  EXPECT_EQ(g.Banner, "You have finished the game.  Congratulations.  The Code is SILVERY PINECONES!");
  EXPECT_EQ(t.platform.music().piece, "fanfare.mid");
  EXPECT_TRUE(t.platform.music().playing);
  EXPECT_EQ(t.platform.music().repeats, 0) << "the fanfare plays once: no repeat count is set";
  EXPECT_EQ(g.Tint.R, 10);
  EXPECT_EQ(g.Tint.G, 10);
  EXPECT_EQ(g.Tint.B, 10);
  // The door is at column 47, row 50: both signs stand one column to the right, one a row below
  // and one a row above.
  EXPECT_EQ(at(48, 51), "?The Code is SILVERY PINECONES!");
  EXPECT_EQ(at(48, 49), "?Go to the west for your surprise!");
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(g.XCnt, 0);
  EXPECT_EQ(g.CurMap, 104);
}

TEST_F(ShrineTest, FlagsCountOnlyAtTheVisitTheyAreHandedIn) {
  g.Items = SFlags(1, 6);
  door(47, 50);
  EXPECT_EQ(marks(), 6);
  EXPECT_EQ(at(41, 65), "'");
  EXPECT_EQ(at(53, 71), "0");
  EXPECT_TRUE(g.Items.empty());
  EXPECT_EQ(g.XCnt, 0);

  // These six bring the marks on the floor to twelve, yet the game does not finish: twelve must be
  // handed in at one visit, and marks from an earlier one do not count.
  g.Items = SFlags(7, 12);
  door(47, 50);
  EXPECT_EQ(marks(), 12);
  EXPECT_FALSE(g.Finished);
  EXPECT_NE(g.State, DisplayState::Banner);
  EXPECT_EQ(at(48, 51), "0");
  EXPECT_EQ(g.XCnt, 0);
}

TEST_F(ShrineTest, FinishingAtTheBottomRowWritesOnlyTheSignInsideTheGrid) {
  g.Items = SFlags(1, 12);
  door(47, 89);
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(at(48, 88), "?Go to the west for your surprise!");
  // The lower sign would fall on row 90, past the last row; the top row must not receive it
  // either.
  EXPECT_EQ(g.Tiles.text(104, 0, 48), "0");

  // The first visit took the flags, so a second finish needs a new set. At row 0 it is the upper
  // sign that has no row.
  g.Items = SFlags(1, 12);
  door(47, 0);
  EXPECT_EQ(at(48, 1), "?The Code is SILVERY PINECONES!");
}

TEST_F(ShrineTest, TheSeasonAltarTakesTheFourSeasonFlags) {
  g.Items = {"Autumn Flag", "Raft", "Spring Flag", "Summer Flag", "Winter Flag"};
  door(98, 30);
  for (const Cell& c : kSeasonCells) EXPECT_EQ(at(c.x, c.y), "&") << c.x << "," << c.y;
  EXPECT_EQ(g.Items, (Items{"Raft"}));
  // The season flags stay counted after completion, while handing in the SFlags leaves the counter
  // at 0.
  EXPECT_EQ(g.XCnt, 4);
  EXPECT_EQ(g.State, DisplayState::Banner);
  EXPECT_EQ(g.Banner, "You have COMPLETED the game!  The Code is SILVERY TRUCK!");
  EXPECT_EQ(t.platform.music().piece, "icebeach.mid");
  EXPECT_EQ(t.platform.music().repeats, -1);
  EXPECT_TRUE(t.platform.music().playing);
  EXPECT_EQ(g.Tint.R, 30);
  EXPECT_EQ(g.Tint.B, 30);
  EXPECT_EQ(at(99, 31), "?The Code is SILVERY TRUCK!");
  EXPECT_EQ(at(99, 29), "0");
  EXPECT_FALSE(g.Finished);
}

TEST_F(ShrineTest, ThreeSeasonFlagsAreMarkedAndCountedWithoutCompleting) {
  g.Items = {"Winter Flag", "Summer Flag", "Autumn Flag"};
  door(98, 30);
  EXPECT_EQ(at(95, 40), "&");
  // Spring is the flag left out, and this cell stays floor.
  EXPECT_EQ(at(102, 40), "0");
  EXPECT_EQ(g.XCnt, 3);
  EXPECT_EQ(g.State, DisplayState::Play);
  EXPECT_EQ(t.platform.music().repeats, 7);
}

TEST_F(ShrineTest, OtherDoorsStartTheCreditsOnlyOnceFinished) {
  door(10, 50);
  EXPECT_EQ(g.State, DisplayState::Play);
  EXPECT_EQ(t.platform.music().piece, "");

  testing::FixtureWorld pictures;  // the credits make the surfaces anew
  g.paths.dataDir = pictures.write();
  g.Finished = true;
  // Any value but 0 will do: it shows that the roll is wound back to its start.
  g.CreditsScroll = 12345;
  door(10, 50);
  EXPECT_EQ(g.State, DisplayState::Credits);
  EXPECT_EQ(g.CreditsScroll, 0);
  EXPECT_TRUE(g.Canvas.valid());
  EXPECT_EQ(t.platform.music().piece, "boutit~1.mid");
  EXPECT_EQ(t.platform.music().repeats, -1);
  EXPECT_TRUE(t.platform.music().playing);
  EXPECT_EQ(g.CurMap, 104);
}

}  // namespace
}  // namespace tolvarin
