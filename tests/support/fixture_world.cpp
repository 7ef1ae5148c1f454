/*
 * Builds a folder of game data for tests: maps are edited in memory, and write() puts them on disk
 * with plain pictures. The folder is made on the first write() and reused by later ones, so an
 * edit reaches the disk only at the next write(). It is deleted with the object, so the returned
 * path must not outlive it.
 */
#include "support/fixture_world.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/media/bitmap_file.h"
#include "platform/surface.h"
#include "rules/world/area_table.h"

namespace tolvarin::testing {

FixtureWorld::FixtureWorld(char filler) {
  for (Map& m : maps_) m.lines.assign(90, std::string(120, filler));
}

FixtureWorld::~FixtureWorld() {
  if (!dir_.empty()) {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
  }
}

void FixtureWorld::set(int map, int x, int y, char c) {
  maps_.at(map).lines.at(y).at(x) = c;
}

// Brings back 90 full lines, but raw content or a removal set earlier still wins.
void FixtureWorld::fill(int map, char c) {
  maps_.at(map).lines.assign(90, std::string(120, c));
}

// The length is not checked, so a row may be made too short or too long.
void FixtureWorld::setLine(int map, int y, std::string line) {
  maps_.at(map).lines.at(y) = std::move(line);
}

void FixtureWorld::setRaw(int map, std::string content) {
  maps_.at(map).raw = std::move(content);
}

void FixtureWorld::remove(int map) {
  maps_.at(map).missing = true;
}

std::string FixtureWorld::content(int map) const {
  const Map& m = maps_.at(map);
  if (m.raw) return *m.raw;
  std::string out;
  // 120 characters and the two line-end bytes per row.
  out.reserve(90 * 122);
  for (const std::string& line : m.lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

namespace {

// Plain pictures of the right sizes, so that a fixture world starts like the real one.
void WritePictures(const std::string& dir) {
  struct Picture {
    const char* name;
    int width, height;
  };
  for (const Picture& p :
       {Picture{"tileset.bmp", 2048, 160}, Picture{"picme.bmp", 64, 32}, Picture{"explosion.bmp", 400, 64}}) {
    const std::string path = (std::filesystem::path(dir) / p.name).string();
    // Existing pictures stay, so a test's own survive another write().
    if (std::filesystem::exists(path)) continue;
    // The grey is never 0: column 2, row 1 gives 14 + 13 + 1 = 28.
    Surface picture(p.width, p.height);
    // Each tile a colour of its own, so that a drawn frame shows what was drawn.
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        picture.at(x, y) = 0x010101u * static_cast<uint32_t>(((x / 16) * 7 + (y / 16) * 13) % 251 + 1);
    if (!SaveBmp(path, picture)) throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

std::string FixtureWorld::write() {
  if (dir_.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvarin-world-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
  }
  for (int m = 0; m < static_cast<int>(maps_.size()); ++m) {
    const std::filesystem::path path = std::filesystem::path(dir_) / MapFileName(m);
    if (maps_[m].missing) {
      // Clears a file left by an earlier write(); an absent one is no error.
      std::filesystem::remove(path);
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content(m);
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  if (withPictures_) WritePictures(dir_);
  return dir_;
}

}  // namespace tolvarin::testing
