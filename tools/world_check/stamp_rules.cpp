// No stamps: the same little shape (an island, a pond, a flower bed) put down again
// and again reads as a pattern, not as a place. A window of 9 x 9 cells with three
// kinds or more in it that stands more than three times apart, turned or not, is a
// stamp. Every window is hashed in a way no quarter turn changes, and only windows
// of one hash are compared cell by cell.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

constexpr int kSide = kStampSide;
constexpr int kWindowCols = kCols - kSide + 1;
constexpr int kWindowRows = kRows - kSide + 1;
constexpr int kWindowCells = kSide * kSide;

// A cell's kind: its first character, with "6" as "0" (the loader turns some "0"
// into "6" by chance, so the two are one floor).
using Kinds = std::vector<unsigned char>;  // kRows * kCols, row by row

Kinds KindsOf(const WorldView& world, int map) {
  Kinds kinds(static_cast<std::size_t>(kRows) * kCols);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kCols; ++x) {
      const std::string_view text = world.tiles.text(map, y, x);
      const auto c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      kinds[static_cast<std::size_t>(y) * kCols + static_cast<std::size_t>(x)] = c == '6' ? '0' : c;
    }
  return kinds;
}

unsigned char KindAt(const Kinds& kinds, int x, int y) {
  return kinds[static_cast<std::size_t>(y) * kCols + static_cast<std::size_t>(x)];
}

// The cell (row i, column j) of a window seen after `turns` quarter turns.
CellPos Turned(int i, int j, int turns) {
  for (int t = 0; t < turns; ++t) {
    const int ni = j, nj = kSide - 1 - i;
    i = ni;
    j = nj;
  }
  return {j, i};
}

// The cells that quarter turns carry into one another share an orbit: a hash that
// adds up the cells by orbit is the same for all four turns of a window.
struct Orbits {
  std::array<uint64_t, kWindowCells> weight{};
  Orbits() {
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j) {
        int orbit = kWindowCells;
        for (int t = 0; t < 4; ++t) {
          const CellPos p = Turned(i, j, t);
          orbit = std::min(orbit, p.y * kSide + p.x);
        }
        weight[static_cast<std::size_t>(i * kSide + j)] = static_cast<uint64_t>(orbit);
      }
  }
};

uint64_t Mix(uint64_t v) {  // splitmix64's finaliser
  v += 0x9E3779B97F4A7C15ULL;
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ULL;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBULL;
  return v ^ (v >> 31);
}

// The window's kinds in the turn that reads first, so that every turn of a shape
// gives the same text.
std::string Canonical(const Kinds& kinds, int x0, int y0) {
  std::string best;
  std::string turned(kWindowCells, '\0');
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j) {
        const CellPos p = Turned(i, j, t);
        turned[static_cast<std::size_t>(p.y * kSide + p.x)] =
            static_cast<char>(KindAt(kinds, x0 + j, y0 + i));
      }
    if (t == 0 || turned < best) best = turned;
  }
  return best;
}

bool Overlap(const CellPos& a, const CellPos& b) {
  return std::abs(a.x - b.x) < kSide && std::abs(a.y - b.y) < kSide;
}

}  // namespace

std::vector<Stamp> FindStamps(const WorldView& world, int map) {
  static const Orbits orbits;
  const Kinds kinds = KindsOf(world, map);

  // Windows by their turn-blind hash, in reading order; a plain window (fewer than
  // three kinds) is no shape of its own.
  std::unordered_map<uint64_t, std::vector<CellPos>> byHash;
  for (int y0 = 0; y0 < kWindowRows; ++y0)
    for (int x0 = 0; x0 < kWindowCols; ++x0) {
      std::array<uint64_t, 4> present{};
      uint64_t hash = 0;
      for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
          const unsigned char k = KindAt(kinds, x0 + j, y0 + i);
          present[k >> 6] |= uint64_t{1} << (k & 63);
          hash += Mix(orbits.weight[static_cast<std::size_t>(i * kSide + j)] * 256 + k);
        }
      int count = 0;
      for (const uint64_t bits : present) count += __builtin_popcountll(bits);
      if (count >= kStampMinKinds) byHash[hash].push_back({x0, y0});
    }

  // Shapes cell by cell, and their copies that do not overlap, taken in reading order.
  std::vector<Stamp> found;
  for (const auto& [hash, windows] : byHash) {
    if (windows.size() <= static_cast<std::size_t>(kMaxStampCopies)) continue;
    std::map<std::string, std::vector<CellPos>> shapes;
    for (const CellPos& w : windows) shapes[Canonical(kinds, w.x, w.y)].push_back(w);
    for (const auto& [shape, copies] : shapes) {
      Stamp stamp;
      for (const CellPos& w : copies)
        if (std::none_of(stamp.copies.begin(), stamp.copies.end(),
                         [&](const CellPos& kept) { return Overlap(kept, w); }))
          stamp.copies.push_back(w);
      if (stamp.copies.size() > static_cast<std::size_t>(kMaxStampCopies)) found.push_back(std::move(stamp));
    }
  }
  // One repeated thing larger than a window shows as several shapes, each window of
  // it: a shape whose every copy lies on a copy of one found before is the same thing.
  auto reading = [](const Stamp& a, const Stamp& b) {
    const CellPos &p = a.copies.front(), &q = b.copies.front();
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  };
  std::sort(found.begin(), found.end(), reading);
  std::vector<Stamp> stamps;
  for (std::size_t n = 0; n < found.size(); ++n) {
    const bool known = std::all_of(found[n].copies.begin(), found[n].copies.end(), [&](const CellPos& c) {
      return std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n),
                         [&](const Stamp& before) {
                           return std::any_of(before.copies.begin(), before.copies.end(),
                                              [&](const CellPos& b) { return Overlap(b, c); });
                         });
    });
    if (!known) stamps.push_back(found[n]);
  }
  return stamps;
}

}  // namespace tolvarin::worldcheck
