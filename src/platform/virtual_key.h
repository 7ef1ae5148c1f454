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

// The letters the key poll scans, in order.
inline constexpr VirtualKey kPolledLetters[] = {VirtualKey::I, VirtualKey::J, VirtualKey::K,
                                                VirtualKey::L, VirtualKey::M, VirtualKey::N};
// Every key the poll reads: the arrows, then the letters.
inline constexpr VirtualKey kPolledKeys[] = {
    VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down, VirtualKey::I,
    VirtualKey::J,    VirtualKey::K,  VirtualKey::L,     VirtualKey::M,    VirtualKey::N};

}  // namespace tolvarin
