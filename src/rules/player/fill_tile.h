#pragma once
// What a used-up cell (a taken pickup, an opened gate) turns into: the floor
// around it.
#include <string>

namespace tolvarin {

struct Game;

// The text that should replace the cell at column X, row Y of CurMap. Usually one
// character; empty when no neighbour offers a plain floor. Neighbours outside the
// grid count as missing.
std::string FillTile(const Game& game, int X, int Y);

}  // namespace tolvarin
