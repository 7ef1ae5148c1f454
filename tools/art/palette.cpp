/*
 * Gives the tile painters their colours: a fixed table with one row per tile style, looked up by
 * number through StylePalette. The row's place is the style number, so the mines' style 2 gets the
 * underground row, and moving a row would recolour the maps. Values are filled in by position and
 * must follow the order of Palette's fields. The first three colours run base, darker, lighter,
 * but the groups of three after the two ornament colours run base, lighter, darker. The ground
 * kind in each row also steers shapes, such as which plant PaintTree draws.
 */
#include "art/palette.h"

namespace tolvarin::art {
namespace {

// clang-format off
const Palette kPalettes[kStyleCount] = {
    {"open country", Ground::Grass,
     MakeRgb(86, 150, 62), MakeRgb(60, 116, 46), MakeRgb(128, 184, 84),
     MakeRgb(236, 70, 80), MakeRgb(250, 220, 70),
     MakeRgb(150, 150, 144), MakeRgb(196, 196, 188), MakeRgb(92, 92, 90),
     MakeRgb(150, 150, 144), MakeRgb(196, 196, 188), MakeRgb(92, 92, 90),
     MakeRgb(30, 88, 34), MakeRgb(74, 140, 54), MakeRgb(12, 46, 16),
     MakeRgb(40, 104, 196), MakeRgb(120, 180, 240), MakeRgb(24, 64, 140),
     MakeRgb(140, 96, 52), MakeRgb(182, 134, 80), MakeRgb(88, 56, 30),
     MakeRgb(40, 120, 44), MakeRgb(96, 170, 70), MakeRgb(20, 72, 30)},
    {"cold highlands", Ground::Snow,
     MakeRgb(222, 230, 240), MakeRgb(176, 192, 214), MakeRgb(250, 252, 255),
     MakeRgb(120, 200, 240), MakeRgb(190, 150, 230),
     MakeRgb(110, 118, 134), MakeRgb(160, 168, 184), MakeRgb(64, 70, 86),
     MakeRgb(110, 118, 134), MakeRgb(160, 168, 184), MakeRgb(64, 70, 86),
     MakeRgb(130, 200, 230), MakeRgb(210, 240, 252), MakeRgb(70, 130, 180),
     MakeRgb(36, 78, 146), MakeRgb(110, 160, 220), MakeRgb(20, 44, 100),
     MakeRgb(120, 86, 56), MakeRgb(160, 122, 86), MakeRgb(74, 50, 32),
     MakeRgb(30, 90, 70), MakeRgb(70, 130, 104), MakeRgb(16, 54, 44)},
    {"underground", Ground::Rock,
     MakeRgb(96, 84, 72), MakeRgb(66, 58, 50), MakeRgb(126, 112, 98),
     MakeRgb(120, 230, 210), MakeRgb(200, 120, 240),
     MakeRgb(146, 136, 124), MakeRgb(190, 178, 162), MakeRgb(58, 52, 46),
     MakeRgb(146, 136, 124), MakeRgb(190, 178, 162), MakeRgb(58, 52, 46),
     MakeRgb(128, 90, 50), MakeRgb(170, 126, 76), MakeRgb(72, 48, 26),
     MakeRgb(28, 62, 112), MakeRgb(80, 120, 180), MakeRgb(14, 32, 70),
     MakeRgb(128, 90, 50), MakeRgb(170, 126, 76), MakeRgb(72, 48, 26),
     MakeRgb(150, 70, 110), MakeRgb(210, 120, 160), MakeRgb(90, 36, 66)},
    {"lakeside and town", Ground::Cobbles,
     MakeRgb(152, 146, 134), MakeRgb(108, 102, 94), MakeRgb(184, 178, 166),
     MakeRgb(230, 90, 140), MakeRgb(250, 200, 80),
     MakeRgb(170, 72, 56), MakeRgb(212, 110, 86), MakeRgb(104, 40, 32),
     MakeRgb(150, 148, 144), MakeRgb(196, 194, 188), MakeRgb(92, 90, 88),
     MakeRgb(214, 206, 186), MakeRgb(246, 242, 230), MakeRgb(140, 130, 112),
     MakeRgb(46, 120, 180), MakeRgb(130, 190, 236), MakeRgb(24, 70, 126),
     MakeRgb(150, 100, 56), MakeRgb(192, 140, 86), MakeRgb(92, 58, 30),
     MakeRgb(50, 130, 60), MakeRgb(100, 180, 90), MakeRgb(26, 80, 36)},
    {"warm lands", Ground::Sand,
     MakeRgb(220, 194, 128), MakeRgb(190, 158, 98), MakeRgb(242, 222, 164),
     MakeRgb(240, 120, 60), MakeRgb(250, 240, 200),
     MakeRgb(162, 116, 70), MakeRgb(210, 164, 108), MakeRgb(100, 66, 36),
     MakeRgb(162, 116, 70), MakeRgb(210, 164, 108), MakeRgb(100, 66, 36),
     MakeRgb(186, 88, 54), MakeRgb(226, 130, 90), MakeRgb(120, 50, 30),
     MakeRgb(30, 140, 170), MakeRgb(110, 210, 220), MakeRgb(16, 84, 120),
     MakeRgb(150, 104, 60), MakeRgb(196, 150, 96), MakeRgb(96, 62, 34),
     MakeRgb(70, 140, 60), MakeRgb(130, 190, 90), MakeRgb(36, 86, 34)},
};
// clang-format on

}  // namespace

// Hands out a reference into the constant table, not a copy, so a painter can hold it for as long
// as it likes.
const Palette& StylePalette(int style) {
  // The remainder wraps large numbers round: kStyleCount itself gives row 0 again. The style must
  // be zero or more, because % keeps the sign of a negative number and the index would fall before
  // the table.
  return kPalettes[style % kStyleCount];
}

}  // namespace tolvarin::art
