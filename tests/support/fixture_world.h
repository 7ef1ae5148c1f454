#pragma once
// A throw-away world of 105 map files for tests and benchmarks.
//
//   FixtureWorld w;                    // every cell "4" (or FixtureWorld w('0'))
//   w.set(0, 10, 80, '.');             // map 0, column 10, row 80
//   w.setLine(3, 5, "??hi@4...");      // a raw row line, signs included (no line end)
//   w.setRaw(7, "broken");             // the whole file content of map 7, written as is
//   w.remove(9);                       // map 9 gets no file at all
//   game.paths.dataDir = w.write();    // writes the files; returns the folder
//
// Lines end in CR LF. write() may be called again after changes: it rewrites the
// files in the same folder. The folder is created on the first write() and removed
// when the FixtureWorld goes away.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin::testing {

class FixtureWorld {
 public:
  explicit FixtureWorld(char filler = '4');
  ~FixtureWorld();
  FixtureWorld(const FixtureWorld&) = delete;
  FixtureWorld& operator=(const FixtureWorld&) = delete;

  // One cell, by map, column x (0..119), row y (0..89). On a row given by setLine, x is
  // the position in that raw text.
  void set(int map, int x, int y, char c);
  // Fills a whole map with one character.
  void fill(int map, char c);
  // A row's raw text, exactly as it stands in the file (without the line end).
  void setLine(int map, int y, std::string line);
  // The whole file of a map, written byte for byte; overrides set() and setLine().
  void setRaw(int map, std::string content);
  // No file for this map.
  void remove(int map);

  // Without the three pictures (a test of a missing picture).
  void withoutPictures() { withPictures_ = false; }

  // Writes all files (and plain pictures of the right sizes) and returns the folder.
  std::string write();
  const std::string& dir() const { return dir_; }
  // The file content write() produces for a map.
  std::string content(int map) const;

 private:
  struct Map {
    std::vector<std::string> lines;  // 90 rows of 120 characters unless replaced
    std::optional<std::string> raw;
    bool missing = false;
  };
  std::array<Map, 105> maps_;
  std::string dir_;
  bool withPictures_ = true;
};

}  // namespace tolvarin::testing
