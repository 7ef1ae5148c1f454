// make_starter_world DIR [SOURCE_DIR]: fills the maps that the data folder does not
// have yet with plain, walkable open country, so that the game starts from a partial
// world. With SOURCE_DIR (the committed maps, already copied into DIR) every map
// missing there is drawn anew, so a plain map from an older build never passes for
// a committed one.
// The plain maps keep the rules the real ones keep, since they stand in for them:
// each ride crosses a strip of water, creatures start on open ground, the shrine has
// its two altar doors, whatever leads into a plain map lands on open ground, and an
// edge closes where the map beyond has no ground to land on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/player/fall_table.h"
#include "rules/player/shrine.h"
#include "rules/player/stairs_table.h"
#include "rules/player/warps.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/area_table.h"
#include "rules/world/creature_placement.h"
#include "rules/world/map_edges.h"
#include "rules/world/tile_alphabet.h"
#include "rules/world/world_loader.h"
#include "state/data_error.h"
#include "state/tile_grid.h"

namespace tolvarin {
namespace {

constexpr char kFloor = '0';
constexpr char kRock = '1';
constexpr char kWater = '2';
constexpr char kDoor = ' ';
constexpr int kSignX = 12, kSignY = 78;  // the welcome sign of map 0
constexpr const char* kWelcome = "?Welcome to Tolvarin. Walk off any edge to reach the next map.@";

// A fixed hash, so the world is the same on every machine.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

std::string MapRow(int map, int y) {
  std::string row(kCols, kFloor);
  for (int x = 0; x < kCols; ++x) {
    const uint32_t h =
        Hash(static_cast<uint32_t>(map), static_cast<uint32_t>(x), static_cast<uint32_t>(y)) % 100;
    const bool nearEdge = x < 3 || x > 116 || y < 3 || y > 86;
    const bool nearStart = map == 0 && x >= 6 && x <= 16 && y >= 76 && y <= 84;
    if (nearEdge || nearStart) continue;
    if (h < 4)
      row[x] = '"';  // a tree
    else if (h < 6)
      row[x] = kRock;
    else if (h < 10)
      row[x] = '.';
  }
  if (map == 0 && y == kSignY) row[kSignX] = '?';
  return row;
}

bool IsSolid(std::string_view text) {
  for (const Direction dir : kDirections)
    if (!FirstIn(EntrySet(dir), text)) return false;
  return true;
}

// The cells where a crossing from another map puts the player.
bool OnLandingLine(int x, int y) {
  return x == 1 || x == kCols - 2 || y == 1 || y == kRows - 2;
}

bool OnEdge(int x, int y) {
  return x == 0 || x == kCols - 1 || y == 0 || y == kRows - 1;
}

class StarterWorld {
 public:
  StarterWorld(const std::filesystem::path& dir, const std::filesystem::path& source)
      : dir_(dir), source_(source), game_(std::make_unique<Game>(platform_)) {}

  // Reads the maps the folder has and draws the others; returns whether any is missing.
  bool build() {
    bool any = false;
    for (int m = 0; m < kMapCount; ++m) {
      const std::filesystem::path path = dir_ / MapFileName(m);
      plain_[m] = !std::filesystem::exists(source_ / MapFileName(m));
      any = any || plain_[m];
      if (!plain_[m]) {
        try {
          ReadMapFile(tiles(), m, path.string());
          known_[m] = true;
        } catch (const DataError&) {
          // A broken map is the checker's to report; nothing here depends on it.
        }
        continue;
      }
      known_[m] = true;
      for (int y = 0; y < kRows; ++y) {
        const std::string row = MapRow(m, y);
        tiles().setChars(m, y, 0, reinterpret_cast<const unsigned char*>(row.data()), kCols);
      }
    }
    for (int m = 0; m < kMapCount; ++m) {
      if (!plain_[m]) continue;
      layRides(m);
      for (const CreatureStart& c : CreatureTable())
        if (c.map == m) tiles().setChar(m, c.y, c.x, kFloor);
      if (m == kShrineMap) layShrine();
    }
    openLandings();
    closeEdges();
    return any;
  }

  // Writes each plain map that is not already there as it stands; the committed
  // maps stay as they are.
  bool write() {
    for (int m = 0; m < kMapCount; ++m) {
      if (!plain_[m]) continue;
      const std::filesystem::path path = dir_ / MapFileName(m);
      std::string content;
      for (int y = 0; y < kRows; ++y) {
        std::string row;
        for (int x = 0; x < kCols; ++x) row += static_cast<char>(tiles().first(m, y, x));
        if (m == 0 && y == kSignY) row.replace(kSignX, 1, kWelcome);
        content += row + "\r\n";
      }
      if (Read(path) == content) continue;
      const std::filesystem::path part = path.string() + ".part";
      {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) {
          std::fprintf(stderr, "make_starter_world: cannot write %s\n", part.c_str());
          return false;
        }
      }
      std::filesystem::rename(part, path);
    }
    return true;
  }

 private:
  TileGrid& tiles() { return game_->Tiles; }

  // Water under the middle of each ride's path, open ground along it, so the ride
  // crosses a gap and has somewhere to land at both ends.
  void layRides(int m) {
    for (const bool rideB : {false, true}) {
      std::vector<std::pair<int, int>> path;
      for (int32_t frame = 0; frame < 8000; frame += 5) {
        const TilePos p = rideB ? RideBPos(*game_, frame, static_cast<int16_t>(m))
                                : RideAPos(*game_, frame, static_cast<int16_t>(m));
        if (p.X < 0) break;
        path.emplace_back(static_cast<int>(p.X), static_cast<int>(p.Y));
      }
      if (path.empty()) continue;
      const auto [lo, hi] = std::minmax_element(path.begin(), path.end());
      for (const auto& [x, y] : path) {
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          if (TileGrid::inside(x + dx, y + dy) && !OnEdge(x + dx, y + dy))
            tiles().setChar(m, y + dy, x + dx, kFloor);
      }
      for (const auto& cell : path) {
        const auto [x, y] = cell;
        const bool end = cell == *lo || cell == *hi;
        if (!end && !OnLandingLine(x, y) && !OnEdge(x, y)) tiles().setChar(m, y, x, kWater);
      }
    }
  }

  void layShrine() {
    for (const ShrineCell& c : SFlagShrineCells()) tiles().setChar(kShrineMap, c.y, c.x, kFloor);
    for (const ShrineCell& c : SeasonShrineCells()) tiles().setChar(kShrineMap, c.y, c.x, kFloor);
    tiles().setChar(kShrineMap, 60, kSFlagAltarColumn, kDoor);
    tiles().setChar(kShrineMap, 43, kSeasonAltarColumn, kDoor);
  }

  // Where a warp door, stairs or a hole of another map lands on a plain map: open ground.
  void openLandings() {
    for (int m = 0; m < kMapCount; ++m) {
      if (!known_[m]) continue;
      for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
          const std::string_view cell = tiles().text(m, y, x);
          int to = -1;
          if (IsCell(cell, kDoor))
            to = WarpDestination(m);
          else if (IsCell(cell, '>') || IsCell(cell, '<'))
            to = StairsDestination(cell[0], m);
          else if (!cell.empty() && WholeIn(Holes, cell))
            to = FallDestination(tiles(), m, x, y);
          if (to >= 0 && to != m && plain_[to] && IsSolid(tiles().text(to, y, x)))
            tiles().setChar(to, y, x, kFloor);
        }
      }
    }
  }

  // A plain map's edge cell whose landing beyond is solid becomes rock.
  void closeEdges() {
    for (int m = 0; m < kMapCount; ++m) {
      if (!plain_[m]) continue;
      for (const Edge edge : {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom}) {
        const int to = EdgeLinkFor(edge, m).map;
        if (to == m || !known_[to]) continue;
        const bool column = edge == Edge::Left || edge == Edge::Right;
        for (int i = column ? 0 : 1; i < (column ? kRows : kCols - 1); ++i) {
          const int x = edge == Edge::Left ? 0 : edge == Edge::Right ? kCols - 1 : i;
          const int y = edge == Edge::Top ? 0 : edge == Edge::Bottom ? kRows - 1 : i;
          const int toX = edge == Edge::Left ? kCols - 2 : edge == Edge::Right ? 1 : x;
          const int toY = edge == Edge::Top ? kRows - 2 : edge == Edge::Bottom ? 1 : y;
          if (IsSolid(tiles().text(to, toY, toX))) tiles().setChar(m, y, x, kRock);
        }
      }
    }
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
  std::filesystem::path source_;
  HeadlessPlatform platform_;
  std::unique_ptr<Game> game_;  // the grid, and the game the ride paths are asked of
  std::array<bool, kMapCount> plain_{};
  std::array<bool, kMapCount> known_{};
};

}  // namespace
}  // namespace tolvarin

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_starter_world DIR [SOURCE_DIR]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  tolvarin::StarterWorld world(dir, argc == 3 ? argv[2] : dir);
  if (!world.build()) return 0;
  return world.write() ? 0 : 1;
}
