#pragma once
// A soak run: seeded random play on a world, game after game, for a number of
// turns, with the invariants checked after every turn. A run is fully determined
// by its seed, so a failure is replayed by running the same seed up to its turn.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display_setup.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "soak/invariants.h"
#include "soak/random_input.h"
#include "state/game_over.h"

namespace tolvarin::soak {

struct SoakResult {
  bool ok = true;
  long long turns = 0;  // turns played in all
  long long maps = 0;   // map changes seen, to show that the play gets around
  int games = 0;        // games started
  // The failure: where it happened and what broke.
  long long failedTurn = 0;  // counted over the whole run, from 1
  int failedGameTurn = 0;    // the game's own Turn
  std::string problem;
  // The input of the failing game as a headless script (starting from its first turn).
  std::vector<std::string> script;
};

// A fresh game on the world in dataDir, ready to play turn by turn, as Init leaves it.
struct SoakGame {
  HeadlessPlatform platform;
  Game game{platform};

  SoakGame(const std::string& dataDir, uint32_t seed) {
    platform.setSeed(seed);
    platform.setTurnLimit(INT_MAX);
    game.paths = {dataDir, dataDir};
    game.MusicOff = true;
    PrepareGame(game);
    SetUpDisplay(game);
    game.Loaded = true;
    game.Running = true;
  }
};

inline SoakResult RunSoak(const std::string& dataDir, uint64_t seed, long long turns) {
  SoakResult result;
  RandomInput input(seed);
  std::unique_ptr<SoakGame> current;
  while (result.turns < turns) {
    if (!current) {
      // Each game of the run gets its own seed for the game's generator.
      current = std::make_unique<SoakGame>(dataDir, static_cast<uint32_t>(seed * 1000003u + result.games));
      ++result.games;
      result.script.clear();
    }
    Game& game = current->game;
    ++result.turns;
    input.feed(current->platform, game.Turn + 1, &result.script);
    bool over = false;
    const int mapBefore = game.CurMap;
    try {
      RunTurn(game);
    } catch (const GameOver&) {
      over = true;  // quit, the twelfth click, or no try left: the next game starts
    }
    if (std::string problem = BrokenInvariant(game); !problem.empty()) {
      result.ok = false;
      result.failedTurn = result.turns;
      result.failedGameTurn = game.Turn;
      result.problem = std::move(problem);
      return result;
    }
    result.maps += game.CurMap != mapBefore;
    if (over) current.reset();
    // The script of a long game is only wanted for a failure near its end.
    if (result.script.size() > 200000)
      result.script.erase(result.script.begin(), result.script.begin() + 100000);
  }
  return result;
}

}  // namespace tolvarin::soak
