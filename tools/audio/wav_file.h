#pragma once
// A tiny WAV writer for the game's sound effects: 16-bit PCM stereo at 22050 Hz,
// the one format the sound layer loads.
#include <cstdint>
#include <vector>

namespace tolvarin::audio {

inline constexpr int kEffectRate = 22050;

struct StereoSignal {
  std::vector<float> left, right;  // full scale is -1..1
};

// Samples are rounded to 16 bits and clipped to full scale.
std::vector<std::uint8_t> EncodeWav(const StereoSignal& signal);

}  // namespace tolvarin::audio
