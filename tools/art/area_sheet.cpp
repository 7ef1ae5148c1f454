/*
 * Collects the distinct cell codes of a map text and draws them as a labelled picture sheet. The
 * set from the first function feeds the second, so each code gets one cell, in ascending order.
 */
#include "art/area_sheet.h"

#include "art/font.h"
#include "art/sheet_cells.h"
#include "art/tileset.h"

namespace tolvarin::art {

std::set<int> CodesInMapText(std::string_view text) {
  std::set<int> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The unsigned cast keeps bytes above 127 from turning into negative codes.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') continue;
    codes.insert(c);
    if (c == '?' || c == '!') {
      // The marker itself stays in the set; the jump lands on '@' and the loop's ++i steps past
      // it. Without a closing '@' the rest counts as text.
      const std::size_t end = text.find('@', i + 1);
      if (end == std::string_view::npos) break;
      i = end;
    }
  }
  return codes;
}

Image MakeAreaSheet(const std::string& title, int style, const std::set<int>& codes) {
  const int rows = (static_cast<int>(codes.size()) + kSheetPerRow - 1) / kSheetPerRow;
  Image sheet(kSheetPerRow * kSheetCellWidth + 4, kSheetHeader + rows * kSheetCellHeight + 6,
              kSheetBackground);
  DrawText(sheet, 4, 6, UpperCase(title), kSheetTitle, 2);
  int i = 0;
  for (const int code : codes) {
    if (code < 0 || code >= kTileColumns) continue;
    DrawTileCell(sheet, code, style, 2 + (i % kSheetPerRow) * kSheetCellWidth,
                 2 + kSheetHeader + (i / kSheetPerRow) * kSheetCellHeight);
    // A skipped code does not advance i, so it leaves no gap in the grid.
    ++i;
  }
  return sheet;
}

}  // namespace tolvarin::art
