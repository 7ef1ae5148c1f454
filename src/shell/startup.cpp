#include "shell/startup.h"

#include "display/display_setup.h"
#include "game/game.h"
#include "platform/ports.h"
#include "rules/sound/music.h"
#include "rules/world/save_file.h"
#include "rules/world/world_loader.h"
#include "shell/main_loop.h"

namespace tolvarin {
namespace {

void SetNewGamePosition(Game& game) {
  game.CurMap = 0;
  game.NextMap = 1;
  game.Player = {10, 80};
  game.Checkpoint = {10, 80, 0};
}

}  // namespace

void PrepareGame(Game& game) {
  InitMusic(game, DataFile(game, "adventure.mid"));
  SetMusicVolume(game, 60);
  InitSound(game);
  game.Tries = 3;
  game.random.seed(game.clock().clockSeed());
  game.XCnt = 0;
  game.OldestSwitch = 2;
  game.MiddleSwitch = 1;

  if (game.SaveName.empty()) {
    game.State = DisplayState::Banner;
    game.Banner = "Initializa Plains";
    SetNewGamePosition(game);
    LoadWorld(game);
    game.FrameCount = 0;
    game.Items.push_back("Jump Boots");
    game.Items.push_back("Autumn Flag");
  } else if (game.SaveName.front() == '*') {
    game.State = DisplayState::Banner;
    game.Banner = "Initializa Plains";
    game.SaveName.erase(0, 1);
    SetNewGamePosition(game);
    LoadWorld(game);
  } else {
    // The first read supplies the map for the world load's music and tiles; the
    // second, once the Marks exist, restores the Mark cells and the inventory.
    LoadGame(game, game.SaveName, false);
    LoadWorld(game);
    LoadGame(game, game.SaveName);
    game.Checkpoint = {game.Player.X, game.Player.Y, static_cast<float>(game.CurMap)};
  }
}

void StartGame(Game& game, std::optional<int> playerMusicVolume) {
  PrepareGame(game);
  // The player's volume right after the start-up's own, before anything plays.
  if (playerMusicVolume) SetMusicVolume(game, *playerMusicVolume);
  SetUpDisplay(game);
  game.Loaded = true;
  game.Running = true;
}

}  // namespace tolvarin
