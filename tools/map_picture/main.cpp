// tolvarin-map-picture --data DIR [--look shaped|classic] MAP OUT.bmp: draws one whole
// map (120 x 90 cells, 1920 x 1440 pixels) as the game draws its screens, with the
// creatures at their starts and the rides and hazards where they stand at the start.
#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "display/viewport.h"
#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "platform/media/bitmap_file.h"
#include "rules/sim/rides_hazards.h"
#include "rules/world/area_table.h"
#include "shell/startup.h"
#include "state/data_error.h"

using namespace tolvarin;

namespace {

constexpr int kCell = 16;

int Usage() {
  std::cerr << "usage: tolvarin-map-picture --data DIR [--look shaped|classic] MAP OUT.bmp\n";
  return 2;
}

// Puts the game on the map as it would stand at the map's first frame.
void StandOn(Game& game, int map) {
  game.CurMap = map;
  if (const AreaRow* area = AreaFor(map)) game.TileStyle = area->tileStyle;
  game.State = DisplayState::Play;
  game.FrameCount = 0;
  game.RideA = RideAPos(game, 0, static_cast<int16_t>(map));
  game.RideB = RideBPos(game, 0, static_cast<int16_t>(map));
  game.Player.X = -1000;  // off the picture: the player is not part of the map
  game.Player.Y = -1000;
  game.Moving = false;
  MoveHazards(game);
  // The viewport draws from one cell before the view's origin.
  game.ViewX = 0;
  game.ViewY = 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, out;
  int map = -1;
  Look look = Look::Shaped;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg == "--look" && i + 1 < argc) {
      const std::string_view v = argv[++i];
      if (v == "shaped") {
        look = Look::Shaped;
      } else if (v == "classic") {
        look = Look::Classic;
      } else {
        return Usage();
      }
    } else if (map < 0 && !arg.starts_with("-")) {
      const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), map);
      if (ec != std::errc() || end != arg.data() + arg.size() || map < 0 || map >= kMapCount) return Usage();
    } else if (out.empty() && !arg.starts_with("-")) {
      out = arg;
    } else {
      return Usage();
    }
  }
  if (data.empty() || map < 0 || out.empty()) return Usage();

  HeadlessPlatform platform;
  platform.setSeed(1);
  platform.setWantsPixels(true);
  Game game(platform);
  game.paths = {data, data};
  game.MusicOff = true;
  game.Ground.look = look;
  try {
    StartGame(game);
    StandOn(game, map);
    // One cell of border on every side, as the viewport draws; cropped below.
    Surface whole((kCols + 2) * kCell, (kRows + 2) * kCell);
    DrawViewport(game, kCols, kRows, kCell, kCell, game.TileSheet, whole);
    Surface picture(kCols * kCell, kRows * kCell);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) picture.at(x, y) = whole.at(x + kCell, y + kCell);
    if (!SaveBmp(out, picture)) {
      std::cerr << "tolvarin-map-picture: " << out << ": cannot write the picture\n";
      return 3;
    }
  } catch (const DataError& e) {
    std::cerr << "tolvarin-map-picture: " << e.what() << '\n';
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "tolvarin-map-picture: " << e.what() << '\n';
    return 3;
  }
  return 0;
}
