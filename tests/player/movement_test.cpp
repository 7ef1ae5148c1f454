/*
 * Checks the rules that decide whether a step moves the player, jumps a hole or is refused.
 * StepCases generates one large table of cells, directions and items, and StepRule plays every row
 * through StepPlayer, comparing position, facing, slide flag and items. Signs and the grid border
 * have tests of their own. The last tests go one level up to KeyDown, which first checks that
 * input is allowed, then steps, then runs a tail that updates the crossing flag and the view.
 */
#include "rules/player/movement.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/open_floor.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"

namespace tolvarin {
namespace {

constexpr Direction kLeft = Direction::Left, kUp = Direction::Up, kRight = Direction::Right,
                    kDown = Direction::Down;
// With a map below, stepping onto a hole leaves State at Play, so hole rows can share the checks
// used for every other row.
constexpr int16_t kMapWithFloorBelow = 25;

// One row describes three cells in a line along the step, what the player carries, and the outcome
// as one of the k constants below. With rideAhead set, the test places RideB on the next cell.
struct StepCase {
  std::string name;
  std::string here;    // the cell the player stands on
  std::string ahead;   // the next cell in the direction of the step
  std::string beyond;  // the cell after that
  Direction dir;
  std::vector<std::string> items;
  bool rideAhead;
  int outcome;
};

// Outcomes: where the player ends.
constexpr int kRefused = 0, kStep = 1, kJump = 2, kRefusedJump = 3;  // the last ends on the hole

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

// The wall sides of every wall letter, as the game's designers list them.
const std::map<char, std::string> kWallSides = {
    {'A', "T"},  {'B', "L"},  {'C', "B"},  {'D', "R"},   {'E', "TL"},  {'F', "TR"},  {'G', "TB"},
    {'H', "LR"}, {'I', "LB"}, {'J', "RB"}, {'K', "TLR"}, {'L', "TLB"}, {'M', "LRB"}, {'N', "TRB"},
};
// Indexed by the numeric value of Direction, as dirName is below. Both must keep the order left,
// up, right, down, or the expected walls and the row names go wrong.
constexpr char kSideOf[] = {'L', 'T', 'R', 'B'};  // by direction

int Index(Direction d) {
  return static_cast<int>(d);
}

// Row names become test names, so each must be unique and hold only letters, digits and
// underscores.
std::vector<StepCase> StepCases() {
  std::vector<StepCase> cases;
  const char* dirName[] = {"Left", "Up", "Right", "Down"};
  // Every wall letter, both cases, both ways: leaving through a walled side and
  // entering through one are refused; every open side lets the player through.
  for (const auto& [upper, sides] : kWallSides) {
    for (const char letter : {upper, static_cast<char>(upper - 'A' + 'a')}) {
      for (const Direction d : kDirections) {
        // Leaving tests the side in the direction of the step, entering the opposite side. For A,
        // walled at the top, going up out of it is refused, and so is going down into it, because
        // that step comes in through the top.
        const bool wallOut = sides.find(kSideOf[Index(d)]) != std::string::npos;
        const bool wallIn = sides.find(kSideOf[Index(Opposite(d))]) != std::string::npos;
        const std::string l(1, letter);
        cases.push_back(
            {"Leave_" + l + "_" + dirName[Index(d)], l, "0", "0", d, {}, false, wallOut ? kRefused : kStep});
        cases.push_back(
            {"Enter_" + l + "_" + dirName[Index(d)], "0", l, "0", d, {}, false, wallIn ? kRefused : kStep});
      }
    }
  }
  // Solid from every side.
  for (const char c : std::string("123+,()*PRT/vwxy\"#_`")) {
    // These characters are mostly punctuation, so the name uses the character code: "1" going left
    // becomes Solid_49_Left.
    for (const Direction d : kDirections)
      cases.push_back({"Solid_" + std::to_string(int(c)) + "_" + dirName[Index(d)],
                       "0",
                       std::string(1, c),
                       "0",
                       d,
                       {},
                       false,
                       kRefused});
  }
  // One-way cells.
  const std::vector<std::pair<char, std::optional<Direction>>> oneWay = {
      {'5', std::nullopt}, {'t', kLeft}, {'u', kUp}, {'r', kRight}, {'s', kDown}};
  for (const auto& [c, refusedDir] : oneWay) {
    for (const Direction d : kDirections) {
      // Cell 5 lets the player in only when moving down. The others refuse just the one direction
      // they are paired with. The empty optional never equals a direction, which is why 5 needs
      // its own test here.
      const bool refused = c == '5' ? d != kDown : d == refusedDir;
      cases.push_back({std::string("OneWay_") + c + "_" + dirName[Index(d)],
                       "0",
                       std::string(1, c),
                       "0",
                       d,
                       {},
                       false,
                       refused ? kRefused : kStep});
    }
  }
  // Rows for items and rides. The Raft opens water, the Pass opens the gate, and Jump Boots turn a
  // step onto a hole into a move of two cells. A ride on the next cell lets the player in even
  // over a wall and stops a jump, but does not help in leaving a walled cell. An empty cell text
  // is refused without items, entered with the Raft and jumped with the boots.
  const std::vector<StepCase> special = {
      {"PlainFloor", "0", "4", "0", kRight, {}, false, kStep},
      {"PushCellYIsOpen", "0", "Y", "0", kUp, {}, false, kStep},
      {"WaterWithRaft", "0", "2", "0", kLeft, {"Raft"}, false, kStep},
      {"SunkenTileWithRaft", "0", "2A", "0", kLeft, {"Raft"}, false, kStep},
      {"CurrentWithRaft", "0", "w", "0", kDown, {"Raft"}, false, kStep},
      {"WaterWithoutRaft", "0", "2", "0", kLeft, {"Pass"}, false, kRefused},
      {"GateWithPass", "0", "/", "0", kUp, {"Pass"}, false, kStep},
      {"GateWithoutPass", "0", "/", "0", kUp, {"Raft"}, false, kRefused},
      {"RaftDoesNotOpenWalls", "0", "1", "0", kUp, {"Raft", "Pass"}, false, kRefused},
      {"HoleWithoutBoots", "0", ";", "0", kRight, {}, false, kStep},
      {"JumpOverHole", "0", ";", "0", kRight, {"Jump Boots"}, false, kJump},
      {"JumpOverEveryHoleKind", "0", "}", "4", kDown, {"Jump Boots"}, false, kJump},
      {"JumpOntoWallEndsOnHole", "0", "{", "1", kLeft, {"Jump Boots"}, false, kRefusedJump},
      {"JumpOnlyOneHole", "0", "|", ";", kUp, {"Jump Boots"}, false, kJump},
      {"NoJumpOverFloor", "0", "0", "0", kLeft, {"Jump Boots"}, false, kStep},
      {"RideOnHoleStopsTheJump", "0", ";", "0", kRight, {"Jump Boots"}, true, kStep},
      {"RideOnWallLetsIn", "0", "1", "0", kRight, {}, true, kStep},
      {"RideDoesNotOpenTheCellLeft", "B", "0", "0", kLeft, {}, true, kRefused},
      {"EmptyCellCannotBeLeft", "", "0", "0", kDown, {}, false, kRefused},
      {"EmptyCellCannotBeEntered", "0", "", "0", kDown, {}, false, kRefused},
      {"EmptyCellWithRaft", "0", "", "0", kDown, {"Raft"}, false, kStep},
      {"EmptyCellIsJumped", "0", "", "0", kDown, {"Jump Boots"}, false, kJump},
      {"LongCellLeftByWholeText", "2A", "0", "0", kLeft, {}, false, kStep},
  };
  cases.insert(cases.end(), special.begin(), special.end());
  return cases;
}

class StepRule : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepRule, MovesOrRefuses) {
  const StepCase& c = GetParam();
  testing::OpenFloorGame f;
  Game& game = f.game;
  // Map 25 has a map below it: a step onto a hole falls instead of costing a try.
  game.CurMap = kMapWithFloorBelow;
  const TilePos start = game.Player;
  const TilePos one = StepPos(start, c.dir);
  const TilePos two = StepPos(one, c.dir);
  // The grid takes map, row, column, so Y comes before X.
  game.Tiles.set(game.CurMap, static_cast<int>(start.Y), static_cast<int>(start.X), c.here);
  game.Tiles.set(game.CurMap, static_cast<int>(one.Y), static_cast<int>(one.X), c.ahead);
  game.Tiles.set(game.CurMap, static_cast<int>(two.Y), static_cast<int>(two.X), c.beyond);
  game.Items = c.items;
  if (c.rideAhead) game.RideB = one;
  // The player starts out facing another way, so the Facing check below proves that the step
  // itself did the turning, even when it was refused.
  game.Facing = TurnedClockwise(c.dir);
  // Starts true so that a refused step has to clear it; starting from false would hide a missing
  // reset.
  game.Moving = true;

  StepPlayer(game, c.dir, game.Tiles.text(game.CurMap, static_cast<int>(start.Y), static_cast<int>(start.X)));

  // A refused jump ends on the next cell just as a plain step does. Only Moving tells them apart:
  // true for the step, false for the refused jump.
  const TilePos expected = c.outcome == kRefused ? start : c.outcome == kJump ? two : one;
  EXPECT_EQ(game.Player.X, expected.X);
  EXPECT_EQ(game.Player.Y, expected.Y);
  EXPECT_EQ(game.Facing, c.dir) << "a step turns the player, refused or not";
  EXPECT_EQ(game.Moving, c.outcome == kStep || c.outcome == kJump) << "a refused step draws no slide";
  // The step rule only looks at the items; arriving on the gate then uses up the Pass.
  const bool passUsed = c.ahead == "/" && c.outcome == kStep;
  EXPECT_EQ(game.Items, passUsed ? std::vector<std::string>{} : c.items);
  EXPECT_EQ(game.State, DisplayState::Play);
}

INSTANTIATE_TEST_SUITE_P(Cells, StepRule, ::testing::ValuesIn(StepCases()),
                         [](const ::testing::TestParamInfo<StepCase>& i) { return i.param.name; });

TEST(StepRuleSign, ShowsTheMessageAndBlocks) {
  testing::OpenFloorGame f;
  f.put(0, -1, "?Go to the west for your surprise!");
  // The last argument is the text of the cell being left; "0" is plain floor, which has no walls.
  StepPlayer(f.game, kUp, "0");
  EXPECT_EQ(f.game.Player.Y, 45);
  // The leading "?" marks the cell as a sign and is not part of the message.
  EXPECT_EQ(f.game.Banner, "Go to the west for your surprise!");
  EXPECT_EQ(f.game.State, DisplayState::Banner);
}

TEST(StepRuleSign, BehindAJumpedHole) {
  testing::OpenFloorGame f;
  f.game.CurMap = kMapWithFloorBelow;
  f.game.Items = {"Jump Boots"};
  f.put(1, 0, ";");
  // The landing cell goes through the entry rules too, so a sign there shows its message and
  // blocks, although the player was in the middle of a jump.
  f.put(2, 0, "?Mind the gap");
  StepPlayer(f.game, kRight, "0");
  EXPECT_EQ(f.game.Player.X, 61) << "refused on the landing cell: back onto the hole";
  EXPECT_EQ(f.game.Banner, "Mind the gap");
}

// The grid has no cells beyond its border: a step or jump that would leave it is refused.
TEST(StepRuleBorder, StepsAndJumpsNeverLeaveTheGrid) {
  struct Case {
    TilePos from;
    Direction dir;
    bool holeNext;
    TilePos expected;
    // Kept apart from the position because a refused jump still moves the player. From (1, 40) the
    // jump ends at (0, 40) and counts as refused; from (2, 40) it ends on the same cell and counts
    // as a success.
    bool refused;
  };
  const Case cases[] = {
      {{0, 40}, kLeft, false, {0, 40}, true},
      {{119, 40}, kRight, false, {119, 40}, true},
      {{50, 0}, kUp, false, {50, 0}, true},
      {{50, 89}, kDown, false, {50, 89}, true},
      {{0, 0}, kUp, false, {0, 0}, true},
      {{119, 89}, kRight, false, {119, 89}, true},
      // A jump over a border hole is refused on the landing cell: back onto the hole.
      {{1, 40}, kLeft, true, {0, 40}, true},
      {{118, 40}, kRight, true, {119, 40}, true},
      {{50, 1}, kUp, true, {50, 0}, true},
      {{50, 88}, kDown, true, {50, 89}, true},
      {{2, 40}, kLeft, true, {0, 40}, false},  // the jump lands on the border cell itself
  };
  for (const Case& c : cases) {
    testing::OpenFloorGame f;
    f.game.CurMap = kMapWithFloorBelow;
    // The boots are carried in every row; they change nothing unless the next cell is a hole.
    f.game.Items = {"Jump Boots"};
    f.game.Player = c.from;
    f.game.Moving = true;
    if (c.holeNext) {
      const TilePos hole = StepPos(c.from, c.dir);
      f.game.Tiles.setChar(f.game.CurMap, static_cast<int>(hole.Y), static_cast<int>(hole.X), ';');
    }
    StepPlayer(f.game, c.dir, "0");
    EXPECT_EQ(f.game.Player.X, c.expected.X)
        << c.from.X << "," << c.from.Y << " dir " << static_cast<int>(c.dir);
    EXPECT_EQ(f.game.Player.Y, c.expected.Y)
        << c.from.X << "," << c.from.Y << " dir " << static_cast<int>(c.dir);
    EXPECT_EQ(f.game.Moving, !c.refused);
  }
}

// Y grows downwards, so up subtracts one from it and down adds one.
TEST(StepPosition, OneCellPerDirection) {
  const TilePos p{5, 7};
  EXPECT_EQ(StepPos(p, kLeft).X, 4);
  EXPECT_EQ(StepPos(p, kUp).Y, 6);
  EXPECT_EQ(StepPos(p, kRight).X, 6);
  EXPECT_EQ(StepPos(p, kDown).Y, 8);
}

// The handler acts only in play with the input window open, reads the cell left
// before the step, and always runs its tail.
TEST(KeyDownHandler, EntryTestAndTail) {
  testing::OpenFloorGame f;
  Game& game = f.game;
  // KeysLive has not been set yet, so the key is ignored. The next call opens input but leaves a
  // banner pending, which shows that both conditions are needed.
  RunFrames(game, KeyDown(game, VirtualKey::Right, 0));
  EXPECT_EQ(game.Player.X, 60) << "KeysLive false";
  game.KeysLive = true;
  game.State = DisplayState::Banner;
  RunFrames(game, KeyDown(game, VirtualKey::Right, 0));
  EXPECT_EQ(game.Player.X, 60) << "banner pending";
  game.State = DisplayState::Play;
  // D has its wall on the right. The key to the right is refused by the cell under the player,
  // while the one to the left goes through, so the handler must have read that cell from the grid.
  f.put(0, 0, "D");
  RunFrames(game, KeyDown(game, VirtualKey::Right, 0));
  EXPECT_EQ(game.Player.X, 60) << "the old cell's right wall";
  RunFrames(game, KeyDown(game, VirtualKey::Left, 0));
  EXPECT_EQ(game.Player.X, 59);
  // Set by hand as a marker: L causes no step, so the flag can only be cleared by the tail.
  game.Crossing = true;
  RunFrames(game, KeyDown(game, VirtualKey::L, 0));  // L: no action, but the tail runs
  EXPECT_FALSE(game.Crossing);
}

TEST(KeyDownHandler, TailRecalibratesTheView) {
  testing::OpenFloorGame f;
  Game& game = f.game;
  game.KeysLive = true;
  // The player starts at column 20 of the view, 60 minus 40. After the step to 61 the view moves
  // to 41, which keeps the player at column 20, and ViewMoved records the shift.
  game.ViewX = 40;
  RunFrames(game, KeyDown(game, VirtualKey::Right, 0));
  EXPECT_EQ(game.Player.X, 61);
  EXPECT_EQ(game.ViewX, 41);
  EXPECT_TRUE(game.ViewMoved);
}

}  // namespace
}  // namespace tolvarin
