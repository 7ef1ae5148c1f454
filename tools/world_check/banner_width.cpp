// The banner draws with SDL2_ttf 2.20, which shapes each line with HarfBuzz over a
// FreeType face loaded with FT_LOAD_DEFAULT (normal hinting). What that comes to for
// a Latin-1 line in DejaVu Sans:
//  - every glyph advances by its hinted advance (whole pixels), summed in 26.6;
//  - no kerning: the text is shaped with no script set, and the font keeps its
//    kerning pairs under the Latin script only;
//  - the soft hyphen is a default-ignorable character and takes no room;
//  - each glyph's box runs from floor(bearing) to ceil(bearing + width) of its
//    hinted outline, placed at the pen's whole pixel (the pen floored);
//  - the line is as wide as the furthest of those boxes and of the pen's end,
//    measured from the leftmost box or from 0, whichever is further left.
// The tests hold this to TTF_SizeUTF8 on the same font.
#include "tools/world_check/banner_width.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H

#include "platform/media/text_renderer.h"

namespace tolvarin::worldcheck {
namespace {

constexpr unsigned char kSoftHyphen = 0xAD;

int Floor26(FT_Pos v) {
  return static_cast<int>((v & -64) / 64);
}
int Ceil26(FT_Pos v) {
  return Floor26(v + 63);
}

}  // namespace

struct BannerFont::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

BannerFont::BannerFont() : BannerFont(kFontPath, kFontPixels) {}

BannerFont::BannerFont(const std::string& fontPath, int pixels) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) {
    face_->library = nullptr;
    fault_ = "FreeType cannot start";
  } else if (FT_New_Face(face_->library, fontPath.c_str(), 0, &face_->face) != 0) {
    face_->face = nullptr;
    fault_ = fontPath + ": cannot open the font";
  } else if (FT_Set_Char_Size(face_->face, 0, pixels * 64, 0, 0) != 0) {  // 72 dpi: points are pixels
    fault_ = fontPath + ": cannot set the size " + std::to_string(pixels);
  } else {
    FT_Select_Charmap(face_->face, FT_ENCODING_UNICODE);
  }
}

BannerFont::~BannerFont() = default;

int BannerFont::widthOf(std::string_view latin1) const {
  if (fault_) return 0;
  FT_Face face = face_->face;
  FT_Pos pen = 0;  // 26.6
  int left = 0, right = 0;
  for (const char ch : latin1) {
    const auto code = static_cast<unsigned char>(ch);  // Latin-1 is the first 256 code points
    if (code == kSoftHyphen) continue;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0) continue;
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    const int x = Floor26(pen) + Floor26(m.horiBearingX);
    left = std::min(left, x);
    right = std::max(right, x + Ceil26(m.horiBearingX + m.width) - Floor26(m.horiBearingX));
    pen += m.horiAdvance;
  }
  right = std::max(right, Floor26(pen));
  return right - left;
}

}  // namespace tolvarin::worldcheck
