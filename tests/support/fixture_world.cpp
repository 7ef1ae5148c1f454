#include "support/fixture_world.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "world/area_table.h"

namespace tolvarin::testing {

FixtureWorld::FixtureWorld(char filler) {
  for (Map& m : maps_) m.lines.assign(90, std::string(120, filler));
}

FixtureWorld::~FixtureWorld() {
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

void FixtureWorld::set(int map, int x, int y, char c) {
  maps_.at(map).lines.at(y).at(x) = c;
}

void FixtureWorld::fill(int map, char c) {
  maps_.at(map).lines.assign(90, std::string(120, c));
}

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
  out.reserve(90 * 122);
  for (const std::string& line : m.lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string FixtureWorld::write() {
  if (dir_.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvarin-world-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
  }
  for (int m = 0; m < static_cast<int>(maps_.size()); ++m) {
    const std::filesystem::path path = std::filesystem::path(dir_) / MapFileName(m);
    if (maps_[m].missing) {
      std::filesystem::remove(path);
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content(m);
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  return dir_;
}

}  // namespace tolvarin::testing
