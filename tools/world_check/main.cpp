// tolvarin-check-world DATA_DIR [--maps FIRST-LAST] [--strict FIRST-LAST[,FIRST-LAST...]]:
// one line for every broken rule, then the density report (counted and empty blocks,
// the commonest tile, the walkable share, the largest hole field and the stamps of
// every map). The density, filler and shape rules fail only the maps named by --strict
// (default: none). Exit status 0 when nothing is wrong, 1 when something is, 2 for a
// bad command line, 3 when the data cannot be read.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/world_check/world_checker.h"

using namespace tolvarin::worldcheck;

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: tolvarin-check-world DATA_DIR [--maps FIRST-LAST] [--strict FIRST-LAST[,FIRST-LAST...]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  MapRange range;
  std::vector<MapRange> strict;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--maps" || arg == "--strict") {
      if (++i >= argc) return Usage();
      // --strict takes several ranges, separated by commas.
      std::string_view list = argv[i];
      do {
        const std::size_t comma = arg == "--strict" ? list.find(',') : std::string_view::npos;
        const std::string part(list.substr(0, comma));
        const auto parsed = ParseMapRange(part);
        if (!parsed) {
          std::fprintf(stderr, "tolvarin-check-world: %s wants FIRST-LAST within 0-104, not \"%s\"\n",
                       arg.data(), argv[i]);
          return 2;
        }
        if (arg == "--maps")
          range = *parsed;
        else
          strict.push_back(*parsed);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      } while (!list.empty());
    } else if (arg.starts_with("-") || !dataDir.empty()) {
      return Usage();
    } else {
      dataDir = arg;
    }
  }
  if (dataDir.empty()) return Usage();

  const CheckReport report = CheckWorld(dataDir, range, strict);
  for (const Problem& p : report.problems) std::printf("%s\n", FormatProblem(p).c_str());
  if (!report.readable) {
    std::fprintf(stderr, "tolvarin-check-world: cannot read the world in %s\n", dataDir.c_str());
    return 3;
  }
  int counted = 0, empty = 0;
  for (const MapDensity& d : report.density) {
    for (const std::string& line : FormatDensity(d)) std::printf("density: %s\n", line.c_str());
    counted += d.countedBlocks;
    empty += static_cast<int>(d.emptyBlocks.size());
  }
  std::printf("density: %s\n", FormatDensitySummary(report.density).c_str());
  // The report first, then the summary, also when both go to one terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "tolvarin-check-world: maps %d-%d: %zu problem%s; %d of %d counted blocks empty\n",
               range.first, range.last, report.problems.size(), report.problems.size() == 1 ? "" : "s", empty,
               counted);
  return report.problems.empty() ? 0 : 1;
}
