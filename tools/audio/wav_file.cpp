/*
 * Packs two float channels into the bytes of a complete WAV file held in memory. EncodeWav writes
 * a 44-byte header, then interleaves left and right samples that ToPcm turns into 16-bit integers.
 * PutTag and PutLittleEndian append to the same growing vector, so the order of the calls is the
 * file layout.
 */
#include "audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tolvarin::audio {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::int16_t ToPcm(float sample) {
  const long scaled = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(scaled);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const StereoSignal& signal) {
  if (signal.left.size() != signal.right.size())
    throw std::invalid_argument("stereo channels differ in length");
  constexpr std::uint32_t kChannels = 2, kBits = 16;
  constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
  const auto frames = static_cast<std::uint32_t>(signal.left.size());
  const std::uint32_t dataBytes = frames * kBlockAlign;

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field: the 44-byte header less 8 bytes of tag and size, plus the
  // samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kEffectRate, 4);
  PutLittleEndian(out, kEffectRate * kBlockAlign, 4);
  PutLittleEndian(out, kBlockAlign, 2);
  PutLittleEndian(out, kBits, 2);
  PutTag(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(signal.left[i])), 2);
    PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(signal.right[i])), 2);
  }
  return out;
}

}  // namespace tolvarin::audio
