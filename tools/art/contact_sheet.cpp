/*
 * Stacks one titled block of tile pictures per style into a single image, all blocks being equally
 * high.
 */
#include <string>

#include "art/art.h"
#include "art/font.h"
#include "art/palette.h"
#include "art/sheet_cells.h"
#include "art/tileset.h"

namespace tolvarin::art {
namespace {

// The division drops a remainder, so kTileColumns must be a multiple of kSheetPerRow, or the last
// row would run into the next block.
constexpr int kBlockHeight = kSheetHeader + (kTileColumns / kSheetPerRow) * kSheetCellHeight;

}  // namespace

Image MakeContactSheet() {
  Image sheet(kSheetPerRow * kSheetCellWidth + 4, kStyleCount * kBlockHeight + 4, kSheetBackground);
  for (int style = 0; style < kStyleCount; ++style) {
    // Top edge of this style's block; title and cells are placed relative to it.
    int top = 2 + style * kBlockHeight;
    std::string title = "STYLE " + std::to_string(style) + ": " + UpperCase(StylePalette(style).name) +
                        " (ROWS " + std::to_string(style) + " AND " + std::to_string(style + 5) + ")";
    DrawText(sheet, 4, top + 4, title, kSheetTitle, 2);
    for (int code = 0; code < kTileColumns; ++code)
      DrawTileCell(sheet, code, style, 2 + (code % kSheetPerRow) * kSheetCellWidth,
                   top + kSheetHeader + (code / kSheetPerRow) * kSheetCellHeight);
  }
  return sheet;
}

}  // namespace tolvarin::art
