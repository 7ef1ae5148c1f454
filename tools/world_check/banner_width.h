#pragma once
// How wide a text stands in the banner strip, in the game's font as the game lays
// out a line.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {
class FontFace;
}

namespace tolvarin::worldcheck {

// The banner strip runs from x 0 to 600; a wider text is cut off on screen.
inline constexpr int kBannerStripWidth = 600;

class BannerFont {
 public:
  // The game's own font file and pixel size.
  BannerFont();
  BannerFont(const std::string& fontPath, int pixels);
  ~BannerFont();
  BannerFont(const BannerFont&) = delete;
  BannerFont& operator=(const BannerFont&) = delete;

  // Why the font could not be used; nothing when it can.
  const std::optional<std::string>& fault() const;
  // The width in pixels of a Latin-1 text; 0 for an empty text or an unusable font.
  int widthOf(std::string_view latin1) const;

 private:
  std::unique_ptr<FontFace> face_;
};

}  // namespace tolvarin::worldcheck
