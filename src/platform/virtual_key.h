#pragma once
// The virtual-key codes the game reads: the arrows and the letters of the key poll,
// and Enter. The platform speaks in these numbers (a letter's code is its capital's,
// Enter's the character it sends).
#include <cstdint>

namespace tolvarin {

enum class VirtualKey : int16_t {
  Enter = 13,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  I = 'I',  // the first letter the poll scans
  J = 'J',
  K = 'K',
  L = 'L',
  M = 'M',
  N = 'N',  // the last
};

constexpr int KeyCode(VirtualKey key) {
  return static_cast<int>(key);
}

}  // namespace tolvarin
