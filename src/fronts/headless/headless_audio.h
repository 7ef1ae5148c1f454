/*
 * Keeps one current music state and a growing list of sounds. soundLoad stores a file name under a
 * slot and soundPlay copies it into a new record, so loading another file later leaves earlier
 * records as they were.
 */
#pragma once
// The headless sound: records what would have played.
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tolvarin {

struct SoundRecord {
  std::string file;
  int slot = 0;
  int volume = 0;
  int frequency = 0;
  int pan = 0;
};

struct MusicRecord {
  std::string piece;  // file name of the loaded piece
  bool playing = false;
  int repeats = 0;
  int volume = 0;  // hundredths of a decibel
};

class HeadlessAudio : public Audio {
 public:
  void beep() override { ++beeps_; }
  void musicLoad(const std::string& path) override;
  void musicSetRepeats(int repeats) override { music_.repeats = repeats; }
  void musicPlay() override { music_.playing = true; }
  void musicStop() override { music_.playing = false; }
  // Closing only ends the playing; the piece's name, repeats and volume can still be read.
  void musicClose() override { music_.playing = false; }
  void musicSetVolume(int centibels) override { music_.volume = centibels; }
  void soundInit() override {}
  void soundLoad(const std::string& path, int slot) override;
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override;

  const MusicRecord& music() const { return music_; }
  const std::vector<SoundRecord>& sounds() const { return sounds_; }
  int beeps() const { return beeps_; }

 private:
  MusicRecord music_;
  // Slots 0 to 2. A sound played from another slot is still recorded, with an empty file name.
  std::string slotFiles_[3];
  std::vector<SoundRecord> sounds_;
  int beeps_ = 0;
};

}  // namespace tolvarin
