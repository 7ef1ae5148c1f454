#pragma once
// The tile alphabet: the character sets that the rules test cells against, each
// with its kind of test, so that every rule and every map file agree on them.
//
// Three kinds of test:
//   first character  the cell's first character is in the set;
//   whole text       the cell's whole text occurs in the set as a run of characters,
//                    so "2A" matches no set;
//   equality         the whole text equals one character (a sign "?..." is not "?").
// An empty text matches every set, whatever the kind of test.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/direction.h"
#include "state/tile_grid.h"

namespace tolvarin {

class TileSet {
 public:
  enum class Test : uint8_t { First, Whole };

  constexpr TileSet(std::string_view chars, Test test) : chars_(chars), test_(test) {
    for (const char ch : chars) {
      const auto c = static_cast<unsigned char>(ch);
      bits_[c >> 6] |= uint64_t{1} << (c & 63);
    }
  }

  std::string_view chars() const { return chars_; }
  Test test() const { return test_; }
  bool contains(char ch) const {
    const auto c = static_cast<unsigned char>(ch);
    return (bits_[c >> 6] >> (c & 63)) & 1;
  }

 private:
  std::string_view chars_;
  Test test_;
  std::array<uint64_t, 4> bits_{};
};

// Cells entered (first character), by the direction of the step.
inline constexpr TileSet EntryLeft{"1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`", TileSet::Test::First};
inline constexpr TileSet EntryUp{"1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`", TileSet::Test::First};
inline constexpr TileSet EntryRight{"1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`", TileSet::Test::First};
inline constexpr TileSet EntryDown{"123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`", TileSet::Test::First};
// Cells left (whole text), by direction.
inline constexpr TileSet ExitLeft{"BEHIKLMbehiklm", TileSet::Test::Whole};
inline constexpr TileSet ExitUp{"AEFGKLNaefgkln", TileSet::Test::Whole};
inline constexpr TileSet ExitRight{"DFHJKMNdfhjkmn", TileSet::Test::Whole};
inline constexpr TileSet ExitDown{"CGIJLMNcgijlmn", TileSet::Test::Whole};

inline constexpr TileSet RaftWater{"2vwxy", TileSet::Test::First};
inline constexpr TileSet Holes{";{|}", TileSet::Test::Whole};
// The rightward entry set plus ";".
inline constexpr TileSet CreatureBlocking{"1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`;", TileSet::Test::First};
inline constexpr TileSet WaveStopping{"1`,(*)+PRTY^", TileSet::Test::Whole};
inline constexpr TileSet Fireproof{"2;ZzOQSUVWopqrstu ?!/;{|", TileSet::Test::First};
// Ends with the gear-taking cell, code 18.
inline constexpr TileSet FreezeProtected{"?!/OQSUVWopqrstu ABCDEFGHIJKLMNabcdefghijklmn\"#:9;35{\x12",
                                         TileSet::Test::First};
inline constexpr TileSet Flammable{"06794ABCDEFGHIJKLMNOQS=abcdefghijklmn#\",.-", TileSet::Test::Whole};
// Floors a used-up cell must not copy; tested one character at a time.
inline constexpr TileSet FillerAvoid{"1235<>ABCDEFGHIJKLMNabcdefghijklmnUVWXYopqrstuvwxy*()+-\"#!?,/",
                                     TileSet::Test::Whole};

const TileSet& EntrySet(Direction dir);
const TileSet& ExitSet(Direction dir);

inline bool FirstIn(const TileSet& set, std::string_view text) {
  return text.empty() || set.contains(text[0]);
}

inline bool WholeIn(const TileSet& set, std::string_view text) {
  if (text.size() <= 1) return text.empty() || set.contains(text[0]);
  return set.chars().find(text) != std::string_view::npos;
}

// The test the set is meant for.
inline bool Matches(const TileSet& set, std::string_view text) {
  return set.test() == TileSet::Test::First ? FirstIn(set, text) : WholeIn(set, text);
}

// The same tests on a cell of the grid; single-character cells need no side-table lookup.
inline bool FirstIn(const TileSet& set, const TileGrid& grid, int map, int y, int x) {
  return grid.isEmpty(map, y, x) || set.contains(static_cast<char>(grid.first(map, y, x)));
}
inline bool WholeIn(const TileSet& set, const TileGrid& grid, int map, int y, int x) {
  if (grid.isSingle(map, y, x)) return set.contains(static_cast<char>(grid.first(map, y, x)));
  return WholeIn(set, grid.text(map, y, x));
}
inline bool Matches(const TileSet& set, const TileGrid& grid, int map, int y, int x) {
  return set.test() == TileSet::Test::First ? FirstIn(set, grid, map, y, x) : WholeIn(set, grid, map, y, x);
}

// Equality: the whole text is exactly this one character.
inline bool IsCell(std::string_view text, char c) {
  return text.size() == 1 && text[0] == c;
}

// Map-file characters whose cells become Marks: "/", "!", "(", ")", "*".
inline bool IsMarkChar(char c) {
  return c == '/' || c == '!' || c == '(' || c == ')' || c == '*';
}
// A sign ("?") or pickup ("!") cell, followed in the map file by its text and "@".
inline bool IsSignChar(char c) {
  return c == '?' || c == '!';
}
// Map-file characters whose cells keep their current text when the world is reloaded.
inline bool KeptOnReload(char c) {
  return IsMarkChar(c) || c == '?';
}

// Cells that act when the player arrives on them, tested by equality.
inline constexpr char kFire = '^';
inline constexpr char kWarpDoor = ' ';
inline constexpr char kStairsUp = '<';
inline constexpr char kStairsDown = '>';
inline constexpr std::string_view kTeleporters = "opq";
inline constexpr std::string_view kSwitches = "UVW";
// Crumbling ground, one stage after another; the last stage falls into water.
inline constexpr std::string_view kCrumbleStages = "]\\[";
// Cells that turn, reverse or are changed by a passing wave.
inline constexpr char kWaveReverser = '_';
inline constexpr char kWaveTurner = '@';
inline constexpr char kShockable = '`';
inline constexpr char kFrozen = 'Z';

// Control codes with a meaning.
inline constexpr char kFireMark = '\x03';  // reserved: the fire spread's temporary mark
inline constexpr char kGearTaker = '\x12';
inline constexpr char kEventCell = '\x13';
inline constexpr char kExplosive = '\x14';
inline constexpr char kSteppingTileA = '\x17';  // sinks to "2A"
inline constexpr char kSteppingTileC = '\x18';  // sinks to "2C"
inline constexpr char kSteppingTileB = '\x19';  // sinks to "2B"
inline constexpr char kDownPusher = '\x1B';
inline constexpr char kPusherLeft = '\x1C';
inline constexpr char kPusherUp = '\x1D';
inline constexpr char kPusherRight = '\x1E';
inline constexpr char kPusherDown = '\x1F';

}  // namespace tolvarin
