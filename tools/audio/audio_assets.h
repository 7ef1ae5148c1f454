#pragma once
// The game's music and sound effects, made from the descriptions in this folder.
// The build runs make_audio to write them into the data folder.
#include <cstdint>
#include <string>
#include <vector>

namespace tolvarin::audio {

struct AudioFile {
  std::string name;  // file name in the data folder
  std::vector<std::uint8_t> bytes;
};

std::vector<std::string> MusicFileNames();   // the area pieces, then "fanfare.mid"
std::vector<std::string> EffectFileNames();  // the four WAV effects

// The bytes of one file; throws std::invalid_argument for a name that is none of ours.
std::vector<std::uint8_t> MakeAudioFile(const std::string& name);
std::vector<AudioFile> MakeAllAudio();

}  // namespace tolvarin::audio
