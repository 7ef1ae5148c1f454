// The save loader on arbitrary file contents: it takes the file or refuses it with
// a DataError, changing nothing; a save it takes must also save and read back as
// the same game.
#include <cstdlib>

#include "fronts/headless/headless_platform.h"
#include "fuzz_input.h"
#include "game/game.h"
#include "rules/world/save_file.h"
#include "state/data_error.h"

namespace {

using namespace tolvarin;

// Three Mark cells, as LoadGame expects them after a world load: a gate, a
// pickup and a door.
constexpr WorldPos kMarks[] = {{0, 0, 0}, {5, 7, 12}, {119, 89, 104}};
constexpr const char* kMarkCells[] = {"/", "!Raft", "("};

struct Snapshot {
  std::vector<std::string> marks;
  std::vector<std::string> items;
  float x, y;
  int curMap, score, frameCount;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Game& game) {
  Snapshot s{{}, game.Items, game.Player.X, game.Player.Y, game.CurMap, game.Score, game.FrameCount};
  for (const WorldPos& m : kMarks)
    s.marks.emplace_back(
        game.Tiles.text(static_cast<int>(m.Map), static_cast<int>(m.Y), static_cast<int>(m.X)));
  return s;
}

// A game as the start-up sequence leaves it before LoadGame.
void Reset(Game& game) {
  game.MarkCount = 0;
  for (const WorldPos& m : kMarks) {
    game.Tiles.set(static_cast<int>(m.Map), static_cast<int>(m.Y), static_cast<int>(m.X),
                   kMarkCells[game.MarkCount]);
    game.Marks.at(game.MarkCount++) = m;
  }
  game.Items.clear();
  game.Player = {60, 45};
  game.CurMap = 0;
  game.Score = 0;
  game.FrameCount = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static HeadlessPlatform platform;
  static Game game(platform);
  game.paths.saveDir = fuzz::ScratchDir();
  fuzz::WriteScratchFile("fuzz.tvs", data, size);

  Reset(game);
  const Snapshot before = Take(game);
  try {
    LoadGame(game, "fuzz");
  } catch (const DataError&) {
    if (!(Take(game) == before)) std::abort();  // a refused file changes nothing
    return 0;
  }
  const Snapshot loaded = Take(game);
  try {
    SaveGame(game, "fuzz-again");
  } catch (const SaveError&) {
    return 0;  // a text with a line break inside cannot be saved, and says so
  }
  Reset(game);
  LoadGame(game, "fuzz-again");
  if (!(Take(game) == loaded)) std::abort();
  return 0;
}
