#include "rules/player/fill_tile.h"

#include <gtest/gtest.h>

#include <string>

#include "player/open_floor.h"

namespace tolvarin {
namespace {

struct FillCase {
  const char* name;
  const char *left, *up, *right, *down;
  const char* expected;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class FillTileTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTileTest, ChoosesTheFloorFromTheNeighbours) {
  testing::OpenFloorGame t;
  const FillCase& c = GetParam();
  t.put(-1, 0, c.left);
  t.put(0, -1, c.up);
  t.put(1, 0, c.right);
  t.put(0, 1, c.down);
  EXPECT_EQ(FillTile(t.game, 60, 45), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, FillTileTest,
                         ::testing::Values(
                             // A plain floor seen twice wins.
                             FillCase{"RepeatedFloor", "0", "1", "0", "3", "0"},
                             // A repeated wall: the second repeat is taken, whatever it is.
                             FillCase{"SecondRepeat", "1", "1", "0", "1", "1"},
                             FillCase{"SecondRepeatIsAnotherChar", "1", "0", "1", "0", "0"},
                             // All different and the first three avoided: the fourth.
                             FillCase{"FourthSeen", "1", "2", "3", "0", "0"},
                             FillCase{"FourthSeenEvenIfAvoided", "1", "2", "3", "-", "-"},
                             FillCase{"FirstPlainNeighbour", "A", "6", "B", "7", "6"},
                             // One repeat of a wall only: back to the first plain neighbour.
                             FillCase{"SingleAvoidedRepeat", "1", "1", "6", "2", "6"},
                             // Nothing plain and no fourth character: empty.
                             FillCase{"NothingToTakeGivesPlainFloor", "1", "1", "2", "3", "0"},
                             // Empty neighbours add nothing; long ones count by their first character.
                             FillCase{"EmptyNeighbour", "", "1", "1", "6", "6"},
                             FillCase{"LongNeighbour", "2A", "2", "0", "1", "0"},
                             FillCase{"SignNeighbour", "?Read me", "?", "9", "4", "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the border only the neighbours inside the grid count, and nothing outside is read.
TEST(FillTileEdge, SkipsNeighboursOutsideTheGrid) {
  testing::OpenFloorGame t;
  Game& g = t.game;
  g.Tiles.set(0, 0, 1, "6");  // right of (0, 0)
  g.Tiles.set(0, 1, 0, "6");  // below (0, 0)
  EXPECT_EQ(FillTile(g, 0, 0), "6");

  // Neighbours of (119, 45): left "1", up "1", down "2"; none on the right. A wrapping
  // index would find the "9" at the start of the next row there.
  g.Tiles.set(0, 45, 118, "1");
  g.Tiles.set(0, 44, 119, "1");
  g.Tiles.set(0, 46, 119, "2");
  g.Tiles.set(0, 46, 0, "9");
  EXPECT_EQ(FillTile(g, 119, 45), "0");

  g.Tiles.set(0, 88, 5, "1");
  g.Tiles.set(0, 89, 4, "3");
  g.Tiles.set(0, 89, 6, "7");
  EXPECT_EQ(FillTile(g, 5, 89), "7");
}

}  // namespace
}  // namespace tolvarin
