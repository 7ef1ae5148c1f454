#pragma once
// The effects' noise: a fixed-seed xorshift generator, so every build makes the
// same bytes on every machine with the same compiler.
#include <cstdint>

namespace tolvarin::audio {

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
  // Uniform in [-1, 1).
  float Signed() { return Unit() * 2.0f - 1.0f; }

 private:
  std::uint64_t state_;
};

}  // namespace tolvarin::audio
