/*
 * Checks the inventory, a list of item texts in the order they were picked up: AddItem appends,
 * and HasItem looks for an exact text and can remove it.
 */
#include "rules/player/inventory.h"

#include <gtest/gtest.h>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"

namespace tolvarin {
namespace {

using List = std::vector<std::string>;

TEST(HasItem, RemovesOnlyTheEarliestMatch) {
  List items = {"Red Key", "Raft", "Red Key", "Pass"};
  EXPECT_TRUE(HasItem(items, "Red Key", true));
  EXPECT_EQ(items, (List{"Raft", "Red Key", "Pass"}));
  EXPECT_TRUE(HasItem(items, "Red Key", true));
  EXPECT_EQ(items, (List{"Raft", "Pass"}));
  // Both copies are gone after two calls, so the third finds nothing and leaves the list as it
  // was.
  EXPECT_FALSE(HasItem(items, "Red Key", true));
  EXPECT_EQ(items, (List{"Raft", "Pass"}));
}

TEST(HasItem, WithoutRemoveNeverChangesTheList) {
  List items = {"Pass", "Raft", "Pass"};
  EXPECT_TRUE(HasItem(items, "Pass", false));
  EXPECT_TRUE(HasItem(items, "Raft", false));
  EXPECT_FALSE(HasItem(items, "Jump Boots", false));
  EXPECT_EQ(items, (List{"Pass", "Raft", "Pass"}));
}

TEST(HasItem, ComparesWholeTextsCaseSensitively) {
  List items = {"Raft", "SFlag 12"};
  // Every near miss is tried with removal on, so a loose match would show in the list as well.
  // "SFlag 1" matters most, being a prefix of "SFlag 12".
  for (const char* near : {"raft", "RAFT", "Raf", "Raft ", " Raft", "SFlag 1", "SFla", ""})
    EXPECT_FALSE(HasItem(items, near, true)) << '"' << near << '"';
  EXPECT_EQ(items, (List{"Raft", "SFlag 12"}));

  List empty;
  EXPECT_FALSE(HasItem(empty, "Raft", false));
  EXPECT_FALSE(HasItem(empty, "", true));
}

TEST(HasItem, WorksOnTheGamesInventory) {
  HeadlessPlatform platform;
  Game game(platform);
  AddItem(game, "Jump Boots");
  AddItem(game, "Autumn Flag");
  AddItem(game, "Jump Boots");
  // Duplicates are kept as separate entries, so owning two of an item means it can be used up
  // twice.
  EXPECT_EQ(game.Items, (List{"Jump Boots", "Autumn Flag", "Jump Boots"}));
  EXPECT_TRUE(HasItem(game, "Jump Boots", true));
  EXPECT_EQ(game.Items, (List{"Autumn Flag", "Jump Boots"}));
  EXPECT_TRUE(HasItem(game, "Autumn Flag", false));
  EXPECT_EQ(game.Items.size(), 2u);
}

}  // namespace
}  // namespace tolvarin
