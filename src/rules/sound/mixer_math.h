#pragma once
// The game's sound units turned into a software mixer's: volumes in hundredths
// of a decibel (0 full), pans from -10000 (left) to 10000 (right), repeat counts
// where -1 means without end. Kept free of any audio library so it can be checked.
#include <cstdint>

namespace tolvarin {

// The mixer's full volume (its linear scale runs 0..128).
inline constexpr int kMixerFullVolume = 128;

// 128 x 10^(cB / 2000), rounded and kept within 0..128: 0 and above are full.
int MixerVolume(int centibels);

// The music's master volume as the mixer's music volume. The loudest the keys
// ask for (+780, key 9) is the mixer's full level, which no piece clips at, and
// every other volume keeps its distance in decibels from it, so each key sounds
// different: 128 x 10^((cB - 780) / 2000), rounded and kept within 0..128.
inline constexpr int kLoudestMusicCentibels = 780;
int MusicMixerVolume(int centibels);

// The bytes a stereo mixer scales each side by (255 untouched). A pan turns the
// far side down by its size in hundredths of a decibel, the near side stays.
struct PanBytes {
  uint8_t left = 255;
  uint8_t right = 255;
  bool operator==(const PanBytes&) const = default;
};
PanBytes MixerPan(int pan);

// The mixer's play count for a piece: a repeat count n plays n + 1 times, any
// negative count without end (-1); a piece loaded without a count plays once.
inline constexpr int kPlayForever = -1;
inline constexpr int kPlayOnce = 1;
int MusicPlayCount(int repeats);

// The rate a sound plays at: 0 keeps the file's own, other rates are kept within
// what a sound card's buffers take (100 to 100000 samples per second).
int EffectRate(int frequency, int fileRate);

}  // namespace tolvarin
