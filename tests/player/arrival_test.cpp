#include "rules/player/arrival.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/open_floor.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/tile_alphabet.h"
#include "rules/world/world_loader.h"
#include "state/find_cell.h"
#include "state/game_over.h"
#include "support/fixture_world.h"

namespace tolvarin {
namespace {
namespace fs = std::filesystem;

using Items = std::vector<std::string>;

// The player in the middle of open floor "0" on map 3; no tries left, so a lost
// try shows up as the end of the game.
class ArriveTest : public ::testing::Test {
 protected:
  ArriveTest() {
    g.CurMap = 3;
    t.game.Player = {60, 45};
  }

  std::string_view at(int dx, int dy) const { return g.Tiles.text(g.CurMap, 45 + dy, 60 + dx); }
  // The player arrives by a step onto a cell holding text.
  void stepOnto(std::string_view text) {
    t.put(0, 0, text);
    Arrive(g, text.substr(0, text.empty() ? 0 : 1));
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

struct PointsCase {
  const char* cell;
  int16_t before;
  int16_t after;
};

TEST_F(ArriveTest, NumbersAreScoredRoundingHalvesToEvenAndStoppingAtTheLimits) {
  for (const PointsCase& c : {PointsCase{"!50", 100, 150}, PointsCase{"!-20", 5, -15},
                              PointsCase{"!2.5", 0, 2}, PointsCase{"!3.5", 0, 4}, PointsCase{"! 7 ", 1, 8},
                              PointsCase{"!1e2", 0, 100}, PointsCase{"!1000", 32000, 32767},
                              PointsCase{"!-1000", -32000, -32768}, PointsCase{"!99999999", 0, 32767}}) {
    SCOPED_TRACE(c.cell);
    g.Score = c.before;
    g.State = DisplayState::Play;
    stepOnto(c.cell);
    EXPECT_EQ(g.Score, c.after);
    EXPECT_EQ(g.Banner, std::string(c.cell + 1) + " points!");
    EXPECT_EQ(g.State, DisplayState::Banner);
    EXPECT_EQ(at(0, 0), "0");  // the surrounding floor
    EXPECT_TRUE(g.Items.empty());
  }
}

TEST_F(ArriveTest, AnItemIsAddedShownAndTheCellRefilled) {
  g.Items = {"Raft"};
  t.put(-1, 0, "6");
  t.put(1, 0, "6");
  stepOnto("!Red Key");
  EXPECT_EQ(g.Items, (Items{"Raft", "Red Key"}));
  EXPECT_EQ(g.Banner, "Red Key");
  EXPECT_EQ(g.State, DisplayState::Banner);
  EXPECT_EQ(at(0, 0), "6");

  // Not quite a number: an item.
  stepOnto("!50x");
  EXPECT_EQ(g.Items.back(), "50x");
  EXPECT_EQ(g.Score, 0);
}

// The save folder is a fresh temporary one.
class SFlagTest : public ArriveTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tolvarin-arrive-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    g.paths.saveDir = dir_.string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string saveFile(const std::string& name) const {
    std::ifstream in(dir_ / (name + ".tvs"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir_;
};

TEST_F(SFlagTest, SetsTheContinuePointAndSavesTheRefilledCell) {
  g.SaveName = "hero";
  g.Marks[0] = {60, 45, 3};  // the SFlag's own cell
  g.MarkCount = 1;
  g.Items = {"Jump Boots"};
  g.Tint = {-15, 15, 5};
  g.FrameCount = 77;
  g.Score = 10;
  t.put(-1, 0, "9");
  t.put(0, -1, "9");
  stepOnto("!SFlag 3");

  EXPECT_EQ(g.Checkpoint.X, 60);
  EXPECT_EQ(g.Checkpoint.Y, 45);
  EXPECT_EQ(g.Checkpoint.Map, 3);
  EXPECT_EQ(g.CheckpointTint.R, -15);
  EXPECT_EQ(g.CheckpointTint.G, 15);
  EXPECT_EQ(g.CheckpointTint.B, 5);
  EXPECT_EQ(g.Banner, "SFlag 3");
  EXPECT_EQ(saveFile("hero"), "9\r\nJump Boots\r\nSFlag 3\r\n0000077\r\n0000010\r\n60\r\n45\r\n003\r\n");
}

TEST_F(SFlagTest, WithoutASaveNameOnlyTheContinuePointIsSet) {
  stepOnto("!SFlag 1");
  EXPECT_EQ(g.Checkpoint.Map, 3);
  EXPECT_EQ(g.Items, (Items{"SFlag 1"}));
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SFlagTest, AFailedSaveIsShownAndTheGamePlaysOn) {
  g.SaveName = "hero";
  g.paths.saveDir = (dir_ / "gone").string();  // no such folder
  ASSERT_NO_THROW(stepOnto("!SFlag 2"));
  EXPECT_EQ(g.Banner, "The game could not be saved.");
  EXPECT_EQ(g.State, DisplayState::Banner);
  EXPECT_EQ(g.Items, (Items{"SFlag 2"}));
  EXPECT_EQ(g.Checkpoint.X, 60);
  EXPECT_EQ(at(0, 0), "0");
  // Why, and which file, is kept where the player can look it up.
  ASSERT_EQ(t.platform.problems().size(), 1u);
  const std::string& why = t.platform.problems()[0];
  EXPECT_NE(why.find("the game could not be saved"), std::string::npos) << why;
  EXPECT_NE(why.find((dir_ / "gone" / "hero.tvs").string()), std::string::npos) << why;
  EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
}

TEST_F(ArriveTest, TheGateTakesOnePassAndOpensForGood) {
  g.Items = {"Pass", "Red Key", "Pass"};
  stepOnto("/");
  EXPECT_EQ(g.Items, (Items{"Red Key", "Pass"}));
  EXPECT_EQ(at(0, 0), "0");

  // Without a Pass (standing in the gate after bumping elsewhere) nothing happens.
  g.Items.clear();
  t.put(0, 0, "/");
  Arrive(g, "1");
  EXPECT_EQ(at(0, 0), "/");
}

TEST_F(ArriveTest, ASignUnderThePlayerShowsItsText) {
  stepOnto("?Mind the gap");
  EXPECT_EQ(g.Banner, "Mind the gap");
  EXPECT_EQ(g.State, DisplayState::Banner);
}

TEST_F(ArriveTest, FindCellSearchesInReadingOrderSkippingOneCell) {
  g.Tiles.set(3, 5, 5, "o");
  g.Tiles.set(3, 30, 60, "o");
  g.Tiles.set(3, 30, 61, "oo");
  const auto found = [&](TilePos skip, int16_t x, int16_t y) {
    return FindCell(g.Tiles, "o", 3, skip, x, y);
  };
  EXPECT_TRUE(SamePos(found({5, 5}, 0, 0), {60, 30}));
  EXPECT_TRUE(SamePos(found({60, 30}, 0, 0), {5, 5}));
  // The start column holds for the first row only.
  EXPECT_TRUE(SamePos(found({-1, -1}, 6, 5), {60, 30}));
  EXPECT_TRUE(SamePos(found({-1, -1}, 100, 4), {5, 5}));
  EXPECT_TRUE(SamePos(found({-1, -1}, 61, 30), {0, 0}));  // nothing left: (0, 0)
  EXPECT_TRUE(SamePos(FindCell(g.Tiles, "oo", 3, {-1, -1}, 0, 0), {61, 30}));
}

TEST_F(ArriveTest, TeleportersSendThePlayerToTheirPartner) {
  g.Tiles.set(3, 10, 20, "p");
  g.Tiles.set(3, 45, 60, "p");
  g.Tiles.set(3, 70, 100, "p");
  Arrive(g, "p");
  EXPECT_TRUE(SamePos(g.Player, {20, 10}));
  // A refused step on the teleporter teleports again: to the earliest other one.
  Arrive(g, "1");
  EXPECT_TRUE(SamePos(g.Player, {60, 45}));

  // Alone on its map: column 0, row 0.
  g.CurMap = 4;
  g.Tiles.set(4, 45, 60, "q");
  Arrive(g, "q");
  EXPECT_TRUE(SamePos(g.Player, {0, 0}));
}

TEST_F(ArriveTest, CrumblingGroundWearsDownOnlyWhenSteppedOn) {
  t.put(0, 0, "]");
  Arrive(g, "]");
  EXPECT_EQ(at(0, 0), "\\");
  Arrive(g, "1");  // blocked while standing on it
  EXPECT_EQ(at(0, 0), "\\");
  Arrive(g, "\\");
  EXPECT_EQ(at(0, 0), "[");
  Arrive(g, "[");
  EXPECT_EQ(at(0, 0), "2");
}

TEST_F(ArriveTest, TheGearCellTakesOneOfEachWeaponAndTravelItem) {
  g.Items = {"Raft",        "Napalm",     "Red Key",      "Napalm", "Jump Boots",
             "Freeze Beam", "Shock Wave", "Extinguisher", "Pass"};
  const std::string gear(1, kGearTaker);
  stepOnto(gear);
  EXPECT_EQ(g.Items, (Items{"Red Key", "Napalm", "Pass"}));
  EXPECT_EQ(at(0, 0), gear);  // it acts again next time
  Arrive(g, gear);
  EXPECT_EQ(g.Items, (Items{"Red Key", "Pass"}));
}

TEST_F(ArriveTest, AnExplosionBlastsNineCellsPlaysItsSoundAndStartsTheFirstFreeAnimation) {
  g.paths.dataDir = "/data";
  g.Explosions[0].Frame = 3;
  stepOnto(std::string(1, kExplosive));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(at(dx, dy), "8") << dx << "," << dy;
  EXPECT_EQ(at(-2, 0), "0");
  EXPECT_EQ(at(0, 2), "0");
  ASSERT_EQ(t.platform.sounds().size(), 1u);
  const SoundRecord& s = t.platform.sounds()[0];
  EXPECT_EQ(s.file, "exposion.wav");
  EXPECT_EQ(s.slot, 0);
  EXPECT_EQ(s.volume, -1000);
  EXPECT_EQ(s.frequency, 0);
  EXPECT_EQ(s.pan, 0);
  EXPECT_EQ(g.Explosions[0].Frame, 3);
  EXPECT_EQ(g.Explosions[1].X, 60);
  EXPECT_EQ(g.Explosions[1].Y, 45);
  EXPECT_EQ(g.Explosions[1].Frame, 1);
  EXPECT_EQ(g.Explosions[2].Frame, 0);
}

TEST_F(ArriveTest, AnExplosionWithEveryAnimationBusyStillBlastsAndSounds) {
  for (Explosion& e : g.Explosions) e = {1, 2, 4};
  stepOnto(std::string(1, kExplosive));
  EXPECT_EQ(at(1, 1), "8");
  EXPECT_EQ(t.platform.sounds().size(), 1u);
  for (const Explosion& e : g.Explosions) EXPECT_EQ(e.X, 1);
}

TEST_F(ArriveTest, AnExplosionAtTheBorderLeavesCellsBeyondItAlone) {
  g.Player = {0, 45};
  g.Tiles.set(3, 44, 119, "6");  // where a wrapping index would land
  g.Tiles.set(3, 45, 119, "6");
  g.Tiles.set(3, 46, 119, "6");
  g.Tiles.set(3, 45, 0, std::string(1, kExplosive));
  Arrive(g, std::string(1, kExplosive));
  for (int y = 44; y <= 46; ++y) {
    EXPECT_EQ(g.Tiles.text(3, y, 0), "8");
    EXPECT_EQ(g.Tiles.text(3, y, 1), "8");
    EXPECT_EQ(g.Tiles.text(3, y, 119), "6");
  }

  g.Player = {119, 89};
  g.Tiles.set(3, 89, 119, std::string(1, kExplosive));
  Arrive(g, std::string(1, kExplosive));
  EXPECT_EQ(g.Tiles.text(3, 88, 118), "8");
  EXPECT_EQ(g.Tiles.text(4, 0, 0), "0");  // where a wrapping index would land
  EXPECT_EQ(g.Tiles.text(4, 1, 0), "0");
}

TEST_F(ArriveTest, RidesUnderThePlayerAreBoarded) {
  g.RideA = {60, 45};
  Arrive(g, "0");
  EXPECT_TRUE(g.OnRideA);
  EXPECT_FALSE(g.OnRideB);
  g.RideB = {60, 45};  // B wins when both stand there
  Arrive(g, "0");
  EXPECT_FALSE(g.OnRideA);
  EXPECT_TRUE(g.OnRideB);
  g.RideA = g.RideB = {-1, -1};
  Arrive(g, "0");
  EXPECT_FALSE(g.OnRideA);
  EXPECT_FALSE(g.OnRideB);
}

TEST_F(ArriveTest, AHoleWithARideOnItIsSafe) {
  g.CurMap = 50;
  g.RideA = {60, 45};
  EXPECT_NO_THROW(stepOnto(";"));
  EXPECT_TRUE(g.OnRideA);
  EXPECT_EQ(g.CurMap, 50);
}

TEST_F(ArriveTest, AHoleWithNothingBelowAndAHotCellCostATry) {
  for (const auto& [cell, reason] :
       {std::pair{";", EndReason::Hole}, std::pair{"}", EndReason::Hole}, std::pair{"^", EndReason::Fire}}) {
    testing::OpenFloorGame fresh;
    fresh.game.CurMap = 50;
    fresh.put(0, 0, cell);
    try {
      Arrive(fresh.game, cell);
      ADD_FAILURE() << cell << " cost nothing";
    } catch (const GameOver& over) {
      EXPECT_EQ(over.reason, reason) << cell;
    }
  }
}

// The later rules look at the cell as it was on arrival: a pickup refilled with a
// hole character does not drop the player.
TEST_F(ArriveTest, TheCellIsReadOnceOnArrival) {
  g.CurMap = 50;
  t.put(-1, 0, ";");
  t.put(1, 0, ";");
  EXPECT_NO_THROW(stepOnto("!Raft"));
  EXPECT_EQ(at(0, 0), ";");
  EXPECT_EQ(g.CurMap, 50);
}

// A refill with no plain floor around it.
TEST_F(ArriveTest, ARefillWithNothingToTakeIsPlainFloor) {
  g.CurMap = 50;
  t.put(-1, 0, "1");
  t.put(0, -1, "1");
  t.put(1, 0, "2");
  t.put(0, 1, "3");
  stepOnto("!Raft");
  // An empty cell could never be left again; the player gets plain floor instead.
  EXPECT_EQ(at(0, 0), "0");
  EXPECT_NO_THROW(Arrive(g, "0"));
  EXPECT_EQ(g.CurMap, 50);
}

// With tries left the hole costs one, and the rest of the arrival still runs.
TEST(ArriveLostTry, AHoleReturnsThePlayerToTheContinuePoint) {
  testing::FixtureWorld world('0');
  world.set(50, 60, 45, ';');
  world.set(7, 10, 20, '6');
  HeadlessPlatform platform;
  Game g{platform};
  g.paths.dataDir = world.write();
  g.CurMap = 50;
  LoadWorld(g);
  g.Loaded = true;
  g.Tries = 3;
  g.Player = {60, 45};
  g.Checkpoint = {10, 20, 7};
  Arrive(g, ";");
  EXPECT_EQ(g.Tries, 2);
  EXPECT_EQ(g.CurMap, 7);
  EXPECT_TRUE(SamePos(g.Player, {10, 20}));
  EXPECT_EQ(g.Banner, "You have 3 tries left.");
}

}  // namespace
}  // namespace tolvarin
