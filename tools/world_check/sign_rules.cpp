// Signs: every text fits the banner strip, and speaks in the world's words rather
// than the map maker's (no map numbers, coordinates, columns or rows); written in
// one hand: one space between sentences and words, the compass words spelt one way,
// and no sign said twice on a map.
#include <cctype>
#include <map>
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

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "northeast", "South-East": a compass word spelt other than "north-east" (with a
// capital first letter at most).
std::optional<std::string> OddCompassWord(const std::string& text) {
  const std::string lower = Lower(text);
  for (const std::string_view north : {"north", "south"}) {
    for (const std::string_view east : {"east", "west"}) {
      const std::string closed = Say(north, east), open = Say(north, "-", east);
      if (const std::size_t at = lower.find(closed); at != std::string::npos)
        return text.substr(at, closed.size());
      for (std::size_t at = lower.find(open); at != std::string::npos; at = lower.find(open, at + 1)) {
        const std::string word = text.substr(at, open.size());
        if (word != open && word != Say(static_cast<char>(std::toupper(north[0])), open.substr(1)))
          return word;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void CheckSignHand(const WorldView& world, int map, Problems& out) {
  std::map<std::string, CellPos> said;  // each text and its first sign
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kCols; ++x) {
      const std::string_view cell = world.tiles.text(map, y, x);
      if (cell.empty() || cell[0] != '?') continue;
      const std::string text(cell.substr(1));
      if (text.find("  ") != std::string::npos)
        out.push_back({map, x, y, Say("the sign has two spaces together (one is enough): \"", text, "\"")});
      if (const auto word = OddCompassWord(text))
        out.push_back({map, x, y,
                       Say("the sign spells \"", *word,
                           "\"; the compass words are spelt \"north-east\" (\"North-east\" first in a "
                           "sentence), \"south-east\", \"south-west\", \"north-west\"")});
      const auto [first, isNew] = said.emplace(text, CellPos{x, y});
      if (!isNew)
        out.push_back({map, x, y,
                       Say("the sign says word for word what the sign at (", first->second.x, ", ",
                           first->second.y, ") says: \"", text, "\"")});
    }
  }
}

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
