#include "rules/sound/mixer_math.h"

#include <algorithm>
#include <cmath>

namespace tolvarin {
namespace {

constexpr int kPanLimit = 10000;
constexpr int kMinRate = 100;
constexpr int kMaxRate = 100000;

// The linear factor of an attenuation in hundredths of a decibel.
double Gain(int centibels) {
  return std::pow(10.0, centibels / 2000.0);
}

uint8_t SideByte(int attenuation) {
  return static_cast<uint8_t>(std::lround(255.0 * Gain(-attenuation)));
}

}  // namespace

int MixerVolume(int centibels) {
  if (centibels >= 0) return kMixerFullVolume;
  const long level = std::lround(kMixerFullVolume * Gain(centibels));
  return static_cast<int>(std::clamp(level, 0L, static_cast<long>(kMixerFullVolume)));
}

int MusicMixerVolume(int centibels) {
  if (centibels >= kLoudestMusicCentibels) return kMixerFullVolume;
  // Far below hearing is silence; kept there so the difference cannot overflow.
  return MixerVolume(std::max(centibels, -100000) - kLoudestMusicCentibels);
}

PanBytes MixerPan(int pan) {
  pan = std::clamp(pan, -kPanLimit, kPanLimit);
  PanBytes bytes;
  if (pan > 0) bytes.left = SideByte(pan);
  if (pan < 0) bytes.right = SideByte(-pan);
  return bytes;
}

int MusicPlayCount(int repeats) {
  if (repeats < 0) return kPlayForever;
  return repeats + 1;
}

int EffectRate(int frequency, int fileRate) {
  if (frequency == 0) return fileRate;
  return std::clamp(frequency, kMinRate, kMaxRate);
}

}  // namespace tolvarin
