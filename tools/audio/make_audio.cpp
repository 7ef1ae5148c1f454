// Writes the game's music and sound effects into the folder given on the command line.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "audio/audio_assets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " DATA_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& file : tolvarin::audio::MakeAllAudio()) {
      // Write beside the target and rename, so a build never sees half a file.
      const std::filesystem::path target = folder / file.name;
      const std::filesystem::path partial = folder / (file.name + ".part");
      {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
      }
      std::filesystem::rename(partial, target);
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
