#pragma once
// A font through FreeType alone, laid out and drawn exactly as SDL2_ttf 2.20 draws a
// line with TTF_RenderUTF8_Blended (see font_face.cpp), so that the banner, the
// prompts and the world checker's sign widths need no media library.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

// A line of text as 8-bit coverage, row by row, 0 where nothing is drawn.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

class FontFace {
 public:
  FontFace(const std::string& fontPath, int pixels);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Why the font could not be used ("<path>: cannot open the font"); nothing when it can.
  const std::optional<std::string>& fault() const { return fault_; }
  // The width in pixels of the line a Latin-1 text makes; 0 for an empty text or an unusable font.
  int widthOf(std::string_view latin1) const;
  // The line itself; empty (0 x 0) when it has no width or the font is unusable.
  TextCoverage render(std::string_view latin1) const;

 private:
  struct Face;
  struct Line;
  Line layOut(std::string_view latin1) const;

  std::unique_ptr<Face> face_;
  std::optional<std::string> fault_;
};

}  // namespace tolvarin
