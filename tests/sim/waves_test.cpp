/*
 * Checks how flying waves move, change the map and reach the player. Each MoveWaves call takes an
 * active wave one cell on, lets it act on the cell it enters, and returns the kind of a wave that
 * reached the player, or nullopt. The tests place waves, creatures and cell texts by hand, make
 * the moves, then read back cells, wave slots, explosions and recorded sounds. Several build a new
 * game for each case, because those all carry over from call to call. The last test goes through
 * RunTurn, where a harmful wave costs a try.
 */
#include "rules/sim/waves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player/open_floor.h"
#include "shell/main_loop.h"
#include "state/game_over.h"

namespace tolvarin {
namespace {

constexpr Direction kLeft = Direction::Left, kUp = Direction::Up, kRight = Direction::Right,
                    kDown = Direction::Down;
constexpr WaveKind kExtinguisher = WaveKind::Extinguisher, kShockWave = WaveKind::ShockWave,
                   kNapalm = WaveKind::Napalm, kFreezeBeam = WaveKind::FreezeBeam;

// Open floor on map 3, the player at (60, 45); no wave flies and no creature is in
// play until a test puts one.
class WavesTest : public ::testing::Test {
 protected:
  WavesTest() { Reset(t); }

  // Creatures are moved to map 104 as well as marked dead, because even a dead creature leaves its
  // mark on its cell when a wave enters it. Static, so that a test can prepare further games of
  // its own.
  static void Reset(testing::OpenFloorGame& game) {
    game.game.CurMap = 3;
    for (Creature& c : game.game.Creatures)
      c = Creature{0, 0, 104, Direction::Left, WaveKind::Extinguisher, false, CreatureKind::Turret};
  }
  // Overwrites whatever the slot held and returns a reference to it, so a test can watch the same
  // wave through later moves. Slots 0 to 2 get true in the field after the direction, higher slots
  // false.
  Wave& launch(int slot, float x, float y, Direction dir, WaveKind kind, int map = 3) {
    return g.Waves[slot] = Wave{x, y, static_cast<float>(map), dir, slot < 3, kind, true};
  }
  // Column before row, the reverse of Tiles.set.
  void cell(int x, int y, std::string_view text, int map = 3) { g.Tiles.set(map, y, x, text); }
  // Returns a copy, so that the texts of several cells can be joined with +.
  std::string at(int x, int y, int map = 3) const { return std::string(g.Tiles.text(map, y, x)); }
  const std::vector<SoundRecord>& sounds() const { return t.platform.sounds(); }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

// A wave at (10, 10) enters (11, 10), which holds `entered`.
struct CellCase {
  const char* entered;
  WaveKind kind;
  Direction dir;  // the wave's way in; (11, 10) is entered from the left unless it comes from above
  std::string after;
  bool active;
  Direction dirAfter;
};

TEST_F(WavesTest, EachKindActsOnTheCellItEnters) {
  // A freeze beam turns "0" into "Z", "Z" into "`", and "2" or "2C" into ":", and flies on; at "^"
  // it leaves "2" and ends. A shock wave ends at "`" but turns it into "7", and the extinguisher
  // ends at "^", leaving "%". At "_" and "@" the wave stays active and takes a new direction, and
  // a freeze beam freezes the "_" as well.
  const CellCase cases[] = {
      {"0", kShockWave, kRight, "0", true, kRight},
      {"1", kShockWave, kRight, "1", false, kRight},
      {"2A", kShockWave, kRight, "2A", true, kRight},
      {"?a sign", kFreezeBeam, kRight, "?a sign", true, kRight},
      {",", kExtinguisher, kRight, ",", false, kRight},
      {"(", kShockWave, kRight, "(", false, kRight},
      {"*", kShockWave, kRight, "*", false, kRight},
      {"+", kShockWave, kRight, "+", false, kRight},
      {"P", kShockWave, kRight, "P", false, kRight},
      {"T", kShockWave, kRight, "T", false, kRight},
      {"Y", kShockWave, kRight, "Y", false, kRight},
      {"^", kExtinguisher, kRight, "%", false, kRight},
      {"^", kShockWave, kRight, "^", false, kRight},
      {"`", kShockWave, kRight, "7", false, kRight},
      {"`", kExtinguisher, kRight, "`", false, kRight},
      {"`", kFreezeBeam, kRight, "`", false, kRight},
      {"_", kShockWave, kRight, "_", true, kLeft},
      {"@", kShockWave, kRight, "@", true, kDown},
      {"@", kShockWave, kDown, "@", true, kLeft},
      {"0", kFreezeBeam, kRight, "Z", true, kRight},
      {"2", kFreezeBeam, kRight, ":", true, kRight},
      {"2C", kFreezeBeam, kRight, ":", true, kRight},
      {"Z", kFreezeBeam, kRight, "`", true, kRight},
      {"_", kFreezeBeam, kRight, "Z", true, kLeft},
      {"^", kFreezeBeam, kRight, "2", false, kRight},
      {"A", kFreezeBeam, kRight, "A", true, kRight},
      {":", kFreezeBeam, kRight, ":", true, kRight},
      {"o", kFreezeBeam, kRight, "o", true, kRight},
      {"0", kExtinguisher, kRight, "0", true, kRight},
  };
  for (const CellCase& k : cases) {
    SCOPED_TRACE(std::string(k.entered) + " kind " + std::to_string(static_cast<int>(k.kind)));
    testing::OpenFloorGame fresh;
    Reset(fresh);
    Game& game = fresh.game;
    game.Tiles.set(3, 10, 11, k.entered);
    // The downward wave starts at (11, 9), the others at (10, 10), so a single move brings either
    // into (11, 10).
    const float x = k.dir == kDown ? 11 : 10, y = k.dir == kDown ? 9 : 10;
    game.Waves[0] = Wave{x, y, 3, k.dir, true, k.kind, true};
    EXPECT_EQ(MoveWaves(game), std::nullopt);
    // Holds for the stopped waves too: these kinds come to rest on the cell that stopped them,
    // unlike napalm, which falls back.
    EXPECT_EQ(game.Waves[0].X, 11);
    EXPECT_EQ(game.Waves[0].Y, 10);
    EXPECT_EQ(game.Tiles.text(3, 10, 11), k.after);
    EXPECT_EQ(game.Waves[0].Active, k.active);
    EXPECT_EQ(game.Waves[0].Dir, k.dirAfter);
    EXPECT_EQ(game.Tiles.text(3, 10, 10), "0") << "the cell it left";
  }
}

TEST_F(WavesTest, AFreezeBeamLeavesATrailAndIsTurnedBackByTheReverser) {
  cell(13, 10, "2");
  cell(14, 10, "Z");
  cell(16, 10, "_");
  launch(0, 10, 10, kRight, kFreezeBeam);
  for (int i = 0; i < 6; ++i) MoveWaves(g);
  // Moves 1 to 6 enter columns 11 to 16: the floor at 11, 12 and 15 becomes "Z", the "2" at 13
  // becomes ":", the "Z" at 14 becomes "`", and the reverser at 16 is itself overwritten with "Z"
  // although it still turns the beam.
  EXPECT_EQ(at(11, 10) + at(12, 10) + at(13, 10) + at(14, 10) + at(15, 10) + at(16, 10), "ZZ:`ZZ");
  EXPECT_EQ(g.Waves[0].Dir, Direction::Left);
  MoveWaves(g);
  EXPECT_EQ(g.Waves[0].X, 15) << "back on the cell it came from";
  EXPECT_EQ(at(15, 10), "`") << "and freezing it once more";
}

TEST_F(WavesTest, ATurnerSendsTheWaveOnAQuarterClockwise) {
  cell(11, 10, "@");
  launch(0, 12, 10, kLeft, kShockWave);
  MoveWaves(g);
  MoveWaves(g);
  // The first move enters the turner and changes Left to Up; the second follows the new direction,
  // and up means a smaller row, so 10 becomes 9.
  EXPECT_EQ(g.Waves[0].X, 11);
  EXPECT_EQ(g.Waves[0].Y, 9);
  EXPECT_EQ(g.Waves[0].Dir, Direction::Up);
}

TEST_F(WavesTest, ExtinguishingAFireHissesPannedByTheColumnDistance) {
  cell(41, 45, "^");
  cell(75, 45, "^");
  launch(0, 40, 45, kRight, kExtinguisher);
  launch(4, 74, 45, kRight, kExtinguisher);
  MoveWaves(g);
  EXPECT_EQ(at(41, 45), "%");
  EXPECT_EQ(at(75, 45), "%");
  ASSERT_EQ(sounds().size(), 2u);
  for (const SoundRecord& s : sounds()) {
    EXPECT_EQ(s.file, "wheeze.wav");
    EXPECT_EQ(s.slot, 0);
    EXPECT_EQ(s.volume, -1000);
    EXPECT_EQ(s.frequency, 25000);
  }
  // The sounds come in slot order. Left of the player the pan is negative, (41 - 60) * 80 = -1520;
  // on the right it is positive, (75 - 60) * 80 = 1200.
  EXPECT_EQ(sounds()[0].pan, (41 - 60) * 80);
  EXPECT_EQ(sounds()[1].pan, (75 - 60) * 80);
}

TEST_F(WavesTest, NapalmStoppedByAWallSetsTheCellBeforeItAlight) {
  cell(40, 20, "1");
  Wave& w = launch(0, 38, 20, kRight, kNapalm);
  MoveWaves(g);
  EXPECT_TRUE(sounds().empty());
  MoveWaves(g);
  EXPECT_FALSE(w.Active);
  // The second move meets the wall at 40 and puts the wave back on 39, so the fire, the explosion
  // and the pan all use column 39, not the wall's.
  EXPECT_EQ(w.X, 39);
  EXPECT_EQ(at(39, 20), "^");
  EXPECT_EQ(at(40, 20), "1");
  ASSERT_EQ(sounds().size(), 1u);
  EXPECT_EQ(sounds()[0].file, "exposion.wav");
  EXPECT_EQ(sounds()[0].slot, 0);
  EXPECT_EQ(sounds()[0].volume, -1000);
  EXPECT_EQ(sounds()[0].frequency, 0);
  // The factor is 83 here, against 80 for the extinguisher's sound: (39 - 60) * 83 = -1743.
  EXPECT_EQ(sounds()[0].pan, (39 - 60) * 83);
  EXPECT_EQ(g.Explosions[0].X, 39);
  EXPECT_EQ(g.Explosions[0].Y, 20);
  EXPECT_EQ(g.Explosions[0].Frame, 1);
}

TEST_F(WavesTest, NapalmTakesTheFirstFreeExplosionAndBurnsEvenWhenAllAreBusy) {
  // A Frame other than 0 marks an entry as in use, so the new explosion goes into entry 1 and
  // starts there at Frame 1.
  g.Explosions[0].Frame = 3;
  cell(69, 21, "+");
  launch(0, 69, 20, kDown, kNapalm);  // straight down into a closed door: it burns where it stood
  MoveWaves(g);
  EXPECT_EQ(at(69, 20), "^");
  EXPECT_EQ(g.Explosions[0].Frame, 3);
  EXPECT_EQ(g.Explosions[1].X, 69);
  EXPECT_EQ(g.Explosions[1].Frame, 1);

  // With every entry busy the wave still burns its cell and adds a second sound; only the new
  // explosion is dropped, and the running ones keep Frame 4.
  for (Explosion& e : g.Explosions) e = {5, 5, 4};
  cell(80, 20, "1");
  launch(1, 78, 20, kRight, kNapalm);
  MoveWaves(g);
  MoveWaves(g);
  EXPECT_EQ(at(79, 20), "^");
  EXPECT_EQ(sounds().size(), 2u);
  for (const Explosion& e : g.Explosions) EXPECT_EQ(e.Frame, 4);
}

TEST_F(WavesTest, NapalmFallingBackOntoFireproofGroundDoesNothing) {
  for (const char* ground : {"2", "2B", "Z", "o", "?sign", ";"}) {
    SCOPED_TRACE(ground);
    testing::OpenFloorGame fresh;
    Reset(fresh);
    fresh.game.Tiles.set(3, 20, 40, "1");
    fresh.game.Tiles.set(3, 20, 39, ground);
    // The first move flies over the ground at column 39; the second is stopped by the wall at 40
    // and falls back onto it.
    fresh.game.Waves[0] = Wave{38, 20, 3, Direction::Right, true, WaveKind::Napalm, true};
    MoveWaves(fresh.game);
    MoveWaves(fresh.game);
    EXPECT_FALSE(fresh.game.Waves[0].Active);
    EXPECT_EQ(fresh.game.Tiles.text(3, 20, 39), ground);
    EXPECT_TRUE(fresh.platform.sounds().empty());
    EXPECT_EQ(fresh.game.Explosions[0].Frame, 0);
  }
}

struct DestroyCase {
  WaveKind waveKind;  // what the creature throws
  WaveKind hitBy;     // the wave that meets it
  bool destroyed;
  // The cell's text afterwards. For a destroyed creature it follows waveKind, not hitBy.
  const char* left;
};

TEST_F(WavesTest, WavesDestroyCreaturesWhichLeaveWhatTheyThrew) {
  // A shock wave thrower leaves "1" whether a shock wave or napalm hits it. The extinguisher does
  // not destroy the creature, so the cell stays "0". The freeze beam row expects "Z" and not "`":
  // the beam does not freeze the cell again on top of the creature's mark.
  for (const DestroyCase& k :
       {DestroyCase{kShockWave, kShockWave, true, "1"}, DestroyCase{kNapalm, kShockWave, true, "^"},
        DestroyCase{kExtinguisher, kShockWave, true, "0"}, DestroyCase{kFreezeBeam, kFreezeBeam, true, "Z"},
        DestroyCase{kShockWave, kNapalm, true, "1"}, DestroyCase{kShockWave, kExtinguisher, false, "0"}}) {
    SCOPED_TRACE("thrower " + std::to_string(static_cast<int>(k.waveKind)) + " hit by " +
                 std::to_string(static_cast<int>(k.hitBy)));
    testing::OpenFloorGame fresh;
    Reset(fresh);
    fresh.game.Creatures[0] = Creature{20, 30, 3, Direction::Left, k.waveKind, true, CreatureKind::Turret};
    fresh.game.Waves[0] = Wave{19, 30, 3, Direction::Right, true, k.hitBy, true};
    MoveWaves(fresh.game);
    EXPECT_EQ(!fresh.game.Creatures[0].Alive, k.destroyed);
    EXPECT_EQ(fresh.game.Tiles.text(3, 30, 20), k.left);
  }
}

TEST_F(WavesTest, TheCreatureScanStopsAtTheFirstLaterMap) {
  // All four share the cell (20, 30), so only the map number tells them apart. Entry 0 is passed
  // over as an earlier map, entry 1 is hit, and entry 2 on map 4 ends the scan before entry 3.
  // Creatures must therefore be kept in ascending map order, or some can no longer be hit.
  g.Creatures[0] = Creature{20, 30, 1, Direction::Left, WaveKind::ShockWave, true, CreatureKind::Turret};
  g.Creatures[1] = Creature{20, 30, 3, Direction::Left, WaveKind::ShockWave, true, CreatureKind::Turret};
  g.Creatures[2] = Creature{20, 30, 4, Direction::Left, WaveKind::ShockWave, true, CreatureKind::Turret};
  g.Creatures[3] = Creature{20,
                            30,
                            3,
                            Direction::Left,
                            WaveKind::ShockWave,
                            true,
                            CreatureKind::Turret};  // out of order: never reached
  launch(0, 19, 30, kRight, kShockWave);
  MoveWaves(g);
  EXPECT_TRUE(g.Creatures[0].Alive);
  EXPECT_FALSE(g.Creatures[1].Alive);
  EXPECT_TRUE(g.Creatures[2].Alive);
  EXPECT_TRUE(g.Creatures[3].Alive);
  EXPECT_EQ(at(20, 30, 1), "0");
  EXPECT_EQ(at(20, 30, 4), "0");
}

TEST_F(WavesTest, ADestroyedCreaturesCellIsMarkedAgainByTheNextWave) {
  // Alive is already false, yet the napalm thrower's "^" appears: the mark depends on the
  // creature's cell and map, not on whether it still lives.
  g.Creatures[0] = Creature{20, 30, 3, Direction::Left, WaveKind::Napalm, false, CreatureKind::Turret};
  launch(0, 19, 30, kRight, kShockWave);
  MoveWaves(g);
  EXPECT_EQ(at(20, 30), "^");
}

TEST_F(WavesTest, WavesOnAnotherMapChangeOnlyThatMapAndCannotHitThePlayer) {
  cell(61, 45, "^", 7);
  launch(0, 59, 45, kRight, kFreezeBeam, 7);
  // Both waves enter (60, 45), the player's coordinates, but on map 7 while CurMap is 3, so
  // neither counts as reaching the player.
  launch(3, 60, 44, kDown, kShockWave, 7);
  EXPECT_EQ(MoveWaves(g), std::nullopt);
  EXPECT_EQ(at(60, 45, 7), "Z");
  EXPECT_EQ(at(60, 45), "0");
  EXPECT_EQ(MoveWaves(g), std::nullopt);
  EXPECT_EQ(at(61, 45, 7), "2");
}

TEST_F(WavesTest, AWaveStopsOnTheBorderWhateverTheCellHolds) {
  struct Case {
    float x, y;
    Direction dir;
    float endX, endY;
  };
  // Each wave starts one cell inside an edge, so a single move puts it on the border; the last
  // column is 119 and the last row 89.
  for (const Case& k : {Case{118, 30, kRight, 119, 30}, Case{1, 30, kLeft, 0, 30}, Case{30, 1, kUp, 30, 0},
                        Case{30, 88, kDown, 30, 89}}) {
    testing::OpenFloorGame fresh;
    Reset(fresh);
    const int ex = static_cast<int>(k.endX), ey = static_cast<int>(k.endY);
    fresh.game.Tiles.set(3, ey, ex, "`");
    fresh.game.Waves[0] = Wave{k.x, k.y, 3, k.dir, true, WaveKind::ShockWave, true};
    MoveWaves(fresh.game);
    EXPECT_FALSE(fresh.game.Waves[0].Active) << k.endX << "," << k.endY;
    EXPECT_EQ(fresh.game.Waves[0].X, k.endX);
    EXPECT_EQ(fresh.game.Waves[0].Y, k.endY);
    EXPECT_EQ(fresh.game.Tiles.text(3, ey, ex), "7") << "the border cell is acted on before the wave stops";
  }
}

TEST_F(WavesTest, AFreezeBeamStoppedByTheBorderLeavesTheBorderCell) {
  launch(0, 118, 30, kRight, kFreezeBeam);
  MoveWaves(g);
  EXPECT_FALSE(g.Waves[0].Active);
  // The border ends the beam before it freezes the cell, which stays "0" instead of becoming "Z".
  // A shock wave, by contrast, still turns a "`" on the border into "7".
  EXPECT_EQ(at(119, 30), "0");
  EXPECT_EQ(at(118, 30), "0");
}

// A wave launched on an edge cell and aimed off the map has nowhere to go.
TEST_F(WavesTest, AWaveAimedOffTheGridStopsWhereItIs) {
  struct Case {
    float x, y;
    Direction dir;
  };
  for (const Case& k :
       {Case{0, 30, kLeft}, Case{119, 30, kRight}, Case{30, 0, kUp}, Case{30, 89, kDown}, Case{0, 0, kUp}}) {
    testing::OpenFloorGame fresh;
    Reset(fresh);
    // The player shares the wave's cell, so this also shows that a wave unable to move is not
    // reported as reaching them.
    fresh.game.Player = {k.x, k.y};
    fresh.game.Waves[0] = Wave{k.x, k.y, 3, k.dir, true, WaveKind::Napalm, true};
    EXPECT_EQ(MoveWaves(fresh.game), std::nullopt) << "the player who fired it is not hit";
    EXPECT_FALSE(fresh.game.Waves[0].Active);
    EXPECT_EQ(fresh.game.Waves[0].X, k.x);
    EXPECT_EQ(fresh.game.Waves[0].Y, k.y);
    // Napalm falling back from a wall would set a "0" alight; this wave never left its cell, so
    // nothing burns and no sound is played.
    EXPECT_EQ(fresh.game.Tiles.text(3, static_cast<int>(k.y), static_cast<int>(k.x)), "0");
    EXPECT_TRUE(fresh.platform.sounds().empty());
  }
}

// Napalm that turns round on a border reverser would fall back off the map.
TEST_F(WavesTest, NapalmTurnedRoundOnTheBorderStaysOnTheMap) {
  cell(119, 30, "_");
  // The reverser at 119 turns the wave to the left, so one step back against its direction would
  // be column 120, past the last one. It stays on 119 instead and lights nothing.
  Wave& w = launch(0, 118, 30, kRight, kNapalm);
  MoveWaves(g);
  EXPECT_FALSE(w.Active);
  EXPECT_EQ(w.X, 119);
  EXPECT_EQ(at(119, 30), "_");
  EXPECT_EQ(at(118, 30), "0");
  EXPECT_TRUE(sounds().empty());
}

TEST_F(WavesTest, AWaveOnThePlayersCellHurtsUnlessItIsTheExtinguisher) {
  launch(0, 60, 45, kRight, kShockWave);
  EXPECT_EQ(MoveWaves(g), std::nullopt) << "a fresh wave leaves the player's cell first";

  for (const WaveKind kind : {kShockWave, kNapalm, kFreezeBeam}) {
    // Each round refills slot 3, so every kind enters (60, 45) from the left in a single move.
    launch(3, 59, 45, kRight, kind);
    EXPECT_EQ(MoveWaves(g), kind);
  }
  launch(3, 59, 45, kRight, kExtinguisher);
  // MoveWaves reports the extinguisher like any other kind; it is the caller that must tell
  // harmful kinds from the harmless one.
  EXPECT_EQ(MoveWaves(g), kExtinguisher) << "it reaches the player, harmlessly";
  EXPECT_TRUE(g.Waves[3].Active) << "it flies on over the player";
}

TEST_F(WavesTest, OfWavesReachingThePlayerInOneCallTheHigherSlotDecides) {
  struct Case {
    WaveKind lowKind, highKind, expected;
  };
  // The player stands at (60, 45); slot 3 comes from the left, slot 5 from below.
  for (const Case c :
       {Case{kNapalm, kFreezeBeam, kFreezeBeam}, Case{kFreezeBeam, kShockWave, kShockWave},
        Case{kShockWave, kExtinguisher, kExtinguisher}, Case{kFreezeBeam, kExtinguisher, kExtinguisher},
        Case{kExtinguisher, kNapalm, kNapalm}}) {
    // Both waves enter the player's cell in the same call, and the kind from the later slot
    // replaces the earlier one. An extinguisher in slot 5 thus hides a shock wave or freeze beam
    // in slot 3. The cases share one game, and each launch overwrites the wave left by the case
    // before.
    launch(3, 59, 45, kRight, c.lowKind);
    launch(5, 60, 46, kUp, c.highKind);
    EXPECT_EQ(MoveWaves(g), c.expected)
        << "slot 3 kind " << static_cast<int>(c.lowKind) << ", slot 5 kind " << static_cast<int>(c.highKind);
  }
}

TEST_F(WavesTest, TheMainLoopLosesATryToAWaveThatHurts) {
  testing::OpenFloorGame fresh;
  Reset(fresh);
  // With no tries left, losing one ends the game, which RunTurn makes visible by throwing
  // GameOver.
  fresh.game.Tries = 0;
  fresh.game.FrameCount = 0;  // the turn's frame becomes 1: a wave frame
  fresh.game.Waves[3] = Wave{59, 45, 3, Direction::Right, false, WaveKind::Extinguisher, true};
  EXPECT_NO_THROW(RunTurn(fresh.game)) << "the extinguisher";
  fresh.game.Waves[4] = Wave{59, 45, 3, Direction::Right, false, WaveKind::ShockWave, true};
  // The turn's frame becomes 4, again a wave frame. The extinguisher, on column 60 since frame 1,
  // moves on to 61 while the shock wave enters 60.
  fresh.game.FrameCount = 3;
  try {
    RunTurn(fresh.game);
    // Reached only if RunTurn returns normally, which would mean that no try was lost.
    ADD_FAILURE() << "the shock wave cost nothing";
  } catch (const GameOver& over) {
    EXPECT_EQ(over.reason, EndReason::ThrownWave);
  }
}

}  // namespace
}  // namespace tolvarin
