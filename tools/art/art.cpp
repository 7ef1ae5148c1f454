/*
 * Draws every picture, encodes it in memory beside its file name, and only then writes the set
 * out, so nothing reaches the disk until all of it is built.
 */
#include "art/art.h"

#include "art/edges.h"
#include "art/ground_kinds.h"
#include "art/sprites.h"
#include "art/tileset.h"
#include "art/title.h"
#include "art/variants.h"

namespace tolvarin::art {
namespace {

Bytes TextBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace

std::vector<ArtFile> MakeGameFiles() {
  // Drawn once and encoded twice below, so the PNG and the BMP icon show the same picture.
  Image icon = MakeIcon();
  return {
      {"tileset.bmp", EncodeBmp(MakeTileset())},   {"grounds.txt", TextBytes(GroundKindsText())},
      {"edges.bmp", EncodeBmp(MakeEdgeSheet())},   {"variants.bmp", EncodeBmp(MakeVariantSheet())},
      {"picme.bmp", EncodeBmp(MakeSpriteSheet())}, {"explosion.bmp", EncodeBmp(MakeExplosionSheet())},
      {"title.bmp", EncodeBmp(MakeTitleStrip())},  {"tolvarin.png", EncodePng(icon)},
      {"tolvarin-icon.bmp", EncodeBmp(icon)},
  };
}

// An empty dir would give "/tileset.bmp", at the root; pass "." for the current folder.
void WriteGameFiles(const std::string& dir) {
  for (const ArtFile& file : MakeGameFiles()) WriteFile(dir + "/" + file.name, file.bytes);
}

}  // namespace tolvarin::art
