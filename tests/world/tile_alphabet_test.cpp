/*
 * Pins which map cells belong to which tile sets and how a cell's text is tested against a set. A
 * match in an entry or exit set means that the move is refused. Most tests pass plain texts to
 * Matches, FirstIn and WholeIn; one then puts such texts into a TileGrid, where the same calls
 * must give the same answers.
 */
#include "rules/world/tile_alphabet.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvarin {
namespace {

const TileSet* const kAllSets[] = {&EntryLeft, &EntryUp,         &EntryRight,       &EntryDown,
                                   &ExitLeft,  &ExitUp,          &ExitRight,        &ExitDown,
                                   &RaftWater, &Holes,           &CreatureBlocking, &WaveStopping,
                                   &Fireproof, &FreezeProtected, &Flammable,        &FillerAvoid};
// Sets that "2A" must not match; only the stepping tile test uses this list.
const TileSet* const kWholeSets[] = {&ExitLeft, &ExitUp,       &ExitRight, &ExitDown,
                                     &Holes,    &WaveStopping, &Flammable, &FillerAvoid};

// The side a direction faces, as the digits of the wall table below write it.
char SideDigit(Direction d) {
  // Works only while Direction numbers Left 0, Up 1, Right 2 and Down 3, the digits of the wall
  // table.
  return static_cast<char>('0' + static_cast<int>(d));
}

TEST(TileAlphabet, WallLettersAgreeWithEntryAndExitSets) {
  // Walls on the sides 0 left, 1 top, 2 right, 3 bottom.
  const std::pair<char, const char*> walls[] = {
      {'A', "1"},  {'B', "0"},  {'C', "3"},  {'D', "2"},   {'E', "10"},  {'F', "12"},  {'G', "13"},
      {'H', "02"}, {'I', "03"}, {'J', "23"}, {'K', "102"}, {'L', "103"}, {'M', "023"}, {'N', "123"},
  };
  // 'A' has its wall on top: the exit set refuses moving up out of it, and the entry set refuses
  // moving down into it, since the opposite of down is the top side.
  for (const auto& [upper, sides] : walls) {
    // Adding 32 gives the lowercase letter in ASCII, which must have the same walls.
    for (const char letter : {upper, static_cast<char>(upper + 32)}) {
      const std::string cell(1, letter);
      for (const Direction dir : kDirections) {
        const bool wallOnSide = std::string(sides).find(SideDigit(dir)) != std::string::npos;
        // Leaving moving dir crosses side dir; entering moving dir crosses the opposite side.
        const bool wallOpposite = std::string(sides).find(SideDigit(Opposite(dir))) != std::string::npos;
        EXPECT_EQ(Matches(ExitSet(dir), cell), wallOnSide) << letter << " leaving " << SideDigit(dir);
        EXPECT_EQ(Matches(EntrySet(dir), cell), wallOpposite) << letter << " entering " << SideDigit(dir);
      }
      // Only the letters with a left wall block creatures.
      EXPECT_EQ(Matches(CreatureBlocking, cell), std::string(sides).find('0') != std::string::npos) << letter;
      EXPECT_TRUE(Matches(Flammable, cell) && Matches(FreezeProtected, cell) && Matches(FillerAvoid, cell));
    }
  }
}

TEST(TileAlphabet, SignIsSolidButLetsWavesPass) {
  const std::string sign = "?Welcome to Port Grier";
  for (const Direction dir : kDirections) EXPECT_TRUE(Matches(EntrySet(dir), sign));
  EXPECT_TRUE(Matches(CreatureBlocking, sign));
  EXPECT_FALSE(Matches(WaveStopping, sign));
  // IsCell compares the whole text with one character, so a sign with words is not the bare "?"
  // cell.
  EXPECT_FALSE(IsCell(sign, '?'));
  EXPECT_TRUE(IsCell("?", '?'));
  EXPECT_TRUE(IsCell("^", '^'));
}

TEST(TileAlphabet, SunkenSteppingTileActsAsWaterOnlyByFirstCharacter) {
  for (const char* cell : {"2A", "2B", "2C"}) {
    EXPECT_TRUE(Matches(RaftWater, cell));
    EXPECT_TRUE(Matches(CreatureBlocking, cell));
    EXPECT_TRUE(Matches(Fireproof, cell));
    EXPECT_FALSE(Matches(FreezeProtected, cell));  // the freeze beam turns it into ":"
    for (const TileSet* set : kWholeSets) EXPECT_FALSE(Matches(*set, cell)) << cell << " in " << set->chars();
  }
}

// An emptied cell counts as blocking, flammable and everything else at once, so code that must
// tell it apart needs its own check. IsCell wants exactly one character and refuses it.
TEST(TileAlphabet, EmptyTextMatchesEverySet) {
  for (const TileSet* set : kAllSets) {
    EXPECT_TRUE(Matches(*set, ""));
    EXPECT_TRUE(FirstIn(*set, ""));
    EXPECT_TRUE(WholeIn(*set, ""));
  }
  EXPECT_FALSE(IsCell("", '4'));
}

TEST(TileAlphabet, LedgeAndOneWayCells) {
  // "5" can be entered only moving down and left in every direction.
  EXPECT_TRUE(Matches(EntryLeft, "5") && Matches(EntryUp, "5") && Matches(EntryRight, "5"));
  EXPECT_FALSE(Matches(EntryDown, "5"));
  // "r" "s" "t" "u" refuse entry moving right, down, left, up; none refuses leaving.
  const std::pair<char, Direction> oneWay[] = {
      {'t', Direction::Left}, {'u', Direction::Up}, {'r', Direction::Right}, {'s', Direction::Down}};
  for (const auto& [letter, refused] : oneWay) {
    const std::string text(1, letter);
    for (const Direction dir : kDirections) {
      EXPECT_EQ(Matches(EntrySet(dir), text), dir == refused) << text << " entering " << SideDigit(dir);
      EXPECT_FALSE(Matches(ExitSet(dir), text));
    }
  }
}

TEST(TileAlphabet, QuoteAndCode18Members) {
  for (const TileSet* set : {&EntryLeft, &EntryUp, &EntryRight, &EntryDown, &CreatureBlocking,
                             &FreezeProtected, &Flammable, &FillerAvoid})
    EXPECT_TRUE(set->contains('"')) << set->chars();
  EXPECT_FALSE(WaveStopping.contains('"'));
  EXPECT_TRUE(FreezeProtected.contains(kGearTaker));
  EXPECT_FALSE(Fireproof.contains(kGearTaker));
  // The size catches a character added or lost that the membership checks above would miss.
  EXPECT_EQ(FillerAvoid.chars().size(), 61u);
  EXPECT_FALSE(FirstIn(EntryLeft, "\xF8"));  // codes above 127 are in no set
}

TEST(TileAlphabet, CreatureBlockingIsRightwardEntryPlusHole) {
  // All 256 codes are tried, so the two sets cannot drift apart. Moving right crosses a cell's
  // left side, which is why a left wall stops creatures.
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    EXPECT_EQ(CreatureBlocking.contains(ch), EntryRight.contains(ch) || ch == ';') << c;
  }
}

TEST(TileAlphabet, WholeTextIsARunOfTheSet) {
  // The characters must stand side by side in the set, in the same order: "{|" does, ";|" does
  // not.
  EXPECT_TRUE(WholeIn(Holes, "{|"));
  EXPECT_FALSE(WholeIn(Holes, ";|"));
  EXPECT_TRUE(Matches(Holes, "}"));
  EXPECT_FALSE(Matches(Holes, "}x"));
}

TEST(TileAlphabet, GridCellsTestLikeTheirTexts) {
  TileGrid grid;
  grid.setChar(0, 0, 0, '2');
  grid.set(0, 0, 1, "2A");
  grid.set(0, 0, 2, "?(hi)");
  grid.set(0, 0, 3, "");
  grid.setChar(0, 0, 4, '\0');  // code 0 is a cell, not an empty text
  for (int x = 0; x < 5; ++x)
    for (const TileSet* set : kAllSets) {
      EXPECT_EQ(Matches(*set, grid, 0, 0, x), Matches(*set, grid.text(0, 0, x))) << x << " " << set->chars();
      EXPECT_EQ(FirstIn(*set, grid, 0, 0, x), FirstIn(*set, grid.text(0, 0, x)));
      EXPECT_EQ(WholeIn(*set, grid, 0, 0, x), WholeIn(*set, grid.text(0, 0, x)));
    }
  // Taken for an empty text, this cell would match RaftWater as it would every other set.
  EXPECT_FALSE(Matches(RaftWater, grid, 0, 0, 4));
}

TEST(TileAlphabet, MarkAndKeptCharacters) {
  // Each of these marks is also kept on reload, but '?' is kept without being a mark.
  for (const char c : std::string("/!()*")) EXPECT_TRUE(IsMarkChar(c) && KeptOnReload(c));
  EXPECT_FALSE(IsMarkChar('?'));
  EXPECT_TRUE(KeptOnReload('?'));
  EXPECT_FALSE(KeptOnReload('+') || IsMarkChar('0'));
}

}  // namespace
}  // namespace tolvarin
