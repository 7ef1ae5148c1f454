#include "world/world_loader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "display/view_origin.h"
#include "platform/media/regular_file.h"
#include "shell/game.h"
#include "sound/music.h"
#include "world/area_table.h"
#include "world/creature_placement.h"
#include "world/data_error.h"
#include "world/tile_alphabet.h"

namespace tolvarin {
namespace {

constexpr std::size_t kCellsPerMap = static_cast<std::size_t>(kRows) * kCols;

// A sign or pickup cell of the first load: its whole text lies in the pool.
struct SignCell {
  uint32_t cell;  // index into the world's cells
  uint32_t offset;
  uint32_t length;
};

// The whole world as read from the files, before any of it reaches the game.
struct ParsedWorld {
  std::vector<unsigned char> cells;  // one character per cell, map by map, then kBlock of slack
  std::vector<SignCell> signs;       // first load: cells with their full texts
  std::string signPool;
  std::vector<uint32_t> kept;  // reload: cells that keep their current text, ascending
  std::vector<WorldPos> marks;
  Random random;  // the generator after this load's draws
};

// A full map is about 11 KB; its longest signs cannot make it this large.
constexpr std::size_t kMaxMapFileBytes = 1024 * 1024;

// The row scan reads and writes whole blocks of this many characters, so the file
// and the cells carry this much slack past their ends.
constexpr std::size_t kBlock = 16;

// The file's bytes, followed in `out` by kBlock bytes of slack.
std::string_view ReadWholeFile(const std::string& path, std::string& out) {
  if (const std::string problem = ReadRegularFile(path, kMaxMapFileBytes, out); !problem.empty())
    throw DataError(path, 0, "the map file " + problem);
  const std::size_t size = out.size();
  out.resize(size + kBlock);
  return std::string_view(out.data(), size);
}

// The next line of the file (without CR LF or LF); false at the end of the file.
bool NextLine(std::string_view file, std::size_t& pos, std::string_view& line) {
  if (pos >= file.size()) return false;
  const char* start = file.data() + pos;
  const void* nl = std::memchr(start, '\n', file.size() - pos);
  std::size_t len = nl ? static_cast<const char*>(nl) - start : file.size() - pos;
  pos += len + (nl ? 1 : 0);
  if (len > 0 && start[len - 1] == '\r') --len;
  line = std::string_view(start, len);
  return true;
}

// What the scan must do with a file character.
enum : uint8_t { kPlainChar, kBadChar, kRuleChar };
constexpr std::array<uint8_t, 256> kCharKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (int c = 128; c < 256; ++c) kinds[c] = kBadChar;  // the tile set has 128 pictures
  kinds[3] = kBadChar;                                  // reserved for the fire spread
  kinds['\r'] = kBadChar;
  for (const char c : std::string_view("?!/()*;0")) kinds[static_cast<unsigned char>(c)] = kRuleChar;
  return kinds;
}();

// The characters of a block that are not plain cells (kCharKinds), by bit.
struct BlockKinds {
  uint32_t zeros = 0;  // "0": a random draw each
  uint32_t rules = 0;  // ";" and the Marks other than "!": one cell each
  uint32_t stops = 0;  // signs, which shift the cells that follow, and bad characters

  uint32_t all() const { return zeros | rules | stops; }
};

#ifdef __SSE2__
inline __m128i Is(__m128i v, char c) {
  return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}
inline uint32_t Bits(__m128i hits) {
  return static_cast<uint32_t>(_mm_movemask_epi8(hits));
}
#endif

inline BlockKinds Classify(const char* block) {
  BlockKinds kinds;
#ifdef __SSE2__
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  kinds.zeros = Bits(Is(v, '0'));
  kinds.rules = Bits(_mm_or_si128(_mm_or_si128(Is(v, ';'), Is(v, '/')),
                                  _mm_or_si128(_mm_or_si128(Is(v, '('), Is(v, ')')), Is(v, '*'))));
  // The sign bits pick out codes 128 and above.
  kinds.stops = Bits(_mm_or_si128(_mm_or_si128(Is(v, '?'), Is(v, '!')),
                                  _mm_or_si128(_mm_or_si128(Is(v, '\x03'), Is(v, '\r')), v)));
#else
  for (std::size_t k = 0; k < kBlock; ++k) {
    const char c = block[k];
    const uint32_t bit = 1u << k;
    if (c == '0')
      kinds.zeros |= bit;
    else if (IsSignChar(c) || kCharKinds[static_cast<unsigned char>(c)] == kBadChar)
      kinds.stops |= bit;
    else if (kCharKinds[static_cast<unsigned char>(c)] == kRuleChar)
      kinds.rules |= bit;
  }
#endif
  return kinds;
}

// floor(next() * 20) == 0, without the floor: next() is a multiple of 2^-53 below 1,
// so next() * 20 is either at least 1 or, rounded, still at most 1 - 2^-51.
bool OneInTwenty(Random& random) {
  return random.next() * 20 < 1.0;
}

std::string Count(int n, const char* thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string Describe(unsigned char c) {
  return "code " + std::to_string(c);
}

class MapParser {
 public:
  // current: the world as it stands, which a reload consults; unused on a first load.
  MapParser(const TileGrid& current, ParsedWorld& world, bool firstLoad)
      : current_(current), world_(world), firstLoad_(firstLoad) {}

  void parse(int map, const std::string& path, std::string_view file) {
    map_ = map;
    path_ = &path;
    std::size_t pos = 0;
    std::string_view line;
    for (int y = 0; y < kRows; ++y) {
      if (!NextLine(file, pos, line))
        throw DataError(path, y + 1, "the map file has only " + Count(y, "line") + "; a map needs 90");
      parseRow(y, line);
    }
  }

 private:
  void parseRow(int y, std::string_view line) {
    const std::size_t rowStart =
        static_cast<std::size_t>(map_) * kCellsPerMap + static_cast<std::size_t>(y) * kCols;
    unsigned char* row = world_.cells.data() + rowStart;
    if (!parseRowWithoutSigns(y, line, row)) parseRowWithSigns(y, line, row);
  }

  // Most rows: 120 cells, one character each, without signs or bad characters. Their
  // cells are the line's first 120 characters, and the draws of the "0" cells can
  // follow the other rules, as no rule looks at a cell of its own row.
  // False, having changed nothing but the row's cells, for any other row.
  bool parseRowWithoutSigns(int y, std::string_view line, unsigned char* row) {
    constexpr std::size_t kBlocks = (kCols + kBlock - 1) / kBlock;
    if (line.size() < static_cast<std::size_t>(kCols)) return false;
    uint64_t zeros[2] = {0, 0}, rules[2] = {0, 0};
    for (std::size_t b = 0; b < kBlocks; ++b) {
      std::memcpy(row + b * kBlock, line.data() + b * kBlock, kBlock);
      BlockKinds kinds = Classify(line.data() + b * kBlock);
      if (b == kBlocks - 1) {  // only part of the last block is in the row
        const uint32_t inRow = (1u << (kCols - b * kBlock)) - 1;
        kinds.zeros &= inRow;
        kinds.rules &= inRow;
        kinds.stops &= inRow;
      }
      if (kinds.stops != 0) return false;
      const unsigned shift = (b * kBlock) % 64;
      zeros[b * kBlock / 64] |= static_cast<uint64_t>(kinds.zeros) << shift;
      rules[b * kBlock / 64] |= static_cast<uint64_t>(kinds.rules) << shift;
    }
    for (std::size_t w = 0; w < 2; ++w)
      for (uint64_t bits = rules[w]; bits != 0; bits &= bits - 1) {
        const std::size_t x = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        parseRuleCell(line, x, y, static_cast<int>(x), row);
      }
    for (std::size_t w = 0; w < 2; ++w)
      for (uint64_t bits = zeros[w]; bits != 0; bits &= bits - 1) {
        const std::size_t x = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        row[x] = OneInTwenty(world_.random) ? '6' : '0';
      }
    return true;
  }

  // Plain cells are copied a block at a time; only the others are looked at one by one.
  void parseRowWithSigns(int y, std::string_view line, unsigned char* row) {
    const char* text = line.data();
    std::size_t p = 0;
    std::size_t x = 0;
    constexpr auto kRowCells = static_cast<std::size_t>(kCols);
    while (x < kRowCells) {
      if (p >= line.size())
        throw DataError(*path_, y + 1,
                        "the row has only " + Count(static_cast<int>(x), "cell") + "; a row needs 120");
      const std::size_t span = std::min({kBlock, line.size() - p, kRowCells - x});
      // The whole block is stored; what lies past the span is written again later.
      std::memcpy(row + x, text + p, kBlock);
      uint32_t special = Classify(text + p).all() & ((1u << span) - 1);
      std::size_t next = p + span;
      std::size_t nextX = x + span;
      while (special != 0) {
        const auto k = static_cast<std::size_t>(std::countr_zero(special));
        special &= special - 1;
        const std::size_t cellX = x + k;
        if (text[p + k] == '0') {  // the most common by far
          row[cellX] = OneInTwenty(world_.random) ? '6' : '0';
          continue;
        }
        const std::size_t after = parseRuleCell(line, p + k, y, static_cast<int>(cellX), row);
        if (after != p + k + 1) {  // a sign: its text holds no cells, so the block ends here
          next = after;
          nextX = cellX + 1;
          break;
        }
      }
      p = next;
      x = nextX;
    }
  }

  // A cell some load rule looks at; returns the position of the next cell in the line.
  std::size_t parseRuleCell(std::string_view line, std::size_t p, int y, int x, unsigned char* row) {
    const char c = line[p];
    const auto code = static_cast<unsigned char>(c);
    if (kCharKinds[code] == kBadChar)
      throw DataError(*path_, y + 1,
                      "column " + std::to_string(x) + " holds " + Describe(code) +
                          (code == 3 ? ", which is reserved" : ", which no tile has"));
    const auto cell = static_cast<uint32_t>(row - world_.cells.data() + x);
    std::size_t next = p + 1;
    if (IsSignChar(c)) {
      const void* at = std::memchr(line.data() + next, '@', line.size() - next);
      if (at == nullptr)
        throw DataError(*path_, y + 1,
                        "the sign in column " + std::to_string(x) + " has no closing \"@\" on its line");
      const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(at) - line.data());
      if (firstLoad_) {
        const auto offset = static_cast<uint32_t>(world_.signPool.size());
        world_.signPool.append(line.data() + p, end - p);  // the sign char and its text
        world_.signs.push_back({cell, offset, static_cast<uint32_t>(end - p)});
      }
      next = end + 1;
    }

    if (firstLoad_) {
      if (IsMarkChar(c)) addMark(x, y);
    } else if (KeptOnReload(c)) {
      world_.kept.push_back(cell);
    }

    if (c == ';' && y > 0 && holeAbove(row, y, x)) row[x] = '{';
    return next;
  }

  // Whether the cell above, as this load leaves it, is ";" or "{".
  bool holeAbove(const unsigned char* row, int y, int x) const {
    const unsigned char above = row[x - kCols];
    // A kept cell above holds whatever the game left in it.
    if (!firstLoad_ && KeptOnReload(static_cast<char>(above))) {
      const std::string_view now = current_.text(map_, y - 1, x);
      return IsCell(now, ';') || IsCell(now, '{');
    }
    return above == ';' || above == '{';
  }

  void addMark(int x, int y) {
    if (world_.marks.size() >= static_cast<std::size_t>(kMaxMarks))
      throw DataError(
          *path_, y + 1,
          "more than " + std::to_string(kMaxMarks) + " Mark cells (\"/\", \"!\", \"(\", \")\", \"*\")");
    world_.marks.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(map_)});
  }

  const TileGrid& current_;
  ParsedWorld& world_;
  bool firstLoad_;
  int map_ = 0;
  const std::string* path_ = nullptr;
};

void ParseWorld(const Game& game, bool firstLoad, ParsedWorld& world) {
  world.cells.resize(kCellsPerMap * kMapCount + kBlock);
  world.random = game.random;
  MapParser parser(game.Tiles, world, firstLoad);
  std::string file;
  file.reserve(1 << 15);
  for (int m = 0; m < kMapCount; ++m) {
    const std::string path = DataFile(game, MapFileName(m));
    parser.parse(m, path, ReadWholeFile(path, file));
  }
}

// Writes one map's cells; kept and sign cells are the exceptions to "cell = its
// character", and both lists ascend, so one pass serves all maps in order.
struct Committer {
  const ParsedWorld& world;
  std::vector<uint32_t>::const_iterator kept = world.kept.begin();
  std::vector<SignCell>::const_iterator sign = world.signs.begin();

  void commit(TileGrid& tiles, int map) {
    const std::size_t begin = static_cast<std::size_t>(map) * kCellsPerMap;
    for (int y = 0; y < kRows; ++y) {
      const std::size_t rowStart = begin + static_cast<std::size_t>(y) * kCols;
      const std::size_t rowEnd = rowStart + kCols;
      std::size_t i = rowStart;
      for (;;) {
        std::size_t special = rowEnd;
        if (kept != world.kept.end() && *kept < rowEnd) special = *kept;
        if (sign != world.signs.end() && sign->cell < special) special = sign->cell;
        if (special > i)
          tiles.setChars(map, y, static_cast<int>(i - rowStart), world.cells.data() + i,
                         static_cast<int>(special - i));
        if (special == rowEnd) break;
        if (kept != world.kept.end() && *kept == special) {
          ++kept;  // keeps what it holds
        } else {
          tiles.set(map, y, static_cast<int>(special - rowStart),
                    std::string_view(world.signPool).substr(sign->offset, sign->length));
          ++sign;
        }
        i = special + 1;
      }
    }
  }
};

}  // namespace

int ReadMapFile(TileGrid& tiles, int map, const std::string& path) {
  // One scratch world serves every call: the world checker and the fuzzer read many
  // files one at a time, and a fresh 1.1 MB buffer each time dominated their cost.
  // Only this map's rows are read and committed, so what the others hold is unused.
  static thread_local ParsedWorld world;
  world.cells.resize(kCellsPerMap * kMapCount + kBlock);
  world.signs.clear();
  world.signPool.clear();
  world.kept.clear();
  world.marks.clear();
  world.random = Random{};
  MapParser parser(tiles, world, true);
  std::string file;
  parser.parse(map, path, ReadWholeFile(path, file));
  Committer{world}.commit(tiles, map);
  return static_cast<int>(world.marks.size());
}

void LoadWorld(Game& game) {
  const bool firstLoad = !game.Loaded;
  ParsedWorld world;
  ParseWorld(game, firstLoad, world);  // throws before anything has changed

  StopMusic(game);
  if (const AreaRow* area = AreaFor(game.CurMap)) {
    LoadMusic(game, DataFile(game, std::string(area->music)));
    game.TileStyle = area->tileStyle;
  }

  Committer committer{world};
  for (int m = 0; m < kMapCount; ++m) {
    game.SwapOP[m] = false;
    game.SwapST[m] = false;
    game.SwapQR[m] = false;
    committer.commit(game.Tiles, m);
    PlaceCreatures(game, m);
  }
  game.random = world.random;

  if (firstLoad) {
    std::copy(world.marks.begin(), world.marks.end(), game.Marks.begin());
    game.MarkCount = static_cast<int16_t>(world.marks.size());
  }

  SetMusicRepeats(game, -1);
  PlayMusic(game);
  RecalibrateLargeTile(game);
}

}  // namespace tolvarin
