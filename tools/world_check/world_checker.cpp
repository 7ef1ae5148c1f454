#include "tools/world_check/world_checker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <memory>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "rules/world/area_table.h"
#include "rules/world/world_loader.h"
#include "state/data_error.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

std::optional<int> MapNumber(std::string_view text) {
  int n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || !TileGrid::validMap(n)) return std::nullopt;
  return n;
}

// Everything a world load needs besides the files: a game that plays nothing.
struct Loader {
  HeadlessPlatform platform;
  Game game{platform};
};

// Reads every map file as the loader does; a refused file is a format problem of its
// map, and its map stays out of the other rules. What the loader reads past (the
// end of a long row, lines after the last row) is a problem too: the game ignores
// it, so it is most likely a mistake. Returns whether every file was taken.
bool ReadFiles(const std::string& dataDir, MapRange range, TileGrid& tiles,
               std::array<bool, kMapCount>& loaded, CheckReport& report) {
  int marks = 0;
  bool marksReported = false;
  bool allTaken = true;
  std::vector<IgnoredText> ignored;
  for (int m = 0; m < kMapCount; ++m) {
    const std::string path = (std::filesystem::path(dataDir) / MapFileName(m)).string();
    try {
      marks += ReadMapFile(tiles, m, path, &ignored);
      loaded[m] = true;
    } catch (const DataError& e) {
      allTaken = false;
      if (e.line() == 0) report.readable = false;  // missing or unreadable: nothing to check
      if (range.contains(m) || e.line() == 0) report.problems.push_back({m, -1, -1, e.what()});
      continue;
    }
    if (range.contains(m))
      for (const IgnoredText& text : ignored)
        report.problems.push_back({m, -1, -1, Say(path, ":", text.line, ": ", text.what)});
    // The limit holds for the whole world, so it is reported whatever the range.
    if (marks > kMaxMarks && !marksReported) {
      report.problems.push_back({m, -1, -1,
                                 Say("the world has more than ", kMaxMarks,
                                     " Mark cells (\"/\", \"!\", \"(\", \")\", \"*\") by this map")});
      marksReported = true;
      allTaken = false;
    }
  }
  return allTaken;
}

}  // namespace

std::string FormatProblem(const Problem& p) {
  std::string out = p.map >= 0 ? Say("map ", p.map) : std::string("world");
  if (p.x >= 0 && p.y >= 0)
    out += Say(" (", p.x, ", ", p.y, ")");
  else if (p.x >= 0)
    out += Say(" (column ", p.x, ")");
  return Say(out, ": ", p.what);
}

std::optional<MapRange> ParseMapRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  const std::optional<int> first = MapNumber(text.substr(0, dash));
  const std::optional<int> last = dash == std::string_view::npos ? first : MapNumber(text.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return MapRange{*first, *last};
}

CheckReport CheckWorld(const std::string& dataDir, MapRange range, const std::vector<MapRange>& strict,
                       const DesignExceptions& exceptions) {
  CheckReport report;
  std::error_code error;
  if (!std::filesystem::is_directory(dataDir, error)) {
    report.readable = false;
    report.problems.push_back({-1, -1, -1, Say(dataDir, ": no such folder")});
    return report;
  }
  auto loader = std::make_unique<Loader>();  // a game is large: keep it off the stack
  TileGrid& tiles = loader->game.Tiles;
  std::array<bool, kMapCount> loaded{};
  const bool allTaken = ReadFiles(dataDir, range, tiles, loaded, report);
  if (!report.readable) return report;

  // Whatever else the game itself would refuse in a world whose every file reads well.
  if (allTaken) {
    Loader world;
    world.game.paths.dataDir = dataDir;
    try {
      LoadWorld(world.game);
    } catch (const DataError& e) {
      report.problems.push_back({-1, -1, -1, e.what()});
    }
  }

  const BannerFont font;
  if (font.fault())
    report.problems.push_back({-1, -1, -1, Say(*font.fault(), "; the signs cannot be measured")});
  const WorldView view{tiles, loaded, range, loader->game, font, exceptions};
  std::vector<MapDensity> strictMaps;
  for (int m = range.first; m <= range.last; ++m) {
    if (!loaded[m]) continue;
    CheckEdges(view, m, report.problems);
    CheckMapChanges(view, m, report.problems);
    CheckRides(view, m, report.problems);
    CheckCreatures(view, m, report.problems);
    CheckShrine(view, m, report.problems);
    if (!font.fault()) CheckSigns(view, m, report.problems);
    report.density.push_back(MeasureDensity(view, m));
    if (std::any_of(strict.begin(), strict.end(), [m](const MapRange& r) { return r.contains(m); })) {
      CheckDensity(report.density.back(), exceptions, report.problems);
      CheckSignHand(view, m, report.problems);
      strictMaps.push_back(report.density.back());
    }
  }
  CheckOverallDensity(strictMaps, exceptions, report.problems);
  return report;
}

}  // namespace tolvarin::worldcheck
