#include "display/overlays.h"

#include <string>

#include "display/draw.h"
#include "game/game.h"
#include "game/screen_size.h"
#include "platform/ports.h"

namespace tolvarin {
namespace {

constexpr int kStripTop = 464;
constexpr int kStripRight = 600;
constexpr int kHalfWidth = 320;
constexpr int kLineHeight = 16;

void DrawQuitPrompt(Surface& s, int left, int top) {
  DrawRoundedBox(s, left, top + kStripTop, left + kScreenWidth, top + kScreenHeight, 10, 2, kBlack, kWhite);
  DrawText(s, left, top + kStripTop, "Do you want to quit? (Y/N/Retry)", kWhite);
}

// Where the canvas window that a presented frame starts at, slide included.
void PresentedWindow(const Game& game, int& left, int& top) {
  left = top = kCanvasMargin;
  if (!game.Moving || !game.ViewMoved) return;
  const int back = 16 - game.StepOffset;
  switch (game.Facing) {
    case Direction::Left:
      left += back;
      break;
    case Direction::Up:
      top += back;
      break;
    case Direction::Right:
      left -= back;
      break;
    case Direction::Down:
      top -= back;
      break;
    default:
      break;
  }
}

}  // namespace

Surface& VisibleFrame(Game& game) {
  if (!game.Primary.valid()) game.Primary = Surface(kScreenWidth, kScreenHeight);
  return game.Primary;
}

void DrawBannerStrip(Game& game) {
  Surface& screen = VisibleFrame(game);
  if (!game.video().wantsPixels()) return;
  DrawBox(screen, 0, kStripTop, kStripRight, kScreenHeight, kBlack, kWhite);
  DrawText(screen, 0, kStripTop, game.Banner, kWhite);
}

void DrawEventStripBox(Game& game) {
  Surface& screen = VisibleFrame(game);
  if (game.video().wantsPixels()) DrawBox(screen, 0, kStripTop, kStripRight, kScreenHeight, kBlack, kWhite);
}

void DrawEventStripText(Game& game, std::string_view message) {
  Surface& screen = VisibleFrame(game);
  if (game.video().wantsPixels()) DrawText(screen, 0, kStripTop, message, kWhite);
}

void DrawQuitPromptOverlay(Game& game) {
  Surface& screen = VisibleFrame(game);
  if (!game.video().wantsPixels()) return;
  DrawQuitPrompt(screen, 0, 0);
  // Q is often handled inside the presenting of a frame, which then presents the
  // canvas over the visible frame, and a repaint presents the canvas again: the
  // prompt goes there too, so it stays up for as long as the game is frozen. The
  // next frame redraws the canvas.
  if (game.Canvas.valid()) {
    int left = 0, top = 0;
    PresentedWindow(game, left, top);
    DrawQuitPrompt(game.Canvas, left, top);
  }
}

void DrawItemList(Game& game) {
  const int listEdge = game.Player.X - game.ViewX < 20 ? kHalfWidth : 0;
  const int scoreEdge = kHalfWidth - listEdge;
  Surface& screen = VisibleFrame(game);
  if (!game.video().wantsPixels()) return;
  DrawBox(screen, listEdge, 0, listEdge + kHalfWidth, kScreenHeight, kBlack, kWhite);
  DrawBox(screen, scoreEdge, kStripTop, scoreEdge + kHalfWidth, kScreenHeight, kBlack, kWhite);
  DrawText(screen, scoreEdge, kStripTop, "Score: " + std::to_string(game.Score), kWhite);
  // Items past the bottom of the screen are not seen.
  for (std::size_t i = 0; i < game.Items.size() && static_cast<int>(i) * kLineHeight < screen.height; ++i)
    DrawText(screen, listEdge, static_cast<int>(i) * kLineHeight, game.Items[i], kWhite);
}

}  // namespace tolvarin
