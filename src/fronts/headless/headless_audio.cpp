#include "fronts/headless/headless_audio.h"

namespace tolvarin {
namespace {

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void HeadlessAudio::musicLoad(const std::string& path) {
  // A new piece plays once unless a repeat count is set for it.
  music_.piece = FileNameOf(path);
  music_.playing = false;
  music_.repeats = 0;
}

void HeadlessAudio::soundLoad(const std::string& path, int slot) {
  if (slot >= 0 && slot < 3) slotFiles_[slot] = FileNameOf(path);
}

void HeadlessAudio::soundPlay(int slot, int, int volume, int frequency, int pan) {
  const std::string file = slot >= 0 && slot < 3 ? slotFiles_[slot] : std::string();
  sounds_.push_back({file, slot, volume, frequency, pan});
}

}  // namespace tolvarin
