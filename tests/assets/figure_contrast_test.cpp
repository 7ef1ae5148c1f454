// The player, the creature and the thrown waves must stand out on every ground they can
// stand on or fly over, in every tile style, so a loud or dark floor never hides them.
//
// Measure: the ground's colour is the mean, in CIE L*a*b*, of the ground pixels that touch
// the figure (what the eye compares its silhouette with). A figure pixel stands apart when its
// colour lies at least 20 from that mean (CIE76 distance; about 2 is just noticeable, 20 is
// plainly another colour). The figure reads when at least half of its rim (the pixels beside
// the ground: the dark outline) or half of its body (the pixels inside the rim) stand apart:
// the outline carries it on a light ground, the face, hair and tunic on a dark or green one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/image.h"
#include "art/sprites.h"
#include "art/tileset.h"
#include "rules/world/tile_alphabet.h"
#include "state/direction.h"

namespace {

using tolvarin::art::Image;
using tolvarin::art::Rgb;

constexpr int kCell = 16;
constexpr double kApart = 20.0;
constexpr double kMinimumShare = 0.5;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
  double l = 0, a = 0, b = 0;
};

// CIE L*a*b* under D65, where a distance of about 2 is just noticeable.
Lab ToLab(Rgb c) {
  const double r = Linear(tolvarin::art::Red(c)), g = Linear(tolvarin::art::Green(c)),
               bl = Linear(tolvarin::art::Blue(c));
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047);
  const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * bl);
  const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double Distance(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

// Codes the player can stand on, by the movement rules: entered from at least one side,
// or water that the raft carries them over. Holes are left out: arriving on one drops the
// player at once. Code 1 is in: it is also the picture of the rides, which the player
// stands on while riding.
std::vector<int> PlayerGrounds() {
  std::vector<int> codes;
  for (int code = 0; code < 128; ++code) {
    const std::string cell(1, static_cast<char>(code));
    bool enterable = false;
    for (const auto dir : {tolvarin::Direction::Left, tolvarin::Direction::Up, tolvarin::Direction::Right,
                           tolvarin::Direction::Down})
      enterable = enterable || !tolvarin::FirstIn(tolvarin::EntrySet(dir), cell);
    if (tolvarin::FirstIn(tolvarin::RaftWater, cell) || code == 1) enterable = true;
    if (tolvarin::WholeIn(tolvarin::Holes, cell)) enterable = false;
    if (code == tolvarin::kFireMark) enterable = false;  // never left in a cell
    if (enterable) codes.push_back(code);
  }
  return codes;
}

// Cells a thrown wave flies over: all but those that stop it.
std::vector<int> WaveGrounds() {
  std::vector<int> codes;
  for (int code = 0; code < 128; ++code)
    if (code != tolvarin::kFireMark &&
        !tolvarin::WholeIn(tolvarin::WaveStopping, std::string(1, static_cast<char>(code))))
      codes.push_back(code);
  return codes;
}

std::vector<int> CreatureGrounds() {
  std::vector<int> codes;
  for (int code = 0; code < 128; ++code)
    if (code != tolvarin::kFireMark &&
        !tolvarin::FirstIn(tolvarin::CreatureBlocking, std::string(1, static_cast<char>(code))))
      codes.push_back(code);
  return codes;
}

// The share of the figure's rim, or of its body, that stands apart from the ground around
// it, whichever is more.
double StandingOut(const Image& figure, const Image& ground) {
  auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kCell && y < kCell && figure.At(x, y) != tolvarin::art::kTransparent;
  };
  Lab ring;
  int rings = 0;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touches = touches || drawn(x + dx, y + dy);
      if (drawn(x, y) || !touches) continue;
      const Lab c = ToLab(ground.At(x, y));
      ring.l += c.l, ring.a += c.a, ring.b += c.b, ++rings;
    }
  ring.l /= rings, ring.a /= rings, ring.b /= rings;
  // The rim (figure pixels beside the ground) and the body inside it, counted apart.
  int apart[2] = {0, 0}, pixels[2] = {0, 0};
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      if (drawn(x, y)) {
        const int rim = !drawn(x - 1, y) || !drawn(x + 1, y) || !drawn(x, y - 1) || !drawn(x, y + 1);
        ++pixels[rim];
        apart[rim] += Distance(ToLab(figure.At(x, y)), ring) >= kApart;
      }
  auto share = [&](int part) { return pixels[part] ? static_cast<double>(apart[part]) / pixels[part] : 0.0; };
  return std::max(share(0), share(1));
}

TEST(FigureContrast, PlayerCreatureAndWavesStandOutOnEveryGroundTheyCross) {
  const Image sprites = tolvarin::art::MakeSpriteSheet();
  const Image explosions = tolvarin::art::MakeExplosionSheet();
  const Image tiles = tolvarin::art::MakeTileset();
  struct Figure {
    const char* name;
    std::vector<Image> looks;  // its four directions, or the four kinds of wave
    std::vector<int> grounds;
  };
  auto row = [](const Image& sheet, int y) {
    std::vector<Image> looks;
    for (int k = 0; k < 4; ++k) looks.push_back(sheet.Crop(k * kCell, y, kCell, kCell));
    return looks;
  };
  std::vector<Image> waves;
  for (int kind = 0; kind < 4; ++kind) waves.push_back(explosions.Crop(384, kind * kCell, kCell, kCell));
  const Figure figures[] = {{"player", row(sprites, 0), PlayerGrounds()},
                            {"creature", row(sprites, kCell), CreatureGrounds()},
                            {"wave", waves, WaveGrounds()}};
  for (const Figure& f : figures) {
    ASSERT_GT(f.grounds.size(), 40u) << f.name;  // the plain cells alone are more
    for (int look = 0; look < 4; ++look) {
      const Image& figure = f.looks[look];
      for (int style = 0; style < 5; ++style)
        for (const int code : f.grounds) {
          EXPECT_GE(StandingOut(figure, tiles.Crop(code * kCell, style * kCell, kCell, kCell)), kMinimumShare)
              << f.name << " " << look << " on code " << code << " in style " << style;
        }
    }
  }
}

// The measure itself: a figure in the ground's own colours is hidden, a dark one on a pale
// ground is not.
TEST(FigureContrast, MeasureTellsAHiddenFigureFromAPlainOne) {
  Image figure(kCell, kCell, tolvarin::art::kTransparent);
  figure.FillRect(4, 4, 8, 8, tolvarin::art::MakeRgb(40, 40, 40));
  figure.FillRect(5, 5, 6, 6, tolvarin::art::MakeRgb(56, 52, 50));
  EXPECT_LT(StandingOut(figure, Image(kCell, kCell, tolvarin::art::MakeRgb(50, 50, 50))), kMinimumShare);
  EXPECT_GE(StandingOut(figure, Image(kCell, kCell, tolvarin::art::MakeRgb(230, 230, 230))), kMinimumShare);
}

}  // namespace
