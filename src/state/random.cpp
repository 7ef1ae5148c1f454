/*
 * Seeds and renews the generator's 312 words of state: the draw operator hands them out one by one
 * and calls refill when they run out.
 */
#include "state/random.h"

namespace tolvarin {
namespace {

constexpr int kShift = 156;
constexpr uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr uint64_t kUpper = 0xFFFFFFFF80000000ULL;
constexpr uint64_t kLower = 0x7FFFFFFFULL;

// One step of the twist; the matrix applies when the low bit is set, by mask.
constexpr uint64_t Twisted(uint64_t far, uint64_t high, uint64_t low) {
  const uint64_t y = (high & kUpper) | (low & kLower);
  // 0 - 1 wraps to all ones and keeps kMatrix; 0 - 0 clears it.
  return far ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

}  // namespace

void Mt19937_64::seed(uint64_t s) {
  state_[0] = s;
  for (int i = 1; i < kStateSize; ++i)
    state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + static_cast<uint64_t>(i);
  // Marks the words as used up, so the first draw refills before it reads.
  next_ = kStateSize;
}

void Mt19937_64::refill() {
  int k = 0;
  for (; k < kStateSize - kShift; ++k) state_[k] = Twisted(state_[k + kShift], state_[k], state_[k + 1]);
  // From word 156 on, the far word is one already renewed in this pass, so the order of the loops
  // matters.
  for (; k < kStateSize - 1; ++k)
    state_[k] = Twisted(state_[k + kShift - kStateSize], state_[k], state_[k + 1]);
  state_[kStateSize - 1] = Twisted(state_[kShift - 1], state_[kStateSize - 1], state_[0]);
  next_ = 0;
}

}  // namespace tolvarin
