/*
 * Draws and encodes the game's pictures in memory, then writes them into a folder. All are encoded
 * before the first write, and a failed write throws, leaving the earlier files in place.
 */
#include "art/art.h"

#include "art/sprites.h"
#include "art/tileset.h"
#include "art/title.h"

namespace tolvarin::art {

std::vector<ArtFile> MakeGameFiles() {
  Image icon = MakeIcon();
  return {
      {"tileset.bmp", EncodeBmp(MakeTileset())},
      {"picme.bmp", EncodeBmp(MakeSpriteSheet())},
      {"explosion.bmp", EncodeBmp(MakeExplosionSheet())},
      {"title.bmp", EncodeBmp(MakeTitleStrip())},
      {"tolvarin.png", EncodePng(icon)},
      {"tolvarin-icon.bmp", EncodeBmp(icon)},
  };
}

void WriteGameFiles(const std::string& dir) {
  for (const ArtFile& file : MakeGameFiles()) WriteFile(dir + "/" + file.name, file.bytes);
}

}  // namespace tolvarin::art
