/*
 * Checks which weapon fires, into which slot of game.Waves, and when nothing fires. Some tests
 * hold keys and run whole key polls, others call FireWeapon directly. The first three slots take
 * the player's shots, and a slot is free again once its Active is cleared.
 */
#include "rules/player/weapons.h"

#include <gtest/gtest.h>

#include "player/open_floor.h"
#include "shell/game_loop.h"
#include "shell/key_input.h"

namespace tolvarin {
namespace {

struct Weapons : ::testing::Test {
  Weapons() {
    game.KeysLive = true;
    game.Facing = Direction::Up;
    game.CurMap = 4;
  }
  int active() const {
    int n = 0;
    for (const Wave& w : game.Waves) n += w.Active;
    return n;
  }
  // A held key fires once a poll, so the number of polls is the number of shots tried.
  void poll(int times) {
    for (int i = 0; i < times; ++i) RunFrames(game, KeyDownicEvent(game));
  }
  testing::OpenFloorGame f;
  Game& game = f.game;
};

TEST_F(Weapons, ThreeShotsThenNoneUntilASlotIsFree) {
  game.Items = {"Extinguisher"};
  f.platform.holdKey('J', true);
  for (int shots = 1; shots <= 3; ++shots) {
    poll(1);
    EXPECT_EQ(active(), shots);
  }
  poll(2);
  EXPECT_EQ(active(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    const Wave& w = game.Waves[slot];
    EXPECT_EQ(w.X, 60);
    EXPECT_EQ(w.Y, 45);
    EXPECT_EQ(w.Map, 4);
    EXPECT_EQ(w.Dir, Direction::Up);
    EXPECT_EQ(w.Kind, WaveKind::Extinguisher);
    EXPECT_TRUE(w.ByPlayer);
  }
  EXPECT_EQ(game.Items, std::vector<std::string>{"Extinguisher"}) << "the item is not used up";

  // With only the middle slot free, the next shot must go there; the new facing tells it from the
  // old one.
  game.Waves[1].Active = false;
  game.Facing = Direction::Down;
  poll(1);
  EXPECT_TRUE(game.Waves[1].Active);
  EXPECT_EQ(game.Waves[1].Dir, Direction::Down);
}

TEST_F(Weapons, KindsAndItems) {
  struct Case {
    VirtualKey key;
    const char* item;
    WaveKind kind;
  };
  for (const Case& c : {Case{VirtualKey::J, "Extinguisher", WaveKind::Extinguisher},
                        Case{VirtualKey::K, "Shock Wave", WaveKind::ShockWave},
                        Case{VirtualKey::M, "Napalm", WaveKind::Napalm},
                        Case{VirtualKey::I, "Freeze Beam", WaveKind::FreezeBeam}}) {
    // These hide the fixture's members of the same names, so each weapon starts without items or
    // shots.
    testing::OpenFloorGame f;
    Game& game = f.game;
    game.KeysLive = true;
    FireWeapon(game, c.key);
    EXPECT_FALSE(game.Waves[0].Active) << "no " << c.item;
    // The raft in front shows that the weapon is found wherever it stands in the list.
    game.Items = {"Raft", c.item};
    FireWeapon(game, c.key);
    EXPECT_TRUE(game.Waves[0].Active) << c.item;
    EXPECT_EQ(game.Waves[0].Kind, c.kind) << c.item;
  }
}

TEST_F(Weapons, CreatureSlotsAreNeverTaken) {
  game.Items = {"Napalm"};
  for (Wave& w : game.Waves) w.Active = true;
  // Slot 5 is the only free one, yet the shot is dropped instead of going past the first three.
  game.Waves[5].Active = false;
  FireWeapon(game, VirtualKey::M);
  EXPECT_FALSE(game.Waves[5].Active);
}

TEST_F(Weapons, FreezeBeamGoesFirstWhenIAndJAreHeld) {
  game.Items = {"Extinguisher", "Freeze Beam"};
  f.platform.holdKey('I', true);
  f.platform.holdKey('J', true);
  poll(3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(game.Waves[slot].Active);
    EXPECT_EQ(game.Waves[slot].Kind, WaveKind::FreezeBeam);
  }
}

}  // namespace
}  // namespace tolvarin
