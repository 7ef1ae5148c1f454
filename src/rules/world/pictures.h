#pragma once
// The canvas and the three pictures of the display, read from the data folder.
namespace tolvarin {

struct Game;

// (Re)creates the canvas and loads the three pictures; a missing picture, or one of
// the wrong size, throws DataError naming the file.
void InitSurfaces(Game& game);

}  // namespace tolvarin
