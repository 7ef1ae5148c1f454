/*
 * Checks what happens when the player walks off a map. EdgeLinkFor is first read as a table: for
 * an edge and a map number it gives the map to enter and the banner to show, if any. The Crossing
 * tests then go the whole way, from an arrow key to the finished scroll, and count the frames
 * presented. ScrollCount carries over from one crossing to the next and affects its length, so the
 * order of walks within a test matters. The last tests queue window events to see which survive a
 * disabled window.
 */
#include "rules/world/map_edges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "player/open_floor.h"
#include "rules/player/arrow_keys.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"
#include "shell/window_events.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

// The escape is one Latin-1 byte. A hex escape runs on through any hex digits that follow, and j
// is not one, so the literal needs no break here.
const std::string kNoja = "N\xF8jabroq Mountain";

// One expected link: leaving map m by edge leads to map. An equal m and map with no banner means
// that there is no neighbour; with a banner it is a map that loops into itself, as 101 does.
struct LinkCase {
  Edge edge;
  int m;
  int map;
  std::optional<std::string> banner;
};

TEST(EdgeTables, EveryKindOfRow) {
  const std::string jusk = "Jusk Hills Zone", grier = "Port Grier", hexa = "Hexadiemme Lake",
                    coin = "Coineque di Pyreth Swamp", peaks = "D'boutit Peaks", grass = "Bundirec Grassland",
                    town = "Hiacojira Town", farms = "Contraband Farms", cave = "Amazing Cavern",
                    plains = "Initializa Plains", mines = "Wallway Mines",
                    nickel = "Nickel Desert Island Towers", shrine = "SFlag Shrine";
  // Neighbours cannot be worked out from the number alone: to the right, 8 leads to 9, 10 to 12
  // and 33 to 32. Nor do ways back always mirror: left from 49 is 48, but right from 48 is 50. The
  // banner goes with the map being left, not the one entered: 48 and 49 both lead right to 50,
  // under different names.
  const LinkCase cases[] = {
      // Right edge.
      {Edge::Right, 2, 3, jusk},
      {Edge::Right, 8, 9, jusk},
      {Edge::Right, 9, 9, std::nullopt},
      {Edge::Right, 10, 12, grier},
      {Edge::Right, 13, 15, grier},
      {Edge::Right, 14, 14, std::nullopt},
      {Edge::Right, 22, 23, kNoja},
      {Edge::Right, 26, 27, kNoja},
      {Edge::Right, 23, 25, kNoja},
      {Edge::Right, 27, 29, kNoja},
      {Edge::Right, 28, 30, kNoja},
      {Edge::Right, 24, 24, std::nullopt},
      {Edge::Right, 33, 32, hexa},
      {Edge::Right, 34, 33, hexa},
      {Edge::Right, 38, 37, hexa},
      {Edge::Right, 39, 38, hexa},
      {Edge::Right, 36, 34, hexa},
      {Edge::Right, 35, 35, std::nullopt},
      {Edge::Right, 41, 43, coin},
      {Edge::Right, 48, 50, coin},
      {Edge::Right, 49, 50, peaks},
      {Edge::Right, 63, 64, peaks},
      {Edge::Right, 64, 65, grass},
      {Edge::Right, 70, 71, grass},
      {Edge::Right, 71, 72, town},
      {Edge::Right, 76, 77, town},
      {Edge::Right, 77, 78, farms},
      {Edge::Right, 82, 83, farms},
      {Edge::Right, 95, 96, cave},
      {Edge::Right, 100, 101, cave},
      {Edge::Right, 101, 101, cave},
      {Edge::Right, 102, 102, cave},
      {Edge::Right, 0, 0, std::nullopt},
      {Edge::Right, 104, 104, std::nullopt},
      // Left edge.
      {Edge::Left, 3, 2, jusk},
      {Edge::Left, 9, 8, jusk},
      {Edge::Left, 2, 2, std::nullopt},
      {Edge::Left, 12, 10, grier},
      {Edge::Left, 15, 13, grier},
      {Edge::Left, 11, 11, std::nullopt},
      {Edge::Left, 23, 22, kNoja},
      {Edge::Left, 27, 26, kNoja},
      {Edge::Left, 25, 23, kNoja},
      {Edge::Left, 29, 27, kNoja},
      {Edge::Left, 30, 28, kNoja},
      {Edge::Left, 26, 26, std::nullopt},
      {Edge::Left, 32, 33, hexa},
      {Edge::Left, 33, 34, hexa},
      {Edge::Left, 37, 38, hexa},
      {Edge::Left, 38, 39, hexa},
      {Edge::Left, 34, 36, hexa},
      {Edge::Left, 36, 36, std::nullopt},
      {Edge::Left, 42, 42, std::nullopt},
      {Edge::Left, 43, 41, coin},
      {Edge::Left, 48, 46, coin},
      {Edge::Left, 49, 48, peaks},
      {Edge::Left, 63, 62, peaks},
      {Edge::Left, 64, 63, grass},
      {Edge::Left, 71, 70, town},
      {Edge::Left, 77, 76, farms},
      {Edge::Left, 82, 81, farms},
      {Edge::Left, 95, 94, cave},
      {Edge::Left, 100, 99, cave},
      {Edge::Left, 101, 101, cave},
      {Edge::Left, 102, 102, cave},
      {Edge::Left, 0, 0, std::nullopt},
      // Top edge.
      {Edge::Top, 0, 1, plains},
      {Edge::Top, 1, 1, std::nullopt},
      {Edge::Top, 2, 4, jusk},
      {Edge::Top, 7, 9, jusk},
      {Edge::Top, 8, 8, std::nullopt},
      {Edge::Top, 10, 11, grier},
      {Edge::Top, 14, 15, grier},
      {Edge::Top, 18, 19, mines},
      {Edge::Top, 20, 21, mines},
      {Edge::Top, 21, 21, std::nullopt},
      {Edge::Top, 28, 31, kNoja},
      {Edge::Top, 37, 32, hexa},
      {Edge::Top, 39, 34, hexa},
      {Edge::Top, 41, 42, coin},
      {Edge::Top, 47, 48, coin},
      {Edge::Top, 49, 49, std::nullopt},
      {Edge::Top, 71, 69, town},
      {Edge::Top, 76, 74, town},
      {Edge::Top, 83, 94, nickel},
      {Edge::Top, 95, 98, cave},
      {Edge::Top, 97, 100, cave},
      {Edge::Top, 98, 98, std::nullopt},
      {Edge::Top, 101, 101, cave},
      {Edge::Top, 102, 102, cave},
      {Edge::Top, 103, 104, shrine},
      {Edge::Top, 104, 104, std::nullopt},
      // Bottom edge.
      {Edge::Bottom, 1, 0, plains},
      {Edge::Bottom, 0, 0, std::nullopt},
      {Edge::Bottom, 4, 2, jusk},
      {Edge::Bottom, 9, 7, jusk},
      {Edge::Bottom, 3, 3, std::nullopt},
      {Edge::Bottom, 11, 10, grier},
      {Edge::Bottom, 15, 14, grier},
      {Edge::Bottom, 19, 18, mines},
      {Edge::Bottom, 21, 20, mines},
      {Edge::Bottom, 31, 28, kNoja},
      {Edge::Bottom, 28, 28, std::nullopt},
      {Edge::Bottom, 32, 37, hexa},
      {Edge::Bottom, 34, 39, hexa},
      {Edge::Bottom, 41, 40, coin},
      {Edge::Bottom, 47, 46, coin},
      {Edge::Bottom, 49, 50, peaks},
      {Edge::Bottom, 63, 64, peaks},
      {Edge::Bottom, 71, 73, town},
      {Edge::Bottom, 76, 78, town},
      {Edge::Bottom, 94, 83, nickel},
      {Edge::Bottom, 98, 95, cave},
      {Edge::Bottom, 100, 97, cave},
      {Edge::Bottom, 97, 97, std::nullopt},
      {Edge::Bottom, 101, 101, cave},
      {Edge::Bottom, 102, 102, cave},
      {Edge::Bottom, 104, 103, shrine},
      {Edge::Bottom, 103, 103, std::nullopt},
  };
  for (const LinkCase& c : cases) {
    const EdgeLink link = EdgeLinkFor(c.edge, c.m);
    EXPECT_EQ(link.map, c.map) << "edge " << static_cast<int>(c.edge) << " of map " << c.m;
    const std::optional<std::string> banner =
        link.banner ? std::optional<std::string>(std::string(*link.banner)) : std::nullopt;
    EXPECT_EQ(banner, c.banner) << "edge " << static_cast<int>(c.edge) << " of map " << c.m;
  }
}

// Walking onto an edge cell through the key handler.
struct Crossing : ::testing::Test {
  Crossing() { game.KeysLive = true; }
  // Steps once in direction dir from (x, y) on map m; returns the transition's steps.
  int Walk(int m, float x, float y, Direction dir) {
    game.CurMap = static_cast<int16_t>(m);
    game.Player = {x, y};
    // A crossing leaves State at Banner, so Play is put back to let a test walk several times in a
    // row. ScrollCount is not reset and carries over between walks.
    game.State = DisplayState::Play;
    // A plain step presents no frame, so the difference counts the transition alone, and 0 means
    // that no edge was crossed.
    const int before = f.platform.framesPresented();
    RunFrames(game, KeyDown(game, ArrowKey(dir), 0));
    return f.platform.framesPresented() - before;
  }
  // Must be declared before game, which binds to a member of it.
  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST_F(Crossing, RightFromMapTwo) {
  game.Banner = "old";
  // NextMap ends up holding the map that was left, here 2, so this 1 must be overwritten.
  game.NextMap = 1;
  game.ViewX = 80;
  // Five still steps and 40 scrolling ones make 45; a top or bottom crossing has 30 scrolling
  // steps and takes 35.
  EXPECT_EQ(Walk(2, 118, 40, Direction::Right), 45);
  EXPECT_EQ(game.CurMap, 3);
  EXPECT_EQ(game.NextMap, 2);
  // The player enters one cell inside the opposite side, at 1 and not 0, as column 0 is itself an
  // edge.
  EXPECT_EQ(game.Player.X, 1);
  EXPECT_EQ(game.Player.Y, 40);
  EXPECT_EQ(game.Banner, "Jusk Hills Zone");
  EXPECT_EQ(game.State, DisplayState::Banner);
  // The counter stays at 5 after a right-edge crossing; the next crossing finds it so and skips
  // its still steps.
  EXPECT_EQ(game.ScrollCount, 5);
  EXPECT_FALSE(game.Scrolling);
  EXPECT_FALSE(game.Crossing);
  EXPECT_FALSE(game.ViewMoved) << "a crossing is no view move";
  EXPECT_TRUE(game.WindowEnabled);
  EXPECT_EQ(game.ViewX, 0);
}

TEST_F(Crossing, UpAndDownBetweenTheFirstTwoMaps) {
  EXPECT_EQ(Walk(0, 30, 1, Direction::Up), 35);
  EXPECT_EQ(game.CurMap, 1);
  EXPECT_EQ(game.Player.Y, 88);
  EXPECT_EQ(game.Banner, "Initializa Plains");
  EXPECT_EQ(game.ScrollCount, 0);
  EXPECT_EQ(Walk(1, 30, 88, Direction::Down), 35);
  EXPECT_EQ(game.CurMap, 0);
  EXPECT_EQ(game.NextMap, 1);
  EXPECT_EQ(game.Player.Y, 1);
}

TEST_F(Crossing, NoNeighbourKeepsTheMapAndTheBanner) {
  game.Banner = "Welcome";
  // With no neighbour the scroll still runs its full length, and the player wraps round to the
  // other side of the same map. NextMap keeps its 7 because the map number does not change.
  game.NextMap = 7;
  EXPECT_EQ(Walk(0, 118, 20, Direction::Right), 45);
  EXPECT_EQ(game.CurMap, 0);
  EXPECT_EQ(game.NextMap, 7);
  EXPECT_EQ(game.Player.X, 1);
  EXPECT_EQ(game.Banner, "Welcome");
  EXPECT_EQ(game.State, DisplayState::Banner);
}

TEST_F(Crossing, CaveLoopsBackIntoItself) {
  game.NextMap = 100;
  game.ScrollCount = 5;  // as a right-edge crossing leaves it
  EXPECT_EQ(Walk(101, 1, 50, Direction::Left), 40) << "no still steps: the scroll counter starts at 5";
  EXPECT_EQ(game.CurMap, 101);
  EXPECT_EQ(game.NextMap, 100);
  EXPECT_EQ(game.Player.X, 118);
  // Unlike an edge with no neighbour, the loop does set the banner.
  EXPECT_EQ(game.Banner, "Amazing Cavern");
}

// The column test comes first: a corner is a left or right edge.
TEST_F(Crossing, CornersAreSideEdges) {
  // The step ends at column 119, row 0, which lies on both the right and the top edge. Taken as a
  // top edge it would lead to map 4 in 35 steps.
  EXPECT_EQ(Walk(2, 119, 1, Direction::Up), 45);
  EXPECT_EQ(game.CurMap, 3);
  EXPECT_EQ(game.Player.X, 1);
  EXPECT_EQ(game.Player.Y, 0) << "only the crossed coordinate changes";
}

// Only the crossing right after a right-edge crossing skips the five still steps.
TEST_F(Crossing, StillStepsAfterWhichCrossing) {
  // Right from 36 leaves the counter at 5, so Left from 34 takes 40 steps; that crossing leaves it
  // at 0, and the next takes 45 again. The second half shows the same with a top edge: 30 steps,
  // then 35.
  EXPECT_EQ(Walk(36, 118, 40, Direction::Right), 45);
  EXPECT_EQ(game.CurMap, 34);
  EXPECT_EQ(Walk(34, 1, 40, Direction::Left), 40);
  EXPECT_EQ(game.CurMap, 36);
  EXPECT_EQ(Walk(36, 1, 40, Direction::Left), 45);
  EXPECT_EQ(Walk(2, 118, 40, Direction::Right), 45);
  EXPECT_EQ(Walk(3, 30, 1, Direction::Up), 30);
  EXPECT_EQ(game.CurMap, 5);
  EXPECT_EQ(Walk(5, 30, 88, Direction::Down), 35);
  EXPECT_EQ(game.CurMap, 3);
}

TEST_F(Crossing, AnInnerCellIsNoEdge) {
  EXPECT_EQ(Walk(2, 60, 40, Direction::Right), 0);
  EXPECT_EQ(game.CurMap, 2);
  EXPECT_EQ(game.State, DisplayState::Play);
}

// During the transition the window takes no input: keys, characters and clicks are
// lost, not delivered afterwards; repaints run at once.
TEST_F(Crossing, InputIsLostWhileTheWindowIsDisabled) {
  struct Case {
    const char* what;
    WindowEvent typed;
  };
  const Case cases[] = {
      {"an arrow key", {WindowEventType::KeyDown, KeyCode(VirtualKey::Left)}},
      {"S, the continue point", {WindowEventType::KeyPress, 's'}},
      {"Q, the quit prompt", {WindowEventType::KeyPress, 'q'}},
      {"a click", {WindowEventType::Click, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This checkpoint lies on map 0, away from where the walk takes place, so an S that got
    // through would show in it.
    game.Checkpoint = {5, 5, 0};
    game.XCnt = 0;
    // The previous case left the counter at 5; without this reset the next walk would take 40
    // steps and not 45.
    game.ScrollCount = 0;
    // The headless window hands queued input over at the transition's first pause,
    // when the window is already disabled.
    f.platform.queueEvent(c.typed);
    EXPECT_EQ(Walk(2, 118, 40, Direction::Right), 45);
    RunFrames(game, DoEvents(game));  // the turn's own pause, after the crossing
    EXPECT_EQ(game.Banner, "Jusk Hills Zone");
    EXPECT_EQ(game.State, DisplayState::Banner);
    EXPECT_EQ(game.Player.X, 1);
    EXPECT_EQ(game.Player.Y, 40);
    EXPECT_EQ(game.Checkpoint.X, 5);
    EXPECT_EQ(game.Checkpoint.Map, 0);
    EXPECT_EQ(game.XCnt, 0);
  }
}

TEST_F(Crossing, ADisabledWindowStillRepaintsAndKeepsACloseForLater) {
  game.WindowEnabled = false;
  f.platform.queueEvent({WindowEventType::KeyDown, KeyCode(VirtualKey::Right)});
  f.platform.queueEvent({WindowEventType::Paint, 0});
  f.platform.queueEvent({WindowEventType::Close, 0});
  const int before = f.platform.framesPresented();
  RunFrames(game, DoEvents(game));
  EXPECT_EQ(f.platform.framesPresented(), before + 1) << "the repaint ran";
  EXPECT_EQ(game.Player.X, 60) << "the key is lost";
  game.WindowEnabled = true;
  try {
    // The close was kept in the meantime: with the window enabled again this pause delivers it,
    // and it ends the game by throwing GameOver. Reaching the next line means that it was lost.
    RunFrames(game, DoEvents(game));
    ADD_FAILURE() << "the close of the window was lost";
  } catch (const GameOver& over) {
    EXPECT_EQ(over.reason, EndReason::Quit);
  }
  EXPECT_EQ(game.Player.X, 60) << "and not delivered once enabled";
}

}  // namespace
}  // namespace tolvarin
