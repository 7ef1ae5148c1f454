// Fills the maps that the data folder does not have yet with plain, walkable open
// country (every edge passable), so that the game starts from a partial world.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "world/area_table.h"
#include "world/tile_grid.h"

namespace {

// A fixed hash, so the world is the same on every machine.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

std::string MapRow(int map, int y) {
  std::string row(120, '0');
  for (int x = 0; x < 120; ++x) {
    const uint32_t h =
        Hash(static_cast<uint32_t>(map), static_cast<uint32_t>(x), static_cast<uint32_t>(y)) % 100;
    const bool nearEdge = x < 3 || x > 116 || y < 3 || y > 86;
    const bool nearStart = map == 0 && x >= 6 && x <= 16 && y >= 76 && y <= 84;
    if (nearEdge || nearStart) continue;
    if (h < 4)
      row[x] = '"';  // a tree
    else if (h < 6)
      row[x] = '1';  // a rock
    else if (h < 10)
      row[x] = '.';
  }
  if (map == 0 && y == 78)
    return row.substr(0, 12) + "?Welcome to Tolvarin. Walk off any edge to reach the next map.@" +
           row.substr(12);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_starter_world DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (int map = 0; map < tolvarin::kMapCount; ++map) {
    const std::filesystem::path path = dir / tolvarin::MapFileName(map);
    if (std::filesystem::exists(path)) continue;
    const std::filesystem::path part = path.string() + ".part";
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      for (int y = 0; y < 90; ++y) out << MapRow(map, y) << "\r\n";
      if (!out) {
        std::fprintf(stderr, "make_starter_world: cannot write %s\n", part.c_str());
        return 1;
      }
    }
    std::filesystem::rename(part, path);
  }
  return 0;
}
