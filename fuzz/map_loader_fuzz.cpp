// The map loader on arbitrary file contents: it either takes the file or refuses
// it with a DataError naming the file; anything else (a crash, another exception,
// a sanitizer report) is a fault.
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "game/game.h"
#include "rules/world/world_loader.h"
#include "state/data_error.h"
#include "state/tile_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tolvarin;
  static TileGrid tiles;
  const std::string path = fuzz::WriteScratchFile("fuzzA.tvm", data, size);
  try {
    std::vector<IgnoredText> ignored;
    const int marks = ReadMapFile(tiles, 7, path, &ignored);
    // Every Mark is a cell of the map.
    if (marks < 0 || marks > kRows * kCols) std::abort();
    // What is ignored lies on a row's line or starts right after the last row.
    for (const IgnoredText& text : ignored)
      if (text.line < 1 || text.line > kRows + 1 || text.what.empty()) std::abort();
  } catch (const DataError& e) {
    if (e.file() != path) std::abort();
  }
  return 0;
}
