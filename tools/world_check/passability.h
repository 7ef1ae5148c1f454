#pragma once
// What the checker asks of a cell, in the terms of the engine's own tile sets.
#include <string>
#include <string_view>
#include <type_traits>

#include "rules/world/tile_alphabet.h"

namespace tolvarin::worldcheck {

// In every entry set: no step can enter it (an empty cell included).
inline bool IsSolid(std::string_view text) {
  for (const Direction dir : kDirections)
    if (!FirstIn(EntrySet(dir), text)) return false;
  return true;
}

inline bool IsWalkable(std::string_view text) {
  return !IsSolid(text);
}

// Water, currents or a hole: what a ride carries the player over.
inline bool IsGap(std::string_view text) {
  return !text.empty() && (FirstIn(RaftWater, text) || WholeIn(Holes, text));
}

// A message put together from texts, characters and numbers.
template <typename... Parts>
std::string Say(const Parts&... parts) {
  std::string out;
  auto add = [&out](const auto& part) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>> &&
                  !std::is_same_v<std::decay_t<decltype(part)>, char>)
      out += std::to_string(part);
    else
      out += part;
  };
  (add(parts), ...);
  return out;
}

// A cell as a message names it.
inline std::string CellName(std::string_view text) {
  if (text.empty()) return "an empty cell";
  if (text[0] == '?') return "a sign";
  if (text[0] == '!') return "a pickup";
  const auto c = static_cast<unsigned char>(text[0]);
  if (text == " ") return "a warp door";
  if (text == "\"") return "the double quote";
  if (c > 32 && c < 127) return Say('"', text, '"');
  return Say("code ", static_cast<int>(c));
}

}  // namespace tolvarin::worldcheck
