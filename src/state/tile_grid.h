#pragma once
// The world's cells: 105 maps of 90 rows by 120 columns, each a short 8-bit text.
// Nearly every cell holds one character, so the grid stores one byte per cell and
// keeps the rare longer texts (signs, pickups, "2A".."2C") in a side table: per map,
// a list sorted by cell, which a load fills in order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

inline constexpr int kMapCount = 105;
inline constexpr int kRows = 90;
inline constexpr int kCols = 120;

class TileGrid {
 public:
  TileGrid();

  static bool inside(int x, int y) { return x >= 0 && x < kCols && y >= 0 && y < kRows; }
  static bool validMap(int m) { return m >= 0 && m < kMapCount; }

  std::string_view text(int map, int y, int x) const;
  // The tile kind: the first character's code, 0 for an empty text.
  unsigned char first(int map, int y, int x) const { return chars_[index(map, y, x)]; }
  bool isEmpty(int map, int y, int x) const { return kind_[index(map, y, x)] == kEmpty; }
  bool isSingle(int map, int y, int x) const { return kind_[index(map, y, x)] == kSingle; }

  void set(int map, int y, int x, std::string_view text);
  void setChar(int map, int y, int x, char c);
  // n one-character cells from row y, column x on, in one go (the world loader); they
  // may run on into the map's following rows.
  void setChars(int map, int y, int x, const unsigned char* chars, int n);
  // Every cell of every map at once (the world loader): the grid takes over `chars`,
  // one character per cell, map by map (it may run on past the last map), and hands
  // back its old characters in it. The cells of `kept` keep what they hold, those of
  // `texts` get their text, and every other cell becomes its one character. Both
  // lists ascend by cell index and share no cell.
  struct CellText {
    uint32_t cell;          // index over all maps: (map * kRows + y) * kCols + x
    std::string_view text;  // not empty
  };
  void replaceAll(std::vector<unsigned char>& chars, const std::vector<uint32_t>& kept,
                  const std::vector<CellText>& texts);

  // Every cell whose text is not exactly one character, for a map, as (x, y, text) sorted by row then column.
  struct LongCell {
    int x, y;
    std::string text;
  };
  std::vector<LongCell> longCells(int map) const;

  // How many cells of a map have this first character (signs and pickups count
  // under theirs); lets the timed rules skip a map that holds none of their cells.
  // Single changes keep the counts up to date; after a bulk write (a load) a map's
  // counts are made again on first asking, so loading costs nothing.
  int count(int map, unsigned char first) const;

  std::size_t memoryBytes() const;

 private:
  enum : uint8_t { kSingle = 0, kLong = 1, kEmpty = 2 };
  static std::size_t index(int map, int y, int x) {
    return (static_cast<std::size_t>(map) * kRows + static_cast<std::size_t>(y)) * kCols +
           static_cast<std::size_t>(x);
  }
  static std::size_t countIndex(int map, unsigned char first) {
    return static_cast<std::size_t>(map) * 256 + first;
  }
  // The cell at i stops or starts counting under its present first character.
  void uncount(std::size_t i);
  void recount(std::size_t i);

  struct LongText {
    uint16_t cell;  // y * kCols + x
    std::string text;
  };
  static constexpr std::size_t kCellsPerMap = static_cast<std::size_t>(kRows) * kCols;
  // The map's entry for cell i, or where it would go.
  std::vector<LongText>::iterator findLong(std::size_t i);
  std::vector<LongText>::const_iterator findLong(std::size_t i) const;
  void eraseLong(std::size_t i);

  std::vector<unsigned char> chars_;
  std::vector<uint8_t> kind_;
  mutable std::vector<int> counts_;
  mutable std::vector<uint8_t> countsKept_;       // per map: counts_ agree with the cells
  std::vector<int> empties_;                      // per map: how many cells are empty
  std::vector<std::vector<LongText>> longTexts_;  // per map
  std::vector<LongText> mergedLongs_;             // replaceAll's scratch
};

}  // namespace tolvarin
