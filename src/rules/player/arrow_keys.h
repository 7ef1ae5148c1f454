#pragma once
// The arrow keys run in the order of the directions: Left is the arrow of direction
// 0 and each further arrow one code on. Walking and the pushes rely on this.
#include <optional>

#include "platform/virtual_key.h"
#include "state/direction.h"

namespace tolvarin {

constexpr VirtualKey ArrowKey(Direction d) {
  return static_cast<VirtualKey>(KeyCode(VirtualKey::Left) + static_cast<int>(d));
}

constexpr std::optional<Direction> ArrowDirection(VirtualKey key) {
  if (key < VirtualKey::Left || key > VirtualKey::Down) return std::nullopt;
  return static_cast<Direction>(KeyCode(key) - KeyCode(VirtualKey::Left));
}

}  // namespace tolvarin
