// tolvarin-soak: seeded random play on a world with the invariants checked after
// every turn.
//
//   tolvarin-soak --data DIR [--seed N] [--seeds COUNT] [--turns N] [--script-out FILE]
//                 [--walkthrough FILE [--start K]]
//
// Runs seeds N, N+1, ... (COUNT of them, default 1) for N turns each (default
// 20000), from a fresh game. With --walkthrough the games start instead from the
// walkthrough's first arrival on each map it reaches (only the K-th, from 0, with
// --start): every seed from every start. A failure names its seed (and start) and
// turn, and the command that replays it; --script-out writes the failing game's
// input as a headless script.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "soak/soak_run.h"
#include "soak/walkthrough_starts.h"
#include "state/data_error.h"

namespace {

namespace fs = std::filesystem;
using namespace tolvarin::soak;

struct Options {
  std::string program, dataDir, scriptOut, walkthrough;
  unsigned long long firstSeed = 1;
  long long seeds = 1, turns = 20000;
  std::optional<int> onlyStart;
};

int Usage() {
  std::fprintf(stderr,
               "usage: tolvarin-soak --data DIR [--seed N] [--seeds COUNT] [--turns N] [--script-out FILE]\n"
               "                     [--walkthrough FILE [--start K]]\n");
  return 2;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What random play reached: the soak is only worth what it gets to.
struct Reach {
  std::bitset<tolvarin::kMapCount> maps;
  decltype(SoakResult::cells) cells;
  long long turns = 0, changes = 0;

  void add(const SoakResult& r) {
    maps |= r.visited;
    cells |= r.cells;
    turns += r.turns;
    changes += r.maps;
  }
  void add(const Reach& r) {
    maps |= r.maps;
    cells |= r.cells;
    turns += r.turns;
    changes += r.changes;
  }
  int areas() const {
    std::set<std::string> names;
    for (int m = 0; m < tolvarin::kMapCount; ++m)
      if (maps.test(static_cast<std::size_t>(m))) names.insert(AreaName(m));
    return static_cast<int>(names.size());
  }
};

void WriteScript(const std::string& file, const std::string& header, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  out << header;
  for (const std::string& line : lines) out << line << "\n";
  std::printf("the failing game's input: %s\n", file.c_str());
}

// A save folder of the run's own: the walkthrough and the games from its starts save as it does.
struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("tolvarin-soak-" + std::to_string(getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// Fresh games, seed after seed; false after reporting a failure.
bool SoakFreshGames(const Options& o, Reach& reach) {
  for (unsigned long long seed = o.firstSeed; seed < o.firstSeed + o.seeds; ++seed) {
    const auto seedStart = std::chrono::steady_clock::now();
    const SoakResult r = RunSoak(o.dataDir, seed, o.turns);
    if (!r.ok) {
      std::printf("FAILED seed %llu turn %lld (turn %d of game %d): %s\n", seed, r.failedTurn,
                  r.failedGameTurn, r.games, r.problem.c_str());
      std::printf("replay: %s --data %s --seed %llu --turns %lld\n", o.program.c_str(), o.dataDir.c_str(),
                  seed, r.failedTurn);
      if (!o.scriptOut.empty())
        WriteScript(o.scriptOut,
                    "# soak seed " + std::to_string(seed) + ", game " + std::to_string(r.games) +
                        ": input up to its turn " + std::to_string(r.failedGameTurn) + "\n",
                    r.script);
      return false;
    }
    reach.add(r);
    const double seconds = SecondsSince(seedStart);
    std::printf(
        "seed %llu: %lld turns, %d games, %lld map changes, %zu maps, %zu cells, %.1f s (%.0f turns/s)\n",
        seed, r.turns, r.games, r.maps, r.visited.count(), r.cells.count(), seconds, r.turns / seconds);
    std::fflush(stdout);
  }
  return true;
}

// Every seed from one start of the walkthrough; false after reporting a failure.
bool SoakFrom(const Options& o, const WalkthroughScript& script, const WalkthroughStart& at, Reach& reach) {
  const auto startStart = std::chrono::steady_clock::now();
  Reach here;
  for (unsigned long long seed = o.firstSeed; seed < o.firstSeed + o.seeds; ++seed) {
    // Each start gets input of its own; every game begins where the walkthrough stood.
    const SoakResult r = RunSoak([&](int) { return std::make_unique<SoakGame>(*at.game); },
                                 StartInputSeed(seed, at.index), o.turns);
    if (!r.ok) {
      std::printf(
          "FAILED start %d (map %d, walkthrough turn %d) seed %llu turn %lld (turn %d of game %d): %s\n",
          at.index, at.map, at.turn, seed, r.failedTurn, r.failedGameTurn, r.games, r.problem.c_str());
      std::printf("replay: %s --data %s --walkthrough %s --start %d --seed %llu --turns %lld\n",
                  o.program.c_str(), o.dataDir.c_str(), o.walkthrough.c_str(), at.index, seed, r.failedTurn);
      if (!o.scriptOut.empty())
        WriteScript(o.scriptOut,
                    "# soak from walkthrough start " + std::to_string(at.index) + ", seed " +
                        std::to_string(seed) + ": input up to turn " + std::to_string(r.failedGameTurn) +
                        "\n# replay with an empty save folder: tolvarin " + kReplayOptions +
                        " --save-dir FOLDER --script " + o.scriptOut + "\n",
                    ReplayScript(script, at, r.script, r.failedGameTurn, o.scriptOut + ".json"));
      return false;
    }
    here.add(r);
  }
  reach.add(here);
  std::printf(
      "start %d (map %d, %s, walkthrough turn %d): %lld turns, %lld map changes, %zu maps, %zu cells, %.1f "
      "s\n",
      at.index, at.map, AreaName(at.map).c_str(), at.turn, here.turns, here.changes, here.maps.count(),
      here.cells.count(), SecondsSince(startStart));
  std::fflush(stdout);
  return true;
}

// Every seed from every start (or the one asked for); the exit status.
int SoakFromWalkthrough(const Options& o, Reach& reach) {
  const TempFolder saves;
  const WalkthroughScript script(o.walkthrough);
  int starts = 0, reached = 0;
  bool ok = true;
  PlayWalkthrough(o.dataDir, saves.path.string(), script, [&](const WalkthroughStart& at) {
    reached = at.index + 1;
    if (o.onlyStart && at.index != *o.onlyStart) return at.index < *o.onlyStart;
    ++starts;
    ok = SoakFrom(o, script, at, reach);
    return ok && !o.onlyStart;
  });
  if (!ok) return 1;
  if (starts == 0) {
    std::fprintf(stderr, "tolvarin-soak: %s has no start %d; its starts are 0 to %d\n", o.walkthrough.c_str(),
                 o.onlyStart.value_or(0), reached - 1);
    return 2;
  }
  std::printf("%d starts from %s\n", starts, o.walkthrough.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.program = argv[0];
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--data")
      o.dataDir = value;
    else if (arg == "--seed")
      o.firstSeed = std::strtoull(value, nullptr, 10);
    else if (arg == "--seeds")
      o.seeds = std::atoll(value);
    else if (arg == "--turns")
      o.turns = std::atoll(value);
    else if (arg == "--script-out")
      o.scriptOut = value;
    else if (arg == "--walkthrough")
      o.walkthrough = value;
    else if (arg == "--start")
      o.onlyStart = std::atoi(value);
    else
      return Usage();
  }
  if (o.dataDir.empty() || o.seeds < 1 || o.turns < 1 ||
      (o.onlyStart && (o.walkthrough.empty() || *o.onlyStart < 0)))
    return Usage();

  const auto start = std::chrono::steady_clock::now();
  Reach reach;
  try {
    const int status =
        o.walkthrough.empty() ? (SoakFreshGames(o, reach) ? 0 : 1) : SoakFromWalkthrough(o, reach);
    if (status != 0) return status;
  } catch (const tolvarin::DataError& e) {
    std::fprintf(stderr, "tolvarin-soak: %s\n", e.what());
    return 3;
  }
  std::printf(
      "soak passed: %lld seeds, %lld turns, %lld map changes; reached %zu maps in %d areas, %zu cells; %.1f "
      "s\n",
      o.seeds, reach.turns, reach.changes, reach.maps.count(), reach.areas(), reach.cells.count(),
      SecondsSince(start));
  return 0;
}
