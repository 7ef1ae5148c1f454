#pragma once
// Stairs (">" and "<") lead to a neighbouring map number, keeping the player's
// column and row; nothing else changes but, on two stairs, the tile style.
namespace tolvarin {

struct Game;

// The player stands on stairs ('>' or '<') of CurMap; a map without such stairs does nothing.
void TakeStairs(Game& game, char stairs);

// The map that stairs ('>' or '<') on `map` lead to, or -1 when that map has no such stairs.
int StairsDestination(char stairs, int map);

}  // namespace tolvarin
