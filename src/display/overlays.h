#pragma once
// What is drawn straight on the visible frame over the last presented one: the
// banner and event strips at the bottom, the quit prompt and the item list.
#include <string_view>

#include "platform/surface.h"

namespace tolvarin {

struct Game;

// The visible frame, made when there is none yet.
Surface& VisibleFrame(Game& game);

// The banner's strip with the banner text.
void DrawBannerStrip(Game& game);
// The map event's strip, empty, then each message said over it.
void DrawEventStripBox(Game& game);
void DrawEventStripText(Game& game, std::string_view message);
// The quit prompt, on the visible frame and on the canvas (see the definition).
void DrawQuitPromptOverlay(Game& game);
// The items in the half of the screen the player is not in, the score in the other.
void DrawItemList(Game& game);

}  // namespace tolvarin
