#pragma once
// A soak run: seeded random play on a world, game after game, for a number of
// turns, with the invariants checked after every turn. A run is fully determined
// by its seed, so a failure is replayed by running the same seed up to its turn.
#include <bitset>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display_setup.h"
#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "game/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "soak/invariants.h"
#include "soak/random_input.h"
#include "state/game_over.h"

namespace tolvarin::soak {

// Every key a script can hold.
inline constexpr const char* kScriptKeys[] = {"Left", "Up", "Right", "Down", "I", "J", "K", "L", "M", "N"};

// A game on its own headless platform, ready to play turn by turn.
struct SoakGame {
  HeadlessPlatform platform;
  Game game{platform};

  // A fresh game, as Init leaves it; "*name" starts a new game saved under that name.
  SoakGame(const Paths& paths, uint32_t seed, const std::string& saveName = {}) {
    platform.setSeed(seed);
    platform.setTurnLimit(INT_MAX);
    game.paths = paths;
    game.SaveName = saveName;
    game.MusicOff = true;
    PrepareGame(game);
    SetUpDisplay(game);
    game.Loaded = true;
    game.Running = true;
  }

  // A copy that goes on from where the other stands, with its own platform, no
  // script and no key held, so that only the random input steers it.
  SoakGame(const SoakGame& other) : platform(other.platform), game(other.game) {
    game.attach(platform.ports());
    platform.setScript({});
    platform.setTurnLimit(INT_MAX);
    for (const char* key : kScriptKeys) platform.holdKey(ScriptKeyCode(key), false);
  }
  SoakGame& operator=(const SoakGame&) = delete;
};

struct SoakResult {
  bool ok = true;
  long long turns = 0;             // turns played in all
  long long maps = 0;              // map changes seen, to show that the play gets around
  std::bitset<kMapCount> visited;  // the maps played on
  // The cells the player stood on, over all maps: a start that only jitters in place shows here.
  std::bitset<static_cast<std::size_t>(kMapCount) * kRows * kCols> cells;
  int games = 0;  // games started
  // The failure: where it happened and what broke.
  long long failedTurn = 0;  // counted over the whole run, from 1
  int failedGameTurn = 0;    // the game's own Turn
  std::string problem;
  // The input of the last game (the failing one) as a headless script, from the turn it started on.
  std::vector<std::string> script;
  // The last game as the run left it; none when it ended on the last turn.
  std::shared_ptr<SoakGame> last;
};

// Turns without a step after which a held arrow counts as blocked: a step takes
// five turns, a banner or a hold a few more.
inline constexpr int kStillTurns = 40;

// Makes the run's next game; its argument counts the games started before it.
using NewSoakGame = std::function<std::unique_ptr<SoakGame>(int games)>;

inline SoakResult RunSoak(const NewSoakGame& newGame, uint64_t inputSeed, long long turns) {
  SoakResult result;
  RandomInput input(inputSeed);
  std::unique_ptr<SoakGame> current;
  // Where the player last moved to, and since when.
  int stillMap = -1, stillSince = 0;
  TilePos stillAt;
  while (result.turns < turns) {
    if (!current) {
      current = newGame(result.games);
      ++result.games;
      result.script.clear();
      result.visited.set(static_cast<std::size_t>(current->game.CurMap));
    }
    Game& game = current->game;
    ++result.turns;
    if (game.CurMap != stillMap || game.Player.X != stillAt.X || game.Player.Y != stillAt.Y) {
      stillMap = game.CurMap;
      stillAt = game.Player;
      stillSince = game.Turn;
    } else if (game.Turn - stillSince >= kStillTurns) {
      input.blocked();
      stillSince = game.Turn;
    }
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
      result.last = std::move(current);
      return result;
    }
    result.maps += game.CurMap != mapBefore;
    result.visited.set(static_cast<std::size_t>(game.CurMap));
    result.cells.set(
        (static_cast<std::size_t>(game.CurMap) * kRows + static_cast<std::size_t>(game.Player.Y)) * kCols +
        static_cast<std::size_t>(game.Player.X));
    if (over) current.reset();
    // The script of a long game is only wanted for a failure near its end.
    if (result.script.size() > 200000)
      result.script.erase(result.script.begin(), result.script.begin() + 100000);
  }
  result.last = std::move(current);
  return result;
}

// Fresh games only: each game of the run gets its own seed for the game's generator.
inline SoakResult RunSoak(const std::string& dataDir, uint64_t seed, long long turns) {
  return RunSoak(
      [&](int games) {
        return std::make_unique<SoakGame>(Paths{dataDir, dataDir},
                                          static_cast<uint32_t>(seed * 1000003u + games));
      },
      seed, turns);
}

}  // namespace tolvarin::soak
