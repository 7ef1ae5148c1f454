#include "art/area_sheet.h"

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

std::string Label(int code) {
  std::string text = std::to_string(code);
  if (code == ' ') return text + " SP";
  if (code > 32 && code < 127) text += ' ', text += static_cast<char>(code);
  return text;
}

}  // namespace

std::set<int> CodesInMapText(std::string_view text) {
  std::set<int> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') continue;
    codes.insert(c);
    if (c == '?' || c == '!') {
      const std::size_t end = text.find('@', i + 1);
      if (end == std::string_view::npos) break;
      i = end;
    }
  }
  return codes;
}

Image MakeAreaSheet(const std::string& title, int style, const std::set<int>& codes) {
  const int rows = (static_cast<int>(codes.size()) + kPerRow - 1) / kPerRow;
  Image sheet(kPerRow * kCellWidth + 4, kHeader + rows * kCellHeight + 6, MakeRgb(36, 36, 40));
  std::string upper = title;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  DrawText(sheet, 4, 6, upper, MakeRgb(250, 220, 120), 2);
  int i = 0;
  for (const int code : codes) {
    if (code < 0 || code >= kTileColumns) continue;
    const int left = 2 + (i % kPerRow) * kCellWidth;
    const int y = 2 + kHeader + (i / kPerRow) * kCellHeight;
    sheet.Frame(left + 1, y + 1, kTile * kScale + 2, kTile * kScale + 2, MakeRgb(80, 80, 88));
    sheet.Paste(MakeTile(code, style), left + 2, y + 2, kScale);
    DrawText(sheet, left + 2, y + kTile * kScale + 5, Label(code), MakeRgb(236, 236, 236));
    ++i;
  }
  return sheet;
}

}  // namespace tolvarin::art
