#pragma once
// The player's possessions: an ordered list of item names, repeats allowed,
// compared exactly (whole text, case-sensitive).
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

struct Game;

// Whether name is held. With remove, the earliest matching entry is taken away
// (exactly one); without it the list is never changed.
bool HasItem(std::vector<std::string>& Items, std::string_view name, bool remove);
bool HasItem(Game& game, std::string_view name, bool remove);

// A new possession goes to the end of the list.
void AddItem(Game& game, std::string_view name);

}  // namespace tolvarin
