#pragma once
// The game's one random number generator. Seeded once at start-up (from the clock,
// or from --seed), so a seeded run with scripted input is the same every time.
#include <array>
#include <cstdint>

namespace tolvarin {

// The 64-bit Mersenne Twister, draw for draw the sequence of std::mt19937_64. It is
// our own because the standard library's refill branches on a random bit, and a
// world load spends a fifth of its time refilling.
class Mt19937_64 {
 public:
  static constexpr int kStateSize = 312;

  explicit Mt19937_64(uint64_t seed = 5489) { this->seed(seed); }
  void seed(uint64_t s);
  uint64_t operator()() {
    if (next_ >= kStateSize) refill();
    uint64_t x = state_[next_++];
    x ^= (x >> 29) & 0x5555555555555555ULL;
    x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
    x ^= (x << 37) & 0xFFF7EEE000000000ULL;
    x ^= x >> 43;
    return x;
  }

 private:
  void refill();

  std::array<uint64_t, kStateSize> state_{};
  int next_ = kStateSize;
};

class Random {
 public:
  void seed(uint64_t s) { engine_.seed(s); }
  // Uniform in [0, 1).
  double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  Mt19937_64 engine_{0};
};

}  // namespace tolvarin
