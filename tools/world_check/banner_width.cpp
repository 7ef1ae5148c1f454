// The width is the game's own: the line laid out as the banner draws it
// (platform/media/font_face.cpp says how).
#include "tools/world_check/banner_width.h"

#include "platform/media/font_face.h"
#include "platform/media/text_renderer.h"

namespace tolvarin::worldcheck {

BannerFont::BannerFont() : BannerFont(kFontPath, kFontPixels) {}

BannerFont::BannerFont(const std::string& fontPath, int pixels)
    : face_(std::make_unique<FontFace>(fontPath, pixels)) {}

BannerFont::~BannerFont() = default;

const std::optional<std::string>& BannerFont::fault() const {
  return face_->fault();
}

int BannerFont::widthOf(std::string_view latin1) const {
  return face_->widthOf(latin1);
}

}  // namespace tolvarin::worldcheck
