#pragma once
// Music, one piece at a time, and sound effects in three slots.
#include <string>

namespace tolvarin {

class Audio {
 public:
  virtual ~Audio() = default;

  virtual void beep() = 0;

  // Volumes are in hundredths of a decibel.
  virtual void musicLoad(const std::string& path) = 0;
  virtual void musicSetRepeats(int repeats) = 0;
  virtual void musicPlay() = 0;
  virtual void musicStop() = 0;
  virtual void musicClose() = 0;
  virtual void musicSetVolume(int centibels) = 0;

  // Loading a slot cuts what it was playing.
  virtual void soundInit() = 0;
  virtual void soundLoad(const std::string& path, int slot) = 0;
  virtual void soundPlay(int slot, int flags, int volume, int frequency, int pan) = 0;
};

}  // namespace tolvarin
