#include "shell/credits.h"

#include <algorithm>
#include <cmath>

#include "display/draw.h"
#include "game/game.h"
#include "game/screen_size.h"
#include "platform/ports.h"
#include "rules/sound/music.h"
#include "rules/view/tint.h"
#include "shell/present.h"

namespace tolvarin {
namespace {

struct CreditsLine {
  int x;
  int y0;  // the row at the start of the roll
  const char* text;
};

constexpr CreditsLine kCredits[] = {
    {16, 640, "Tolvarin 3 Staff"},
    {16, 672, "Producer"},
    {316, 672, "Brannock"},
    {16, 704, "Artwork and Graphical Effects"},
    {316, 704, "Brannock"},
    {316, 720, "www.tolvarin.invalid/brannock"},
    {16, 752, "Music and Sound"},
    {316, 752, "Brannock"},
    {16, 784, "Game Play Design"},
    {316, 784, "Brannock"},
    {16, 816, "Field Design"},
    {316, 816, "Brannock"},
    {16, 848, "Game Writer"},
    {316, 848, "Brannock"},
    {16, 880, "Game Testers"},
    {316, 880, "Brannock"},
    {16, 896, "Thanks to everyone who played the early builds at forum.tolvarin.invalid"},
    {286, 928, "Special Thanks"},
    {286, 960, "www.tolvarin.invalid"},
    {286, 976, "music.tolvarin.invalid"},
    {16, 1008, "Stay tuned for Tolvarin 4"},
    {16, 1024, "The codes that you have will become valuable in the future."},
    {16, 1040, "Congratulations, many blessings, and we hope to see you again...."},
    {16, 1088, "Thank you for playing Tolvarin!"},
};

// CreditsScroll counts ten-thousandths of a 16-pixel unit.
constexpr int64_t kScrollUnit = 10000;
constexpr int64_t kScrollPerFrame = 625;          // 0.0625: one pixel a frame
constexpr int64_t kScrollEnd = 68 * kScrollUnit;  // 1088 frames
constexpr int kTallestText = 64;                  // more than any line of the font needs

void DrawRoll(Game& game) {
  Surface& canvas = game.Canvas;
  DrawBox(canvas, 16, 16, 656, 496, kBlue, kYellow);
  const auto rise =
      static_cast<int>(std::nearbyint(16.0 * static_cast<double>(game.CreditsScroll) / kScrollUnit));
  for (const CreditsLine& line : kCredits) {
    const int y = line.y0 - rise;
    if (y + kTallestText <= 0 || y >= canvas.height) continue;  // wholly off the canvas: nothing to draw
    DrawText(canvas, line.x, y, line.text, kYellow);
  }
}

// The roll is over: play resumes on the first map with the opening area's music.
void EndRoll(Game& game) {
  game.NextMap = 104;
  game.CurMap = 0;
  game.Banner = "Initializa Plains";
  game.State = DisplayState::Banner;
  StopMusic(game);
  LoadMusic(game, DataFile(game, "adventure.mid"));
  SetMusicRepeats(game, -1);
  PlayMusic(game);
  SetGMColors(game, 0, 0, 0);
  game.TileStyle = 0;
}

// The roll uses none of the pictures, so a cleared canvas shows the same as
// reloading them every frame, without reading three files 60 times a second.
void FreshCanvas(Game& game) {
  const int width = kScreenWidth + 2 * kCanvasMargin, height = kScreenHeight + 2 * kCanvasMargin;
  if (game.Canvas.width == width && game.Canvas.height == height)
    std::fill(game.Canvas.pixels.begin(), game.Canvas.pixels.end(), 0u);
  else
    game.Canvas = Surface(width, height);
}

}  // namespace

Frames CreditsFrame(Game& game) {
  FreshCanvas(game);
  game.Moving = false;  // presented without a slide
  if (game.video().wantsPixels()) DrawRoll(game);
  co_await blt(game);
  game.CreditsScroll += kScrollPerFrame;
  if (game.CreditsScroll >= kScrollEnd) EndRoll(game);
}

}  // namespace tolvarin
