// The pictures drawn by tools/art: the files the game loads, their layouts, and whether the
// tile pictures show what each cell does.
#include "art/art.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "art/area_sheet.h"
#include "art/peaks_high.h"
#include "art/sprites.h"
#include "art/tileset.h"
#include "art/title.h"

namespace {

using tolvarin::art::Bytes;
using tolvarin::art::Image;

constexpr int kCell = 16;

// An unreadable file gives an empty result, so callers check for that or for a minimum size before
// they index.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Joins four bytes, lowest first, as BMP stores them. The last is widened before the shift, since
// 0x80 or more shifted by 24 does not fit a signed int. The caller must have checked the length.
uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t Be32(const Bytes& b, std::size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

Image Cell(const Image& sheet, int x, int y, int size) {
  return sheet.Crop(x, y, size, size);
}

// Expects a square cell: k runs over the width and serves all four edges at once. A pixel of zero
// counts as transparent.
bool BorderIsTransparent(const Image& cell) {
  for (int k = 0; k < cell.width; ++k)
    if (cell.At(k, 0) || cell.At(k, cell.height - 1) || cell.At(0, k) || cell.At(cell.width - 1, k))
      return false;
  return true;
}

int DrawnPixels(const Image& cell) {
  int n = 0;
  for (auto p : cell.pixels) n += p != tolvarin::art::kTransparent;
  return n;
}

// Draws the files afresh and compares them with the build's copies, so a changed painter shows up
// until the data folder is regenerated. Comparing inside EXPECT_TRUE keeps whole pictures out of
// the failure message.
TEST(PictureFiles, DataFolderHoldsWhatTheGeneratorDrawsNow) {
  for (const auto& file : tolvarin::art::MakeGameFiles()) {
    Bytes onDisk = ReadFile(std::string(TOLVARIN_ART_DATA_DIR) + "/" + file.name);
    EXPECT_FALSE(onDisk.empty()) << file.name << " is missing from the build's data folder";
    EXPECT_TRUE(onDisk == file.bytes) << file.name << " is stale";
  }
}

TEST(PictureFiles, HaveTheSizesAndFormatTheGameLoads) {
  struct Expected {
    const char* name;
    uint32_t width, height;
  };
  // The sizes follow from the cell layout: picme is 4 by 2 cells of 16, explosion is 8 phases of
  // 48 plus a column 16 wide (400), title is 8 frames 40 high (320).
  const Expected bmps[] = {{"tileset.bmp", 2048, 160},
                           {"picme.bmp", 64, 32},
                           {"explosion.bmp", 400, 64},
                           {"title.bmp", 180, 320},
                           {"tolvarin-icon.bmp", 64, 64}};
  for (const auto& e : bmps) {
    SCOPED_TRACE(e.name);
    Bytes b = ReadFile(std::string(TOLVARIN_ART_DATA_DIR) + "/" + e.name);
    // The two headers take 14 and 40 bytes; a shorter file would be indexed out of bounds below.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size());
    EXPECT_EQ(Le32(b, 10), 54u);  // pixels straight after the header
    EXPECT_EQ(Le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(Le32(b, 18), e.width);
    EXPECT_EQ(Le32(b, 22), e.height);  // positive: stored bottom-up
    EXPECT_EQ(b[26] | (b[27] << 8), 1);
    EXPECT_EQ(b[28] | (b[29] << 8), 24);
    EXPECT_EQ(Le32(b, 30), 0u);  // uncompressed
    // Rows are padded to a multiple of 4 bytes. For title.bmp 180 * 3 = 540 needs no padding,
    // which gives 54 + 540 * 320 = 172854 bytes.
    EXPECT_EQ(b.size(), 54u + ((e.width * 3 + 3) & ~3u) * e.height);
  }
  Bytes png = ReadFile(std::string(TOLVARIN_ART_DATA_DIR) + "/tolvarin.png");
  // The 8-byte signature and the 25-byte IHDR chunk, which hold the fields read below at fixed
  // offsets.
  ASSERT_GE(png.size(), 33u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(Be32(png, 16), 64u);
  EXPECT_EQ(Be32(png, 20), 64u);
  EXPECT_EQ(png[24], 8);  // bits per channel
  EXPECT_EQ(png[25], 6);  // RGBA
  // The closing chunk is length, type and checksum, 4 bytes each, so its type starts 8 bytes
  // before the end.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(PictureFiles, SameBytesOnEveryRun) {
  auto first = tolvarin::art::MakeGameFiles();
  auto second = tolvarin::art::MakeGameFiles();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;
}

class TileSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = new Image(tolvarin::art::MakeTileset()); }
  static void TearDownTestSuite() { delete sheet_; }
  // The column is the character code and the row the style: '0' (48) in style 1 lies at x 768, y
  // 16.
  static Image Tile(int code, int row) { return Cell(*sheet_, code * kCell, row * kCell, kCell); }
  static Image* sheet_;
};
Image* TileSheet::sheet_ = nullptr;

TEST_F(TileSheet, RowsFiveToNineRepeatTheFiveStyles) {
  ASSERT_EQ(sheet_->width, 2048);
  ASSERT_EQ(sheet_->height, 160);
  for (int row = 0; row < 5; ++row)
    for (int code = 0; code < 128; ++code)
      ASSERT_EQ(Tile(code, row).pixels, Tile(code, row + 5).pixels) << "code " << code << " row " << row;
}

// Every character some rule gives a meaning to must not pass for the plain floor "0".
TEST_F(TileSheet, EveryCellWithARoleLooksUnlikeTheFloor) {
  // Codes below 32 are listed by number, the printable ones in the string. '0' is left out, as it
  // would be compared with itself.
  std::vector<int> roles = {1, 2, 18, 19, 20, 23, 24, 25, 27, 28, 29, 30, 31};
  for (char c : std::string(
           " !\"#%&'()*+,-/12358:;<>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}"))
    roles.push_back(static_cast<unsigned char>(c));
  for (int style = 0; style < 5; ++style) {
    Image floor = Tile('0', style);
    for (int code : roles)
      EXPECT_NE(Tile(code, style).pixels, floor.pixels) << "code " << code << " style " << style;
  }
}

// Cells of one family must be told apart: which door, which way a pusher goes, which switch.
TEST_F(TileSheet, MembersOfAFamilyLookDifferent) {
  // Members are compared pair by pair within a family, so six codes give 15 comparisons; a code
  // such as 'z' or '2' may belong to two families.
  const std::vector<std::vector<int>> families = {
      {'(', ')', '*', '+', '-', '/'},
      {27, 28, 29, 30, 31, 'Y', 'Z', 'z'},
      {'v', 'w', 'x', 'y', '2', ':'},
      {'r', 's', 't', 'u'},
      {'o', 'p', 'q'},
      {'U', 'V', 'W', 'O', 'P', 'Q', 'R', 'S', 'T'},
      {';', '{', '|', '}'},
      {']', '\\', '[', '2'},
      {'<', '>'},
      {23, 24, 25},
      {'@', '_', 'z'},
      {'&', '\''},
      {'1', '3', '#', ',', '"', '`'},
      {1, 2},
  };
  for (int style = 0; style < 5; ++style)
    for (const auto& family : families)
      for (std::size_t i = 0; i < family.size(); ++i)
        for (std::size_t j = i + 1; j < family.size(); ++j)
          EXPECT_NE(Tile(family[i], style).pixels, Tile(family[j], style).pixels)
              << "codes " << family[i] << " and " << family[j] << " in style " << style;
}

// A wall letter's closed sides are drawn over the edge; its open sides show the floor there.
TEST_F(TileSheet, WallPicturesShowExactlyTheirClosedSides) {
  struct Walls {
    char letter;
    // This order is also the side numbering 0 to 3 used below.
    bool top, left, bottom, right;
  };
  // Covers each mix of closed sides except none and all four: 4 singles, 6 pairs and 4 triples
  // make the 14 letters A to N.
  const Walls table[] = {
      {'A', 1, 0, 0, 0}, {'B', 0, 1, 0, 0}, {'C', 0, 0, 1, 0}, {'D', 0, 0, 0, 1}, {'E', 1, 1, 0, 0},
      {'F', 1, 0, 0, 1}, {'G', 1, 0, 1, 0}, {'H', 0, 1, 0, 1}, {'I', 0, 1, 1, 0}, {'J', 0, 0, 1, 1},
      {'K', 1, 1, 0, 1}, {'L', 1, 1, 1, 0}, {'M', 0, 1, 1, 1}, {'N', 1, 0, 1, 1},
  };
  // The middle of each edge: no neighbouring wall reaches it.
  auto edgeMatchesFloor = [](const Image& tile, const Image& floor, int side) {
    // Looks at pixels 6 to 9 of the side. One differing pixel is enough to count the edge as drawn
    // over.
    for (int k = 6; k < 10; ++k) {
      // Side 0 fixes y at 0, side 1 x at 0, side 2 y at 15 and side 3 x at 15; k runs along the
      // other axis.
      int x = side == 1 ? 0 : (side == 3 ? 15 : k), y = side == 0 ? 0 : (side == 2 ? 15 : k);
      if (tile.At(x, y) != floor.At(x, y)) return false;
    }
    return true;
  };
  for (int style = 0; style < 5; ++style) {
    Image floor = Tile('0', style);
    for (const auto& w : table)
      for (char letter : {w.letter, static_cast<char>(w.letter - 'A' + 'a')}) {
        SCOPED_TRACE(std::string("wall ") + letter + " style " + std::to_string(style));
        // Small letters close the same sides as capitals: 'F' and 'f' must both differ from the
        // floor at the top and right and match it at the left and bottom.
        Image tile = Tile(letter, style);
        const bool closed[4] = {w.top, w.left, w.bottom, w.right};
        for (int side = 0; side < 4; ++side)
          EXPECT_EQ(edgeMatchesFloor(tile, floor, side), !closed[side]) << side;
      }
    for (char letter = 'A'; letter <= 'N'; ++letter)
      EXPECT_NE(Tile(letter, style).pixels, Tile(letter - 'A' + 'a', style).pixels) << letter;
  }
}

// The high Peaks' frozen tarns take "&" and "~" in the highlands, and there the tile set
// shows them (no painter before them claims the codes); other styles keep their own.
TEST_F(TileSheet, TarnPicturesBelongToTheHighlandsOnly) {
  for (int code : {'&', '~'})
    for (int style = 0; style < 5; ++style) {
      Image drawn(kCell, kCell);
      const bool ours = tolvarin::art::PaintPeaksHighTile(drawn, code, style);
      EXPECT_EQ(ours, style == 1) << "code " << code << " style " << style;
      if (ours) {
        EXPECT_EQ(Tile(code, style).pixels, drawn.pixels) << "code " << code;
      }
    }
}

// A tarn is black ice: it must not read as snow beside it.
TEST_F(TileSheet, TarnIceIsFarDarkerThanTheSnow) {
  auto brightness = [](const Image& t) {
    long sum = 0;
    for (auto p : t.pixels) sum += tolvarin::art::Red(p) + tolvarin::art::Green(p) + tolvarin::art::Blue(p);
    return sum;
  };
  // Twice the ice must still be below the snow, so the ice has less than half its brightness; the
  // shingle must have more than half.
  EXPECT_LT(brightness(Tile('~', 1)) * 2, brightness(Tile('0', 1)));
  EXPECT_GT(brightness(Tile('&', 1)) * 2, brightness(Tile('0', 1)));  // shingle sits in the snow
}

TEST(Sprites, EachFigureStandsInTransparentBlack) {
  Image sheet = tolvarin::art::MakeSpriteSheet();
  ASSERT_EQ(sheet.width, 64);
  ASSERT_EQ(sheet.height, 32);
  for (int row = 0; row < 2; ++row)
    for (int dir = 0; dir < 4; ++dir) {
      SCOPED_TRACE("row " + std::to_string(row) + " direction " + std::to_string(dir));
      Image figure = Cell(sheet, dir * kCell, row * kCell, kCell);
      EXPECT_TRUE(BorderIsTransparent(figure));
      // The clear border leaves 14 by 14 = 196 pixels, of which the figure must fill more than 60.
      EXPECT_GT(DrawnPixels(figure), 60);
      // Looks back at earlier directions of the same row, which covers each pair once.
      for (int other = 0; other < dir; ++other)
        EXPECT_NE(figure.pixels, Cell(sheet, other * kCell, row * kCell, kCell).pixels);
    }
}

TEST(Sprites, ExplosionPhasesAndWavesStandInTransparentBlack) {
  Image sheet = tolvarin::art::MakeExplosionSheet();
  ASSERT_EQ(sheet.width, 400);
  ASSERT_EQ(sheet.height, 64);
  int previous = 0;
  for (int phase = 0; phase < 8; ++phase) {
    Image picture = Cell(sheet, 48 * phase, 0, 48);
    EXPECT_TRUE(BorderIsTransparent(picture)) << phase;
    EXPECT_GT(DrawnPixels(picture), 20) << phase;
    // Neighbouring phases must differ in the number of drawn pixels, not just in their
    // arrangement.
    EXPECT_NE(DrawnPixels(picture), previous) << phase;
    previous = DrawnPixels(picture);
  }
  EXPECT_EQ(DrawnPixels(sheet.Crop(0, 48, 384, 16)), 0);  // below the phases: nothing
  for (int kind = 0; kind < 4; ++kind) {
    // The waves stand in the last 16 columns, after 8 * 48 = 384 pixels of phases.
    Image wave = Cell(sheet, 384, 16 * kind, kCell);
    EXPECT_TRUE(BorderIsTransparent(wave)) << kind;
    EXPECT_GT(DrawnPixels(wave), 20) << kind;
  }
}

TEST(TitleStrip, EightDifferentFramesOfTheDialogPicture) {
  Image strip = tolvarin::art::MakeTitleStrip();
  ASSERT_EQ(strip.width, tolvarin::art::kTitleWidth);
  ASSERT_EQ(strip.height, tolvarin::art::kTitleHeight * tolvarin::art::kTitleFrames);
  // Holds a frame against the one before it: f = 1 compares rows 40 to 79 with rows 0 to 39.
  for (int f = 1; f < tolvarin::art::kTitleFrames; ++f)
    EXPECT_NE(strip.Crop(0, f * 40, 180, 40).pixels, strip.Crop(0, (f - 1) * 40, 180, 40).pixels) << f;
}

}  // namespace

namespace {

// In the first text the 2 and 5 after the ! belong to the pickup and must not appear in the set,
// nor must the line endings.
TEST(AreaSheet, ShowsTheCellsOfTheMapsAndNotTheirTexts) {
  using tolvarin::art::CodesInMapText;
  // A sign's and a pickup's texts are not cells; "?" and "!" themselves are.
  EXPECT_EQ(CodesInMapText("00?Zebra@1\r\n0!25@\r\n"), (std::set<int>{'0', '1', '?', '!'}));
  // Unclosed text swallows the rest of the line without an error.
  EXPECT_EQ(CodesInMapText("0?never closed"), (std::set<int>{'0', '?'}));
  const tolvarin::art::Image few = tolvarin::art::MakeAreaSheet("Plains", 0, {'0', '1'});
  std::set<int> many;
  for (int c = 32; c < 96; ++c) many.insert(c);
  const tolvarin::art::Image more = tolvarin::art::MakeAreaSheet("Plains", 0, many);
  EXPECT_EQ(few.width, more.width);
  EXPECT_GT(more.height, few.height) << "64 pictures need more rows than 2";
}

}  // namespace
