#pragma once
// Starting points along the committed walkthrough: the random play of a fresh
// game hardly leaves its first map, so the soak also starts from the game as the
// walkthrough leaves it on its first arrival on each map. The start is the whole
// game in memory (creatures, rides, waves, timers), more than a save file holds,
// and it is the same every time: the walkthrough is played on its own seed.
#include <bitset>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fronts/headless/script.h"
#include "rules/world/area_table.h"
#include "shell/main_loop.h"
#include "soak/soak_run.h"
#include "state/data_error.h"
#include "state/game_over.h"
#include "state/latin1.h"

namespace tolvarin::soak {

// How the walkthrough is played (its header says so too).
inline constexpr uint32_t kWalkthroughSeed = 1;
inline constexpr const char* kWalkthroughSaveName = "*walk";
// The game's options that play a replay script of a start as the soak played it.
inline constexpr const char* kReplayOptions = "--headless --no-music --seed 1 --save-name '*walk'";

struct WalkthroughStart {
  int index = 0;  // counted from 0 in the order the walkthrough reaches them
  int turn = 0;   // the walkthrough's turn after which the game is taken
  int map = 0;
  // The game as it stands there, without the walkthrough's script and keys; valid
  // during the call that hands the start over.
  const SoakGame* game = nullptr;
};

// The walkthrough's script: its events and the lines of its file.
struct WalkthroughScript {
  std::string file;
  Script parsed;
  std::vector<std::string> lines;  // every line of the file, the first at index 0

  explicit WalkthroughScript(const std::string& path) : file(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, 0, "cannot read the walkthrough");
    std::stringstream text;
    text << in.rdbuf();
    parsed = ParseScript(text.str(), path);
    std::istringstream again(text.str());
    for (std::string line; std::getline(again, line);) lines.push_back(line);
  }

  // The lines of its events up to and including the turn, in the order they play:
  // with them a headless run of the walkthrough stands where a start does.
  std::vector<std::string> upTo(int turn) const {
    std::vector<std::string> out;
    for (const ScriptEvent& ev : parsed.events)
      if (ev.turn <= turn) out.push_back(lines[static_cast<std::size_t>(ev.line - 1)]);
    return out;
  }
};

// Plays the walkthrough on the world in dataDir, saving into saveDir as the
// walkthrough does, and hands each start to onStart as it is reached (so that only
// one is held at a time) until onStart returns false. Throws DataError when the
// walkthrough ends the game.
inline void PlayWalkthrough(const std::string& dataDir, const std::string& saveDir,
                            const WalkthroughScript& script,
                            const std::function<bool(const WalkthroughStart&)>& onStart) {
  SoakGame walk({dataDir, saveDir}, kWalkthroughSeed, kWalkthroughSaveName);
  walk.platform.setScript(script.parsed);
  const int last = script.parsed.events.empty() ? 0 : script.parsed.events.back().turn;
  std::bitset<kMapCount> reached;
  int index = 0;
  auto offer = [&] {
    const int map = walk.game.CurMap;
    if (reached.test(static_cast<std::size_t>(map))) return true;
    reached.set(static_cast<std::size_t>(map));
    const SoakGame start(walk);
    return onStart({index++, walk.game.Turn, map, &start});
  };
  if (!offer()) return;
  while (walk.game.Turn < last) {
    try {
      RunTurn(walk.game);
    } catch (const GameOver& over) {
      throw DataError(script.file, 0,
                      "the game ended on turn " + std::to_string(walk.game.Turn) + ": " + over.message);
    }
    if (!offer()) return;
  }
}

// The random input's seed for a soak seed from a start: each start gets input of its own.
inline uint64_t StartInputSeed(uint64_t seed, int start) {
  return seed * 1000 + static_cast<uint64_t>(start);
}

// The headless script that replays a game played from a start: the walkthrough up
// to the start, its keys let go, then the game's own input, and the state dumped
// after the given turn (which also runs the replay that far).
inline std::vector<std::string> ReplayScript(const WalkthroughScript& script, const WalkthroughStart& at,
                                             const std::vector<std::string>& input, int dumpTurn,
                                             const std::string& dumpFile) {
  std::vector<std::string> lines = script.upTo(at.turn);
  for (const char* key : kScriptKeys) lines.push_back(std::to_string(at.turn + 1) + " release " + key);
  lines.insert(lines.end(), input.begin(), input.end());
  lines.push_back(std::to_string(dumpTurn) + " dump " + dumpFile);
  return lines;
}

// The area a map belongs to, by its name in UTF-8 (Port Grier has two rows).
inline std::string AreaName(int map) {
  const AreaRow* row = AreaFor(map);
  return row ? Latin1ToUtf8(row->name) : std::string();
}

}  // namespace tolvarin::soak
