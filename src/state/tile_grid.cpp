#include "state/tile_grid.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tolvarin {

TileGrid::TileGrid()
    : chars_(static_cast<std::size_t>(kMapCount) * kRows * kCols, 0),
      kind_(static_cast<std::size_t>(kMapCount) * kRows * kCols, kEmpty),
      counts_(static_cast<std::size_t>(kMapCount) * 256, 0),
      countsKept_(kMapCount, 1),
      empties_(kMapCount, static_cast<int>(kCellsPerMap)),
      longTexts_(kMapCount) {}

namespace {

// The first entry at or after the cell, in a map's sorted list of long texts.
template <typename It>
It LowerBoundCell(It begin, It end, uint16_t cell) {
  return std::lower_bound(begin, end, cell, [](const auto& e, uint16_t c) { return e.cell < c; });
}

}  // namespace

std::vector<TileGrid::LongText>::iterator TileGrid::findLong(std::size_t i) {
  std::vector<LongText>& texts = longTexts_[i / kCellsPerMap];
  const auto cell = static_cast<uint16_t>(i % kCellsPerMap);
  // A load writes in cell order: the new entry usually belongs at the end.
  if (texts.empty() || texts.back().cell < cell) return texts.end();
  return LowerBoundCell(texts.begin(), texts.end(), cell);
}

std::vector<TileGrid::LongText>::const_iterator TileGrid::findLong(std::size_t i) const {
  const std::vector<LongText>& texts = longTexts_[i / kCellsPerMap];
  return LowerBoundCell(texts.begin(), texts.end(), static_cast<uint16_t>(i % kCellsPerMap));
}

void TileGrid::eraseLong(std::size_t i) {
  longTexts_[i / kCellsPerMap].erase(findLong(i));
}

int TileGrid::count(int map, unsigned char first) const {
  if (!countsKept_[map]) {
    int* counts = &counts_[countIndex(map, 0)];
    std::fill(counts, counts + 256, 0);
    const std::size_t begin = index(map, 0, 0);
    for (std::size_t i = begin; i < begin + kCellsPerMap; ++i)
      if (kind_[i] != kEmpty) ++counts[chars_[i]];
    countsKept_[map] = 1;
  }
  return counts_[countIndex(map, first)];
}

void TileGrid::uncount(std::size_t i) {
  const std::size_t map = i / kCellsPerMap;
  if (countsKept_[map] && kind_[i] != kEmpty) --counts_[map * 256 + chars_[i]];
}

void TileGrid::recount(std::size_t i) {
  const std::size_t map = i / kCellsPerMap;
  if (countsKept_[map] && kind_[i] != kEmpty) ++counts_[map * 256 + chars_[i]];
}

std::string_view TileGrid::text(int map, int y, int x) const {
  const std::size_t i = index(map, y, x);
  switch (kind_[i]) {
    case kSingle:
      return std::string_view(reinterpret_cast<const char*>(&chars_[i]), 1);
    case kLong:
      return findLong(i)->text;
    default:
      return {};
  }
}

void TileGrid::set(int map, int y, int x, std::string_view text) {
  if (text.size() == 1) {
    setChar(map, y, x, text[0]);
    return;
  }
  const std::size_t i = index(map, y, x);
  uncount(i);
  if (text.empty()) {
    if (kind_[i] == kLong) eraseLong(i);
    if (kind_[i] != kEmpty) ++empties_[i / kCellsPerMap];
    kind_[i] = kEmpty;
    chars_[i] = 0;
    return;
  }
  if (kind_[i] == kLong) {
    findLong(i)->text.assign(text);
  } else {
    std::vector<LongText>& texts = longTexts_[i / kCellsPerMap];
    texts.insert(findLong(i), LongText{static_cast<uint16_t>(i % kCellsPerMap), std::string(text)});
    if (kind_[i] == kEmpty) --empties_[i / kCellsPerMap];
  }
  kind_[i] = kLong;
  chars_[i] = static_cast<unsigned char>(text[0]);
  recount(i);
}

void TileGrid::setChar(int map, int y, int x, char c) {
  const std::size_t i = index(map, y, x);
  uncount(i);
  if (kind_[i] == kLong) eraseLong(i);
  if (kind_[i] == kEmpty) --empties_[i / kCellsPerMap];
  kind_[i] = kSingle;
  chars_[i] = static_cast<unsigned char>(c);
  recount(i);
}

void TileGrid::setChars(int map, int y, int x, const unsigned char* chars, int n) {
  const std::size_t i = index(map, y, x);
  uint8_t* kinds = &kind_[i];
  // The map's list holds exactly its long cells: a search of it, not of the kinds,
  // tells whether the run overwrites any.
  std::vector<LongText>& texts = longTexts_[static_cast<std::size_t>(map)];
  const auto first = static_cast<uint16_t>(i % kCellsPerMap);
  const auto from = LowerBoundCell(texts.begin(), texts.end(), first);
  if (from != texts.end() && from->cell < first + n)
    texts.erase(from, LowerBoundCell(from, texts.end(), static_cast<uint16_t>(first + n)));
  countsKept_[static_cast<std::size_t>(map)] = 0;
  if (int& empties = empties_[static_cast<std::size_t>(map)]; empties != 0)
    empties -= static_cast<int>(std::count(kinds, kinds + n, kEmpty));
  std::memcpy(&chars_[i], chars, static_cast<std::size_t>(n));
  std::memset(kinds, kSingle, static_cast<std::size_t>(n));
}

void TileGrid::replaceAll(std::vector<unsigned char>& chars, const std::vector<uint32_t>& kept,
                          const std::vector<CellText>& texts) {
  // A swap, not a copy: the loader's buffer is as large as the grid, and the old
  // characters serve it as scratch for the next load.
  if (chars.size() < chars_.size()) chars.resize(chars_.size());
  chars_.swap(chars);
  auto keep = kept.begin();
  auto text = texts.begin();
  for (std::size_t map = 0; map < static_cast<std::size_t>(kMapCount); ++map) {
    const std::size_t begin = map * kCellsPerMap;
    const std::size_t end = begin + kCellsPerMap;
    // One pass over the map's old long texts and both lists, in cell order; the new
    // list reuses the old one's strings where a cell stays long.
    std::vector<LongText>& old = longTexts_[map];
    auto from = old.begin();
    mergedLongs_.clear();
    // With no empty cell, only the long cells are not single: those that go are made
    // single one by one, and the other kinds need no write.
    const bool anyEmpty = empties_[map] != 0;
    int emptiesLeft = 0;
    std::size_t run = begin;  // the first cell not yet given its kind
    for (;;) {
      const bool isKept = keep != kept.end() && *keep < end && (text == texts.end() || *keep < text->cell);
      const bool isText = !isKept && text != texts.end() && text->cell < end;
      if (!isKept && !isText) break;
      const std::size_t i = isKept ? *keep : text->cell;
      if (anyEmpty) std::memset(&kind_[run], kSingle, i - run);
      run = i + 1;
      const auto cell = static_cast<uint16_t>(i - begin);
      for (; from != old.end() && from->cell < cell; ++from) kind_[begin + from->cell] = kSingle;
      const bool wasLong = from != old.end() && from->cell == cell;
      if (isKept) {
        chars_[i] = chars[i];
        if (kind_[i] == kEmpty) ++emptiesLeft;
        if (wasLong) mergedLongs_.push_back(std::move(*from++));
        ++keep;
        continue;
      }
      const std::string_view t = text->text;
      chars_[i] = static_cast<unsigned char>(t[0]);
      if (t.size() == 1) {
        kind_[i] = kSingle;
        if (wasLong) ++from;
      } else {
        kind_[i] = kLong;
        if (wasLong) {
          mergedLongs_.push_back(std::move(*from++));
          mergedLongs_.back().text.assign(t);
        } else {
          mergedLongs_.push_back(LongText{cell, std::string(t)});
        }
      }
      ++text;
    }
    if (anyEmpty) std::memset(&kind_[run], kSingle, end - run);
    for (; from != old.end(); ++from) kind_[begin + from->cell] = kSingle;
    // Moved back rather than swapped, so that each map keeps a list of its own size.
    old.clear();
    old.insert(old.end(), std::make_move_iterator(mergedLongs_.begin()),
               std::make_move_iterator(mergedLongs_.end()));
    empties_[map] = emptiesLeft;
    countsKept_[map] = 0;
  }
  mergedLongs_.clear();
}

std::vector<TileGrid::LongCell> TileGrid::longCells(int map) const {
  std::vector<LongCell> out;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x)
      if (!isSingle(map, y, x)) out.push_back({x, y, std::string(text(map, y, x))});
  return out;
}

std::size_t TileGrid::memoryBytes() const {
  std::size_t bytes =
      chars_.capacity() + kind_.capacity() + counts_.capacity() * sizeof(int) + countsKept_.capacity();
  bytes += mergedLongs_.capacity() * sizeof(LongText);
  for (const std::vector<LongText>& texts : longTexts_) {
    bytes += texts.capacity() * sizeof(LongText);
    for (const LongText& t : texts)
      bytes += t.text.capacity() > 15 ? t.text.capacity() : 0;  // beyond the short-text buffer
  }
  return bytes;
}

}  // namespace tolvarin
