#include "tools/world_check/banner_width.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/media/text_renderer.h"
#include "state/latin1.h"

namespace tolvarin::worldcheck {
namespace {

// The checker's width must be the banner's own: what SDL2_ttf measures for the
// same text in the same font.
TEST(BannerWidth, EqualsTheFontRenderersWidth) {
  ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(kFontPath, kFontPixels);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  const BannerFont measure;
  ASSERT_FALSE(measure.fault().has_value()) << *measure.fault();

  const char* const texts[] = {
      "a",
      "Welcome",
      "N\xf8jabroq Mountain",            // Latin-1 beyond ASCII
      "\xc6gir \xe9t\xe9 \xdf\xfc\xf1",  // more of it
      "AV To Ty. LT Yo WAVE AT&T",       // pairs a kerning table would pull together
      "0123456789",
      ".,;:!?'\"()[]{}-_/\\*&%$#@~^`|<>+=",
      " leading and trailing spaces  ",
      "soft\xadhyphen",  // takes no room
      "The old treasury of Hiacojira: no door was ever made. Only the Administration Badge gets you in: "
      "face its wall and press Enter.",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    int w = -1, h = -1;
    ASSERT_EQ(TTF_SizeUTF8(font, Latin1ToUtf8(text).c_str(), &w, &h), 0);
    EXPECT_EQ(measure.widthOf(text), w);
  }
  EXPECT_EQ(measure.widthOf(""), 0);
  TTF_CloseFont(font);
}

TEST(BannerWidth, AFontThatCannotBeOpenedSaysSo) {
  const BannerFont missing("/no/such/font.ttf", 13);
  ASSERT_TRUE(missing.fault().has_value());
  EXPECT_EQ(*missing.fault(), "/no/such/font.ttf: cannot open the font");
  EXPECT_EQ(missing.widthOf("anything"), 0);
}

}  // namespace
}  // namespace tolvarin::worldcheck
