#pragma once
// The game's one random number generator. Seeded once at start-up (from the clock,
// or from --seed), so a seeded run with scripted input is the same every time.
#include <cstdint>
#include <random>

namespace tolvarin {

class Random {
 public:
  void seed(uint64_t s) { engine_.seed(s); }
  // Uniform in [0, 1).
  double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace tolvarin
