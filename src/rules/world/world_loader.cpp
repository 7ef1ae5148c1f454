#include "rules/world/world_loader.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "game/game.h"
#include "platform/media/regular_file.h"
#include "rules/sound/music.h"
#include "rules/view/view_origin.h"
#include "rules/world/area_table.h"
#include "rules/world/creature_placement.h"
#include "rules/world/tile_alphabet.h"
#include "state/data_error.h"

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
  std::vector<uint32_t> kept;             // reload: cells that keep their current text, ascending
  std::vector<TileGrid::CellText> texts;  // the signs' cells and texts, for the grid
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

// How a line of the file ends: only CR LF belongs in a map file.
enum class LineEnd { kCrLf, kBareLf, kNone };

// The next line of the file (without its CR LF or LF); false at the end of the file.
bool NextLine(std::string_view file, std::size_t& pos, std::string_view& line, LineEnd& end) {
  if (pos >= file.size()) return false;
  const char* start = file.data() + pos;
  const void* nl = std::memchr(start, '\n', file.size() - pos);
  std::size_t len = nl ? static_cast<const char*>(nl) - start : file.size() - pos;
  pos += len + (nl ? 1 : 0);
  end = LineEnd::kNone;
  if (nl) {
    end = len > 0 && start[len - 1] == '\r' ? LineEnd::kCrLf : LineEnd::kBareLf;
    if (end == LineEnd::kCrLf) --len;
  }
  line = std::string_view(start, len);
  return true;
}

// The lines of a text that does not end in the middle of one unless it ends there.
int CountLines(std::string_view text) {
  const auto ends = std::count(text.begin(), text.end(), '\n');
  return static_cast<int>(ends) + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// The characters of a block that some rule looks at, by bit.
struct BlockKinds {
  uint32_t zeros = 0;   // "0": a random draw each
  uint32_t semis = 0;   // ";": a hole that may join the one above it
  uint32_t braces = 0;  // "{": a plain cell, but a hole for the row below
  uint32_t marks = 0;   // the Marks other than "!"
  // Signs, which shift the cells that follow; characters no cell may hold (the tile
  // set has 128 pictures, code 3 is the fire spread's mark, a CR belongs only at a
  // line end); and "\n", which ends a short row.
  uint32_t stops = 0;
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
  kinds.semis = Bits(Is(v, ';'));
  kinds.braces = Bits(Is(v, '{'));
  kinds.marks =
      Bits(_mm_or_si128(_mm_or_si128(Is(v, '/'), Is(v, '*')), _mm_or_si128(Is(v, '('), Is(v, ')'))));
  // The sign bits pick out codes 128 and above; a line end means a short row.
  kinds.stops = Bits(_mm_or_si128(_mm_or_si128(_mm_or_si128(Is(v, '?'), Is(v, '!')), Is(v, '\n')),
                                  _mm_or_si128(_mm_or_si128(Is(v, '\x03'), Is(v, '\r')), v)));
#else
  for (std::size_t k = 0; k < kBlock; ++k) {
    const char c = block[k];
    const uint32_t bit = 1u << k;
    if (c == '0')
      kinds.zeros |= bit;
    else if (c == ';')
      kinds.semis |= bit;
    else if (c == '{')
      kinds.braces |= bit;
    else if (IsSignChar(c) || c == '\n' || static_cast<unsigned char>(c) >= 128 || c == 3 || c == '\r')
      kinds.stops |= bit;
    else if (IsMarkChar(c))
      kinds.marks |= bit;
  }
#endif
  return kinds;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOLVARIN_ROW_SCAN_AVX2 1
// BlockKinds of a 32-character block.
struct WideKinds {
  uint32_t zeros, semis, braces, marks, stops;
};

__attribute__((target("avx2"), always_inline)) inline __m256i IsWide(__m256i v, char c) {
  return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"), always_inline)) inline WideKinds ClassifyWide(const char* block,
                                                                             unsigned char* out) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
  const __m256i marks = _mm256_or_si256(_mm256_or_si256(IsWide(v, '/'), IsWide(v, '*')),
                                        _mm256_or_si256(IsWide(v, '('), IsWide(v, ')')));
  const __m256i stops =
      _mm256_or_si256(_mm256_or_si256(_mm256_or_si256(IsWide(v, '?'), IsWide(v, '!')), IsWide(v, '\n')),
                      _mm256_or_si256(_mm256_or_si256(IsWide(v, '\x03'), IsWide(v, '\r')), v));
  const auto bits = [](__m256i hits) __attribute__((target("avx2"))) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(hits));
  };
  return {bits(IsWide(v, '0')), bits(IsWide(v, ';')), bits(IsWide(v, '{')), bits(marks), bits(stops)};
}

#endif

// The cells of a row, by column, that some rule looks at.
struct RowBits {
  uint64_t zeros[2] = {0, 0};
  uint64_t semis[2] = {0, 0};
  uint64_t braces[2] = {0, 0};
  uint64_t marks[2] = {0, 0};  // the Marks and the signs, in fact

  static void place(uint64_t (&bits)[2], uint32_t mask, std::size_t x) {
    const uint64_t m = mask;
    if (x < 64) {
      bits[0] |= m << x;
      if (x > 64 - kBlock) bits[1] |= m >> (64 - x);
    } else {
      bits[1] |= m << (x - 64);
    }
  }
  void place(const BlockKinds& kinds, uint32_t cells, std::size_t x) {
    place(zeros, kinds.zeros & cells, x);
    place(semis, kinds.semis & cells, x);
    place(braces, kinds.braces & cells, x);
    place(marks, kinds.marks & cells, x);
  }
};

#ifdef TOLVARIN_ROW_SCAN_AVX2

// A plain row in four wide blocks (the same result as the block scan of parseRow):
// copies the 120 characters of `text` (and 8 more) to `row` and sets their bits;
// false if a stop lies among the 120.
__attribute__((target("avx2"))) bool ScanPlainRowWide(const char* text, unsigned char* row, RowBits& bits) {
  const WideKinds a = ClassifyWide(text, row), b = ClassifyWide(text + 32, row + 32),
                  c = ClassifyWide(text + 64, row + 64), d = ClassifyWide(text + 96, row + 96);
  constexpr uint32_t kLast = (1u << (kCols - 96)) - 1;  // the cells of the last block
  if ((a.stops | b.stops | c.stops | (d.stops & kLast)) != 0) return false;
  const auto join = [](uint64_t(&out)[2], uint32_t a0, uint32_t b0, uint32_t c0, uint32_t d0) {
    out[0] = a0 | static_cast<uint64_t>(b0) << 32;
    out[1] = c0 | static_cast<uint64_t>(d0 & kLast) << 32;
  };
  join(bits.zeros, a.zeros, b.zeros, c.zeros, d.zeros);
  join(bits.semis, a.semis, b.semis, c.semis, d.semis);
  join(bits.braces, a.braces, b.braces, c.braces, d.braces);
  join(bits.marks, a.marks, b.marks, c.marks, d.marks);
  return true;
}

bool HasWideScan() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

// floor(next() * 20) == 0 without the floor and the product: next() is k * 2^-53 for
// a whole k, and 20 k < 2^53 exactly when k < 450359962737050.
bool OneInTwenty(Random& random) {
  constexpr double kBelow = 450359962737050.0 * 0x1.0p-53;
  return random.next() < kBelow;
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
  // ignored: where to say what the files hold past their rows, if anywhere.
  MapParser(const TileGrid& current, ParsedWorld& world, bool firstLoad,
            std::vector<IgnoredText>* ignored = nullptr)
      : current_(current), world_(world), firstLoad_(firstLoad), ignored_(ignored) {}

  void parse(int map, const std::string& path, std::string_view file) {
    map_ = map;
    path_ = &path;
    constexpr auto kRowChars = static_cast<std::size_t>(kCols);
    std::size_t pos = 0;
    std::string_view line;
    for (int y = 0; y < kRows; ++y) {
      unsigned char* row = world_.cells.data() + static_cast<std::size_t>(map_) * kCellsPerMap +
                           static_cast<std::size_t>(y) * kCols;
      // Most rows are 120 characters and CR LF: no need to look for the end.
      if (file.size() - pos > kRowChars + 1) {
        const std::size_t after = pos + kRowChars;
        if (file[after] == '\r' && file[after + 1] == '\n' &&
            parsePlainRow(y, file.substr(pos, kRowChars), row)) {
          pos = after + 2;
          continue;
        }
      }
      LineEnd end = LineEnd::kNone;
      if (!NextLine(file, pos, line, end))
        throw DataError(path, y + 1, "the map file has only " + Count(y, "line") + "; a map needs 90");
      parseRow(y, line, row, false);
      // A file that stops early says so on the next row; an editor's bare line feed
      // or a last line cut short is refused, as nothing says how to read those.
      if (end == LineEnd::kBareLf)
        throw DataError(path, y + 1, "the line ends in a bare line feed; the lines of a map end in CR LF");
      if (end == LineEnd::kNone && y + 1 == kRows)
        throw DataError(path, y + 1, "the last row has no CR LF at its end; the lines of a map end in CR LF");
    }
    if (ignored_ != nullptr && pos < file.size()) {
      const int more = CountLines(file.substr(pos));
      ignored_->push_back({kRows + 1, "the file goes on past its 90 rows: " + Count(more, "more line") +
                                          ", which the game ignores"});
    }
  }

 private:
  // The cells are copied a block at a time; the draws of the "0" cells follow the other
  // rules, as no rule looks at a cell of its own row. Errors come in column order.
  // plainOnly: give up, returning false, at the first sign or bad character (the line
  // may then be longer than the view); nothing but the row's cells has changed then.
  bool parseRow(int y, std::string_view line, unsigned char* row, bool plainOnly) {
    constexpr auto kRowCells = static_cast<std::size_t>(kCols);
    const char* text = line.data();
    RowBits bits;
    std::size_t p = 0;
    std::size_t x = 0;
    while (x < kRowCells) {
      if (p >= line.size()) {
        if (plainOnly) return false;
        applyMarksBefore(bits, x, y, row);
        throw DataError(*path_, y + 1,
                        "the row has only " + Count(static_cast<int>(x), "cell") + "; a row needs 120");
      }
      const std::size_t span = std::min({kBlock, line.size() - p, kRowCells - x});
      // The whole block is stored; what lies past the span is written again later.
      std::memcpy(row + x, text + p, kBlock);
      BlockKinds kinds = Classify(text + p);
      const uint32_t inSpan = (1u << span) - 1;
      const uint32_t stops = kinds.stops & inSpan;
      if (stops == 0) {
        bits.place(kinds, inSpan, x);
        p += span;
        x += span;
        continue;
      }
      if (plainOnly) return false;
      const auto k = static_cast<std::size_t>(std::countr_zero(stops));
      const uint32_t before = (1u << k) - 1;
      bits.place(kinds, before, x);
      const std::size_t cellX = x + k;
      p = skipSign(line, p + k, y, cellX, bits, row);
      RowBits::place(bits.marks, 1, cellX);
      x = cellX + 1;
    }
    if (ignored_ != nullptr && p < line.size())
      ignored_->push_back({y + 1, Count(static_cast<int>(line.size() - p), "character") +
                                      " past the row's 120 cells, which the game ignores"});
    finishRow(bits, y, row);
    return true;
  }

  // A row of 120 characters that is plain if it holds no stop: parsed if so.
  bool parsePlainRow(int y, std::string_view line, unsigned char* row) {
#ifdef TOLVARIN_ROW_SCAN_AVX2
    if (HasWideScan()) {
      RowBits bits;
      if (!ScanPlainRowWide(line.data(), row, bits)) return false;
      finishRow(bits, y, row);
      return true;
    }
#endif
    return parseRow(y, line, row, true);
  }

  void finishRow(RowBits& bits, int y, unsigned char* row) {
    uint64_t keptHoles[2] = {0, 0};
    applyMarks(bits, static_cast<std::size_t>(kCols), y, row, keptHoles);
    // A ";" below a hole joins it as "{"; the rows above are final.
    for (std::size_t w = 0; w < 2; ++w) {
      const uint64_t above = y > 0 ? holesAbove_[w] : 0;
      for (uint64_t joined = bits.semis[w] & above; joined != 0; joined &= joined - 1)
        row[w * 64 + static_cast<std::size_t>(std::countr_zero(joined))] = '{';
      holesAbove_[w] = bits.semis[w] | bits.braces[w] | keptHoles[w];
    }
    // The draws first and the few "6" after: no cell store between draws, so the
    // generator's state can stay in registers.
    Random& random = world_.random;
    for (std::size_t w = 0; w < 2; ++w) {
      uint64_t sixes = 0;
      for (uint64_t zeros = bits.zeros[w]; zeros != 0; zeros &= zeros - 1)
        if (OneInTwenty(random)) sixes |= zeros & (~zeros + 1);  // the lowest zero left
      for (; sixes != 0; sixes &= sixes - 1)
        row[w * 64 + static_cast<std::size_t>(std::countr_zero(sixes))] = '6';
    }
  }

  // The sign at line[p] (column x): keeps its text on a first load and returns the
  // position after its "@". Any other character here is a bad one.
  std::size_t skipSign(std::string_view line, std::size_t p, int y, std::size_t x, RowBits& bits,
                       unsigned char* row) {
    const auto code = static_cast<unsigned char>(line[p]);
    if (!IsSignChar(line[p])) {
      applyMarksBefore(bits, x, y, row);
      throw DataError(*path_, y + 1,
                      "column " + std::to_string(x) + " holds " + Describe(code) +
                          (code == 3 ? ", which is reserved" : ", which no tile has"));
    }
    const void* at = std::memchr(line.data() + p + 1, '@', line.size() - p - 1);
    if (at == nullptr) {
      applyMarksBefore(bits, x, y, row);
      throw DataError(*path_, y + 1,
                      "the sign in column " + std::to_string(x) + " has no closing \"@\" on its line");
    }
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(at) - line.data());
    if (firstLoad_) {
      const auto offset = static_cast<uint32_t>(world_.signPool.size());
      world_.signPool.append(line.data() + p, end - p);  // the sign char and its text
      world_.signs.push_back({cellIndex(row, x), offset, static_cast<uint32_t>(end - p)});
    }
    return end + 1;
  }

  // The Mark and sign cells of the row before column `limit`, in column order; those
  // are taken out of bits. keptHoles: the kept cells of a reload that are holes now.
  void applyMarks(RowBits& bits, std::size_t limit, int y, unsigned char* row, uint64_t (&keptHoles)[2]) {
    for (std::size_t w = 0; w < 2; ++w) {
      uint64_t& marks = bits.marks[w];
      for (; marks != 0; marks &= marks - 1) {
        const std::size_t x = w * 64 + static_cast<std::size_t>(std::countr_zero(marks));
        if (x >= limit) return;
        const char c = static_cast<char>(row[x]);
        if (firstLoad_) {
          if (IsMarkChar(c)) addMark(static_cast<int>(x), y);
        } else if (KeptOnReload(c)) {
          world_.kept.push_back(cellIndex(row, x));
          // It holds whatever the game left in it, which decides for the cell below.
          const int cx = static_cast<int>(x);
          const unsigned char now = current_.first(map_, y, cx);
          if (current_.isSingle(map_, y, cx) && (now == ';' || now == '{'))
            keptHoles[w] |= marks & (~marks + 1);
        }
      }
    }
  }

  // Before an error in column x: the Marks before it count first.
  void applyMarksBefore(RowBits& bits, std::size_t x, int y, unsigned char* row) {
    uint64_t keptHoles[2] = {0, 0};
    applyMarks(bits, x, y, row, keptHoles);
  }

  uint32_t cellIndex(const unsigned char* row, std::size_t x) const {
    return static_cast<uint32_t>(row - world_.cells.data() + static_cast<std::ptrdiff_t>(x));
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
  std::vector<IgnoredText>* ignored_;
  int map_ = 0;
  const std::string* path_ = nullptr;
  uint64_t holesAbove_[2] = {0, 0};  // the row above's cells that are ";" or "{" as this load leaves them
};

void ParseWorld(const Game& game, bool firstLoad, ParsedWorld& world) {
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
    const std::size_t end = begin + kCellsPerMap;
    const auto at = [begin](std::size_t i, int& y, int& x) {
      y = static_cast<int>((i - begin) / kCols);
      x = static_cast<int>((i - begin) % kCols);
    };
    int y = 0, x = 0;
    // The runs between the exceptions may span rows: the map's cells lie in one piece.
    for (std::size_t i = begin;;) {
      std::size_t special = end;
      if (kept != world.kept.end() && *kept < special) special = *kept;
      if (sign != world.signs.end() && sign->cell < special) special = sign->cell;
      if (special > i) {
        at(i, y, x);
        tiles.setChars(map, y, x, world.cells.data() + i, static_cast<int>(special - i));
      }
      if (special == end) break;
      if (kept != world.kept.end() && *kept == special) {
        ++kept;  // keeps what it holds
      } else {
        at(special, y, x);
        tiles.set(map, y, x, std::string_view(world.signPool).substr(sign->offset, sign->length));
        ++sign;
      }
      i = special + 1;
    }
  }
};

// All maps at once: the grid takes the parsed cells over whole (handing its old ones
// back as the next load's scratch), which saves copying them.
void CommitWorld(ParsedWorld& world, TileGrid& tiles) {
  world.texts.clear();
  for (const SignCell& sign : world.signs)
    world.texts.push_back({sign.cell, std::string_view(world.signPool).substr(sign.offset, sign.length)});
  tiles.replaceAll(world.cells, world.kept, world.texts);
}

// One scratch world serves every load: a fresh 1.1 MB of cells each time cost more
// than reading some of the maps, and the world checker and the fuzzer read many files.
ParsedWorld& ScratchWorld() {
  static thread_local ParsedWorld world;
  // The grid hands back its own store, a little shorter: grow it exactly, not double.
  world.cells.reserve(kCellsPerMap * kMapCount + kBlock);
  world.cells.resize(kCellsPerMap * kMapCount + kBlock);
  world.signs.clear();
  world.signPool.clear();
  world.kept.clear();
  world.marks.clear();
  return world;
}

}  // namespace

int ReadMapFile(TileGrid& tiles, int map, const std::string& path, std::vector<IgnoredText>* ignored) {
  // Only this map's rows are read and committed, so what the others hold is unused.
  ParsedWorld& world = ScratchWorld();
  world.random = Random{};
  std::vector<IgnoredText> found;
  MapParser parser(tiles, world, true, ignored != nullptr ? &found : nullptr);
  std::string file;
  parser.parse(map, path, ReadWholeFile(path, file));
  Committer{world}.commit(tiles, map);
  if (ignored != nullptr) *ignored = std::move(found);
  return static_cast<int>(world.marks.size());
}

void LoadWorld(Game& game) {
  const bool firstLoad = !game.Loaded;
  ParsedWorld& world = ScratchWorld();
  ParseWorld(game, firstLoad, world);  // throws before anything has changed

  StopMusic(game);
  if (const AreaRow* area = AreaFor(game.CurMap)) {
    LoadMusic(game, DataFile(game, std::string(area->music)));
    game.TileStyle = area->tileStyle;
  }

  CommitWorld(world, game.Tiles);
  for (int m = 0; m < kMapCount; ++m) {
    game.SwapOP[m] = false;
    game.SwapST[m] = false;
    game.SwapQR[m] = false;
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
