#pragma once
// Every picture file the game loads from its data folder, drawn by code with fixed seeds, so
// the same bytes come out on every run.
#include <string>
#include <vector>

#include "art/encoders.h"
#include "art/image.h"

namespace tolvarin::art {

struct ArtFile {
  std::string name;  // file name inside the data folder
  Bytes bytes;
};

// tileset.bmp, picme.bmp, explosion.bmp, title.bmp, tolvarin.png, tolvarin-icon.bmp.
std::vector<ArtFile> MakeGameFiles();

// Writes MakeGameFiles() into dir, which must exist.
void WriteGameFiles(const std::string& dir);

// The five tile styles at twice the size, each picture labelled with its character code and
// character, for judging the art by eye.
Image MakeContactSheet();

}  // namespace tolvarin::art
