#pragma once
// Display set-up and presenting: the surfaces, the pictures, and showing the canvas.
#include <stdexcept>
#include <string>

namespace tolvarin {

struct Game;

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kCanvasMargin = 16;  // one cell on every side

// The display could not be opened: the game cannot run.
class DisplayError : public std::runtime_error {
 public:
  explicit DisplayError(const std::string& what) : std::runtime_error(what) {}
};

// The first half of Init: the display, the surfaces and pictures, the gamma.
// Throws DisplayError when the display cannot be opened, DataError for a bad picture.
void SetUpDisplay(Game& game);
// (Re)creates the canvas and loads the three pictures; a missing picture, or one of
// the wrong size, throws DataError naming the file.
void InitSurfaces(Game& game);
// Presents the canvas, with the step slide's offsets.
void blt(Game& game);
// True while the game holds the display.
bool ExModeActive(Game& game);
void CheckForGammaSupport(Game& game);
// The window's repaint handler.
void Paint(Game& game);

}  // namespace tolvarin
