/*
 * Draws one tile into its sheet cell, first the frame, then the enlarged picture inside it, then a
 * label underneath giving its code.
 */
#include "art/sheet_cells.h"

#include "art/font.h"
#include "art/painters.h"
#include "art/tileset.h"

namespace tolvarin::art {
namespace {

std::string Label(int code) {
  std::string text = std::to_string(code);
  if (code == ' ') return text + " SP";
  // The comma keeps both appends under the one test, so 65 gives "65 A" and 127 stays a bare
  // number.
  if (code > 32 && code < 127) text += ' ', text += static_cast<char>(code);
  return text;
}

}  // namespace

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void DrawTileCell(Image& sheet, int code, int style, int left, int top) {
  sheet.Frame(left + 1, top + 1, kTile * kSheetScale + 2, kTile * kSheetScale + 2, MakeRgb(80, 80, 88));
  sheet.Paste(MakeTile(code, style), left + 2, top + 2, kSheetScale);
  DrawText(sheet, left + 2, top + kTile * kSheetScale + 5, Label(code), MakeRgb(236, 236, 236));
}

}  // namespace tolvarin::art
