// How SDL2_ttf 2.20 makes a line of Latin-1 text in DejaVu Sans (shaped with
// HarfBuzz over a FreeType face loaded with FT_LOAD_DEFAULT, normal hinting):
//  - every glyph advances by its hinted advance (whole pixels), summed in 26.6;
//  - no kerning: the text is shaped with no script set, and the font keeps its
//    kerning pairs under the Latin script only;
//  - the soft hyphen is a default-ignorable character and takes no room;
//  - a glyph's box is the bitmap FreeType presets when it loads the glyph, at the
//    pen's whole pixel across and at the ascent (rounded up) down;
//  - the line spans the boxes, the pen's end, x 0 and the rows from 0 to the
//    font's height (ascender minus descender, rounded up), whichever reach further;
//  - each glyph's rendered coverage is OR-ed into the line where glyphs overlap.
// The tests hold this to SDL2_ttf on the same font, pixel for pixel.
#include "platform/media/font_face.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H

namespace tolvarin {
namespace {

constexpr unsigned char kSoftHyphen = 0xAD;

int Floor26(FT_Pos v) {
  return static_cast<int>((v & -64) / 64);
}
int Ceil26(FT_Pos v) {
  return Floor26(v + 63);
}

struct Box {
  int left = 0, top = 0, width = 0, rows = 0;
};

// The glyph's box as the font renderer sizes the line with it.
Box PresetBox(FT_GlyphSlot slot) {
  Box b{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
        static_cast<int>(slot->bitmap.rows)};
  if (b.left == 0 && b.top == 0 && b.width == 0 && b.rows == 0) {
    // Older FreeType presets nothing: the box of the hinted outline's metrics.
    const FT_Glyph_Metrics& m = slot->metrics;
    b.left = Floor26(m.horiBearingX);
    b.width = Ceil26(m.horiBearingX + m.width) - b.left;
    b.top = Floor26(m.horiBearingY);
    b.rows = Ceil26(m.height);
  }
  return b;
}

}  // namespace

struct FontFace::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int ascent = 0;
  int height = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

struct FontFace::Line {
  struct Placed {
    FT_UInt glyph;
    int pen;  // whole pixels
  };
  std::vector<Placed> glyphs;
  int xStart = 0, yStart = 0, width = 0, height = 0;
};

FontFace::FontFace(const std::string& fontPath, int pixels) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) {
    face_->library = nullptr;
    fault_ = "FreeType cannot start";
  } else if (FT_New_Face(face_->library, fontPath.c_str(), 0, &face_->face) != 0) {
    face_->face = nullptr;
    fault_ = fontPath + ": cannot open the font";
  } else if (FT_Set_Char_Size(face_->face, 0, pixels * 64, 0, 0) != 0) {  // 72 dpi: points are pixels
    fault_ = fontPath + ": cannot set the size " + std::to_string(pixels);
  } else {
    FT_Face f = face_->face;
    FT_Select_Charmap(f, FT_ENCODING_UNICODE);
    const FT_Fixed scale = f->size->metrics.y_scale;
    face_->ascent = Ceil26(FT_MulFix(f->ascender, scale));
    face_->height = Ceil26(FT_MulFix(f->ascender - f->descender, scale));
  }
}

FontFace::~FontFace() = default;

FontFace::Line FontFace::layOut(std::string_view latin1) const {
  Line line;
  FT_Face face = face_->face;
  FT_Pos pen = 0;  // 26.6
  int minX = 0, maxX = 0, minY = 0, maxY = face_->height;
  for (const char ch : latin1) {
    const auto code = static_cast<unsigned char>(ch);  // Latin-1 is the first 256 code points
    if (code == kSoftHyphen) continue;
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) continue;
    const Box box = PresetBox(face->glyph);
    const int x = Floor26(pen) + box.left, y = face_->ascent - box.top;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + box.width);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y + box.rows);
    line.glyphs.push_back({glyph, Floor26(pen)});
    pen += face->glyph->metrics.horiAdvance;
  }
  maxX = std::max(maxX, Floor26(pen));
  line.xStart = -minX;
  line.yStart = -minY;
  line.width = maxX - minX;
  line.height = maxY - minY;
  return line;
}

int FontFace::widthOf(std::string_view latin1) const {
  if (fault_ || latin1.empty()) return 0;
  return layOut(latin1).width;
}

TextCoverage FontFace::render(std::string_view latin1) const {
  TextCoverage out;
  if (fault_ || latin1.empty()) return out;
  const Line line = layOut(latin1);
  if (line.width <= 0 || line.height <= 0) return out;
  out.width = line.width;
  out.height = line.height;
  out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  FT_Face face = face_->face;
  for (const Line::Placed& placed : line.glyphs) {
    if (FT_Load_Glyph(face, placed.glyph, FT_LOAD_DEFAULT) != 0) continue;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
    const int x0 = line.xStart + placed.pen + face->glyph->bitmap_left;
    const int y0 = line.yStart + face_->ascent - face->glyph->bitmap_top;
    const int rows = bitmap.width == 0 ? 0 : static_cast<int>(bitmap.rows);
    for (int gy = 0; gy < rows; ++gy) {
      const int y = y0 + gy;
      if (y < 0 || y >= out.height) continue;
      const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(gy) * bitmap.pitch;
      for (int gx = 0; gx < static_cast<int>(bitmap.width); ++gx) {
        const int x = x0 + gx;
        if (x < 0 || x >= out.width) continue;
        const uint8_t a = mono ? ((src[gx / 8] >> (7 - gx % 8)) & 1 ? 255 : 0) : src[gx];
        out.alpha[static_cast<std::size_t>(y) * out.width + x] |= a;
      }
    }
  }
  return out;
}

}  // namespace tolvarin
