// Signs: every text fits the banner strip, and speaks in the world's words rather
// than the map maker's (no map numbers, coordinates, columns or rows).
#include <regex>
#include <string>

#include "tools/world_check/banner_width.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

// "map 38", "column 104", "rows 56", "(40, 12)": the words of the editor, not of the world.
std::optional<std::string> EditorWords(const std::string& text) {
  static const std::regex kNumbered(R"(\b(maps?|columns?|rows?)\s*\d+)", std::regex::icase);
  static const std::regex kCoordinates(R"(\(\s*\d+\s*,\s*\d+\s*\))");
  std::smatch found;
  if (std::regex_search(text, found, kNumbered) || std::regex_search(text, found, kCoordinates))
    return found.str();
  return std::nullopt;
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
