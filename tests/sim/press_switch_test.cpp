#include <gtest/gtest.h>

#include <random>
#include <string>

#include "player/open_floor.h"
#include "rules/player/arrival.h"
#include "rules/sim/timed_tiles.h"

namespace tolvarin {
namespace {

enum Pair { OP = 0, ST = 1, QR = 2 };

// A map holding one cell of each letter, in the first and the last row, with the
// switch memory as a new game starts it.
struct PressSwitchTest : ::testing::Test {
  PressSwitchTest() {
    g.CurMap = 9;
    g.OldestSwitch = 2;
    g.MiddleSwitch = 1;
    const char* letters = "OPSTQR";
    for (int i = 0; i < 6; ++i) {
      g.Tiles.setChar(9, 0, i, letters[i]);
      g.Tiles.setChar(9, 89, 119 - i, letters[i]);
    }
    g.Tiles.setChar(8, 0, 0, 'O');  // another map
  }

  void press(Pair p) { PressSwitch(g, p == OP, p == ST, p == QR); }
  // The six letter cells of the first row, and the same of the last row reversed.
  std::string row() const {
    std::string s, last;
    for (int i = 0; i < 6; ++i) {
      s += g.Tiles.text(9, 0, i);
      last += g.Tiles.text(9, 89, 119 - i);
    }
    EXPECT_EQ(s, last);
    return s;
  }
  std::string flags() const {
    return std::string(g.SwapOP[9] ? "T" : "F") + (g.SwapST[9] ? "T" : "F") + (g.SwapQR[9] ? "T" : "F");
  }

  testing::OpenFloorGame t;
  Game& g = t.game;
};

struct Press {
  Pair pair;
  const char* row;    // the letter cells afterwards
  const char* flags;  // SwapOP, SwapST, SwapQR of the map afterwards
  int oldest, middle;
};

void RunPresses(PressSwitchTest& t, std::initializer_list<Press> presses) {
  int n = 0;
  for (const Press& p : presses) {
    SCOPED_TRACE("press " + std::to_string(++n));
    t.press(p.pair);
    EXPECT_EQ(t.row(), p.row);
    EXPECT_EQ(t.flags(), p.flags);
    EXPECT_EQ(t.g.OldestSwitch, p.oldest);
    EXPECT_EQ(t.g.MiddleSwitch, p.middle);
  }
  EXPECT_EQ(t.g.Tiles.text(8, 0, 0), "O");
}

TEST_F(PressSwitchTest, UThenWThenVBringsOPBackWithQR) {
  RunPresses(*this, {{OP, "POSTQR", "TFF", 2, 1},
                     {ST, "POTSQR", "TTF", 2, 0},
                     // All three would be pressed: O/P, pressed longest ago, goes back.
                     {QR, "OPTSRQ", "FTT", 0, 1}});
}

TEST_F(PressSwitchTest, UTwicePressesQRAlongTheSecondTime) {
  RunPresses(*this, {{OP, "POSTQR", "TFF", 2, 1}, {OP, "OPSTRQ", "FFT", 2, 1}});
}

TEST_F(PressSwitchTest, TheExtraPressFollowsRecencyNotTheFixedOrder) {
  // Map 73 starts with Q/R swapped. V first: all flags become false, and S/T is
  // now the pair pressed longest ago.
  g.SwapQR[9] = true;
  RunPresses(*this, {{QR, "OPTSRQ", "FTF", 1, 0},
                     // S/T back: all false again, so O/P, now the oldest, goes along.
                     {ST, "POSTRQ", "TFF", 0, 2}});
}

// Whatever the order of presses, a map's flags are never all alike, each pair's cells
// show its flag, and the memory names the two pairs other than the last one pressed.
TEST_F(PressSwitchTest, AnyPressSequenceKeepsFlagsCellsAndRecencyConsistent) {
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    const auto p = static_cast<Pair>(rng() % 3);
    press(p);
    ASSERT_FALSE(g.SwapOP[9] == g.SwapST[9] && g.SwapST[9] == g.SwapQR[9]) << "press " << i;
    const std::string r = row();
    ASSERT_EQ(r.substr(0, 2), g.SwapOP[9] ? "PO" : "OP");
    ASSERT_EQ(r.substr(2, 2), g.SwapST[9] ? "TS" : "ST");
    ASSERT_EQ(r.substr(4, 2), g.SwapQR[9] ? "RQ" : "QR");
    ASSERT_NE(g.OldestSwitch, p);
    ASSERT_NE(g.MiddleSwitch, p);
    ASSERT_NE(g.OldestSwitch, g.MiddleSwitch);
  }
}

TEST_F(PressSwitchTest, ArrivingOnTheSwitchTilesPressesTheirPairs) {
  g.Player = {60, 45};
  g.Tiles.setChar(9, 45, 60, 'W');
  Arrive(g, "W");
  EXPECT_EQ(row(), "OPTSQR");
  g.Tiles.setChar(9, 45, 60, 'V');
  Arrive(g, "V");
  EXPECT_EQ(row(), "OPTSRQ");
  g.Tiles.setChar(9, 45, 60, 'U');
  Arrive(g, "U");
  // O/P and, as all three would be alike, S/T, pressed longest ago.
  EXPECT_EQ(flags(), "TFT");
  EXPECT_EQ(row(), "POSTRQ");
  Arrive(g, "0");  // only arriving from another cell presses the switch
  EXPECT_EQ(row(), "POSTRQ");
}

}  // namespace
}  // namespace tolvarin
