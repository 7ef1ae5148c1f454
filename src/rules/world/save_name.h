#pragma once
// A save name becomes a file name in the save folder, so it must be a single,
// harmless file-name part: letters, digits, space, '-', '_' and '.', not starting
// with '.', 1 to 64 characters. Anything else could reach outside the folder.
#include <string>
#include <string_view>

namespace tolvarin {

inline constexpr std::size_t kMaxSaveNameLength = 64;

// Empty when the name can be used; otherwise why it is refused, for the player.
std::string SaveNameProblem(std::string_view name);

}  // namespace tolvarin
