/*
 * Keeps possessions as a plain list of strings, searched from the front, so removing one entry
 * leaves later duplicates and the order of the rest intact.
 */
#include "rules/player/inventory.h"

#include <algorithm>

#include "game/game.h"

namespace tolvarin {

bool HasItem(std::vector<std::string>& Items, std::string_view name, bool remove) {
  const auto found = std::find(Items.begin(), Items.end(), name);
  if (found == Items.end()) return false;
  if (remove) Items.erase(found);
  return true;
}

bool HasItem(Game& game, std::string_view name, bool remove) {
  return HasItem(game.Items, name, remove);
}

void AddItem(Game& game, std::string_view name) {
  game.Items.emplace_back(name);
}

}  // namespace tolvarin
