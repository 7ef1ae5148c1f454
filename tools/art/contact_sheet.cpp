#include <string>

#include "art/art.h"
#include "art/font.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/tileset.h"

namespace tolvarin::art {
namespace {

constexpr int kScale = 2;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 44;
constexpr int kPerRow = 16;
constexpr int kHeader = 18;
constexpr int kBlockHeight = kHeader + (kTileColumns / kPerRow) * kCellHeight;

std::string Label(int code) {
  std::string text = std::to_string(code);
  if (code == ' ') return text + " SP";
  if (code > 32 && code < 127) text += ' ', text += static_cast<char>(code);
  return text;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

Image MakeContactSheet() {
  Image sheet(kPerRow * kCellWidth + 4, kStyleCount * kBlockHeight + 4, MakeRgb(36, 36, 40));
  for (int style = 0; style < kStyleCount; ++style) {
    int top = 2 + style * kBlockHeight;
    std::string title = "STYLE " + std::to_string(style) + ": " + Upper(StylePalette(style).name) +
                        " (ROWS " + std::to_string(style) + " AND " + std::to_string(style + 5) + ")";
    DrawText(sheet, 4, top + 4, title, MakeRgb(250, 220, 120), 2);
    for (int code = 0; code < kTileColumns; ++code) {
      int left = 2 + (code % kPerRow) * kCellWidth;
      int y = top + kHeader + (code / kPerRow) * kCellHeight;
      sheet.Frame(left + 1, y + 1, kTile * kScale + 2, kTile * kScale + 2, MakeRgb(80, 80, 88));
      sheet.Paste(MakeTile(code, style), left + 2, y + 2, kScale);
      DrawText(sheet, left + 2, y + kTile * kScale + 5, Label(code), MakeRgb(236, 236, 236));
    }
  }
  return sheet;
}

}  // namespace tolvarin::art
