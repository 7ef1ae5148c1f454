#pragma once
// The explosions' animation: each record runs through the pictures of the
// explosion sheet, one step per drawn frame, and frees itself after the last.
namespace tolvarin {

struct Game;

inline constexpr int kExplosionPictures = 8;

// One frame of every live explosion; called once per drawn frame, right after the
// frame is drawn (also when no pixels are wanted), so it shows each picture first.
void AdvanceExplosions(Game& game);

}  // namespace tolvarin
