#pragma once
// The labelled tile cells that both contact sheets are made of: one layout, one
// label, one way of framing a picture.
#include <string>

#include "art/image.h"

namespace tolvarin::art {

constexpr int kSheetScale = 2;
constexpr int kSheetCellWidth = 36;
constexpr int kSheetCellHeight = 44;
constexpr int kSheetPerRow = 16;
constexpr int kSheetHeader = 18;
constexpr Rgb kSheetBackground = MakeRgb(36, 36, 40);
constexpr Rgb kSheetTitle = MakeRgb(250, 220, 120);

// The text in capitals, as the sheets' pixel font draws titles.
std::string UpperCase(std::string text);

// The tile of this code in the style, framed, with its code (and character) below,
// in the cell whose top left corner is (left, top).
void DrawTileCell(Image& sheet, int code, int style, int left, int top);

}  // namespace tolvarin::art
