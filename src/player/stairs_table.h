#pragma once
// Stairs (">" and "<") lead to a neighbouring map number, keeping the player's
// column and row; nothing else changes but, on two stairs, the tile style.
namespace tolvarin {

struct Game;

// The player stands on stairs ('>' or '<') of CurMap; a map without such stairs does nothing.
void TakeStairs(Game& game, char stairs);

}  // namespace tolvarin
