// Signs: every text fits the banner strip, and speaks in the world's words rather
// than the map maker's (no map numbers, coordinates, columns or rows).
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "tools/world_check/banner_width.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "map 38", "columns 104", "row 56": a word of the grid with a number after it.
std::optional<std::string> NumberedGridWord(const std::string& text) {
  static constexpr std::string_view kWords[] = {"maps", "map", "columns", "column", "rows", "row"};
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (i > 0 && IsWordChar(lower[i - 1])) continue;
    for (const std::string_view word : kWords) {
      if (lower.compare(i, word.size(), word) != 0) continue;
      std::size_t j = i + word.size();
      while (j < lower.size() && std::isspace(static_cast<unsigned char>(lower[j]))) ++j;
      if (j == lower.size() || !IsDigit(lower[j])) continue;
      while (j < lower.size() && IsDigit(lower[j])) ++j;
      return text.substr(i, j - i);
    }
  }
  return std::nullopt;
}

// "(40, 12)", "(17-18, 23)": cell coordinates in brackets.
std::optional<std::string> Coordinates(const std::string& text) {
  for (std::size_t i = text.find('('); i != std::string::npos; i = text.find('(', i + 1)) {
    std::size_t j = i + 1;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j == text.size() || !IsDigit(text[j])) continue;
    bool comma = false;
    while (j < text.size() && (IsDigit(text[j]) || text[j] == ' ' || text[j] == '-' || text[j] == ',')) {
      comma = comma || text[j] == ',';
      ++j;
    }
    if (comma && j < text.size() && text[j] == ')') return text.substr(i, j + 1 - i);
  }
  return std::nullopt;
}

// The words of the editor, not of the world.
std::optional<std::string> EditorWords(const std::string& text) {
  if (auto found = NumberedGridWord(text)) return found;
  return Coordinates(text);
}

}  // namespace

void CheckSigns(const WorldView& world, int map, Problems& out) {
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kCols; ++x) {
      const std::string_view cell = world.tiles.text(map, y, x);
      if (cell.empty() || cell[0] != '?') continue;
      const std::string text(cell.substr(1));
      const int width = world.font.widthOf(text);
      if (width > kBannerStripWidth)
        out.push_back({map, x, y,
                       Say("the sign is ", width - kBannerStripWidth, " pixels wider than the banner strip (",
                           width, " of ", kBannerStripWidth, "): \"", text, "\"")});
      if (const auto words = EditorWords(text))
        out.push_back({map, x, y, Say("the sign names \"", *words, "\"; say it in the world's words")});
    }
  }
}

}  // namespace tolvarin::worldcheck
