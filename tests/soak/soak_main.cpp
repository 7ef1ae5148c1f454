// tolvarin-soak: seeded random play on a world with the invariants checked after
// every turn.
//
//   tolvarin-soak --data DIR [--seed N] [--seeds COUNT] [--turns N] [--script-out FILE]
//
// Runs seeds N, N+1, ... (COUNT of them, default 1) for N turns each (default
// 20000). A failure names its seed and turn, and the command that replays it;
// --script-out writes the failing game's input as a headless script.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "soak/soak_run.h"
#include "state/data_error.h"

namespace {

int Usage() {
  std::fprintf(
      stderr, "usage: tolvarin-soak --data DIR [--seed N] [--seeds COUNT] [--turns N] [--script-out FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, scriptOut;
  unsigned long long firstSeed = 1;
  long long seeds = 1, turns = 20000;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--data")
      dataDir = value;
    else if (arg == "--seed")
      firstSeed = std::strtoull(value, nullptr, 10);
    else if (arg == "--seeds")
      seeds = std::atoll(value);
    else if (arg == "--turns")
      turns = std::atoll(value);
    else if (arg == "--script-out")
      scriptOut = value;
    else
      return Usage();
  }
  if (dataDir.empty() || seeds < 1 || turns < 1) return Usage();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  long long allTurns = 0;
  for (unsigned long long seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    const Clock::time_point seedStart = Clock::now();
    tolvarin::soak::SoakResult r;
    try {
      r = tolvarin::soak::RunSoak(dataDir, seed, turns);
    } catch (const tolvarin::DataError& e) {
      std::fprintf(stderr, "tolvarin-soak: %s\n", e.what());
      return 3;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - seedStart).count();
    if (!r.ok) {
      std::printf("FAILED seed %llu turn %lld (turn %d of game %d): %s\n", seed, r.failedTurn,
                  r.failedGameTurn, r.games, r.problem.c_str());
      std::printf("replay: %s --data %s --seed %llu --turns %lld\n", argv[0], dataDir.c_str(), seed,
                  r.failedTurn);
      if (!scriptOut.empty()) {
        std::ofstream out(scriptOut);
        out << "# soak seed " << seed << ", game " << r.games << ": input up to its turn " << r.failedGameTurn
            << "\n";
        for (const std::string& line : r.script) out << line << "\n";
        std::printf("the failing game's input: %s\n", scriptOut.c_str());
      }
      return 1;
    }
    allTurns += r.turns;
    std::printf("seed %llu: %lld turns, %d games, %lld map changes, %.1f s (%.0f turns/s)\n", seed, r.turns,
                r.games, r.maps, seconds, r.turns / seconds);
    std::fflush(stdout);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("soak passed: %lld seeds, %lld turns, %.1f s\n", seeds, allTurns, seconds);
  return 0;
}
