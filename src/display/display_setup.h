#pragma once
// Display set-up and presenting: the surfaces, the pictures, and showing the canvas.
namespace tolvarin {

struct Game;

// The first half of Init: the display, the surfaces and pictures, the gamma.
void SetUpDisplay(Game& game);
// (Re)creates the canvas and loads the three pictures.
void InitSurfaces(Game& game);
// Presents the canvas, with the step slide's offsets.
void blt(Game& game);
// True while the game holds the display.
bool ExModeActive(Game& game);
void CheckForGammaSupport(Game& game);
// The window's repaint handler.
void Paint(Game& game);

}  // namespace tolvarin
