// The ground kinds: the tile pictures sorted into grounds, ranked so that water lies
// over the shore, rock over the ground at its foot, and a path over the grass.
#include "art/ground_kinds.h"

#include <string>

#include "art/canopy.h"
#include "art/cave_tiles.h"
#include "art/grier_tiles.h"
#include "art/lake_tiles.h"
#include "art/mine_tiles.h"
#include "art/peaks.h"
#include "art/peaks_high.h"
#include "art/plains.h"
#include "art/swamp.h"
#include "art/town_tiles.h"
#include "art/warm_lands.h"

namespace tolvarin::art {
namespace {

enum Kind {
  kFixed = -1,
  kFloor,
  kStones,
  kEarth,
  kGrass,
  kField,
  kPaving,
  kMud,
  kPath,
  kSand,
  kIce,
  kSnow,
  kReeds,
  kForest,
  kWater,
  kDeepWater,
  kHole,
  kBoulders,
  kRock,
};

// clang-format off
const GroundKindArt kKinds[] = {
    {"floor", 10, EdgeShape::None, false},   // the style's own ground, under everything
    {"stones", 11, EdgeShape::None, false},  // a boulder alone: a thing, the grounds round it only rim it
    {"earth", 12, EdgeShape::Worn, false},
    {"grass", 15, EdgeShape::Worn, false},
    {"field", 20, EdgeShape::Worn, false},
    {"paving", 22, EdgeShape::Worn, false},
    {"mud", 24, EdgeShape::Worn, false},
    {"path", 30, EdgeShape::Worn, false},
    {"sand", 34, EdgeShape::Worn, false},
    {"ice", 40, EdgeShape::Shore, false},
    {"snow", 45, EdgeShape::Snow, false},
    {"reeds", 50, EdgeShape::Leaves, true},
    {"forest", 55, EdgeShape::Leaves, true},
    {"water", 60, EdgeShape::Shore, false},
    {"deep-water", 65, EdgeShape::Deep, false},
    {"hole", 80, EdgeShape::Rim, true},  // above rock: a cliff into a hole is its wall
    {"boulders", 72, EdgeShape::Cliff, true},  // a hillside of boulders ends in a broken cliff
    {"rock", 75, EdgeShape::Cliff, false},
};
// clang-format on

struct Entry {
  int kind;
  int variants;
  bool thing = false;  // a thing standing on the ground, which must stay plain to see
};

// The style's own floor: snow in the highlands, where the ground itself is a drift.
int FloorKind(int style) {
  return style == 1 ? kSnow : kFloor;
}

// Each area's own codes, where they differ from the pictures every style shares.
// One line per group of codes reads better than one per code.
// clang-format off
bool AreaEntry(int style, int code, Entry& e) {
  switch (style) {
    case 0:
      switch (code) {
        case kBankNorth: case kBankSouth: case kBankWest: case kBankEast: case kBankNorthWest:
        case kBankNorthEast: case kBankSouthWest: case kBankSouthEast:
          e = {kFixed, 0};  // the plains' banks are drawn already
          return true;
        case kWheat: case kTilledSoil: case kFarmyard: case '9':
          e = {kField, 0};
          return true;
        case kMossyPaving: case '8':
          e = {kPaving, 0};
          return true;
        case kSwampReeds:
          e = {kReeds, 2};
          return true;
        case kSwampMud:
          e = {kMud, 2};
          return true;
        case kSwampShore:
          e = {kFixed, 0};
          return true;
        default:
          return false;
      }
    case 1:
      switch (code) {
        case 5: case 6: case 7: case 8:  // the mountain's cliff feet are drawn already
          e = {kFixed, 0};
          return true;
        case 4: case kPeaksDrift: case kPeaksNeve:
          e = {kSnow, 2};
          return true;
        case 11: case kPeaksScree: case kPeaksShingle:
          e = {kEarth, 2};
          return true;
        case 12: case kGrierTrodden: case kPeaksTrail:
          e = {kPath, 0};
          return true;
        case kGrierCobbles:
          e = {kPaving, 0};
          return true;
        case kGrierFrozen: case '{':
          e = {kIce, 0};
          return true;
        case kPeaksTarn:
          e = {kWater, 0};
          return true;
        case kGrierFishRack: case kPeaksCairn:
          e = {kSnow, 0, true};  // things standing in the snow
          return true;
        default:
          return false;
      }
    case 2:
      switch (code) {
        case '%':
          e = {kFloor, 3};
          return true;
        case kMineCart: case kMineLamp: case kMineOreVein: case kMineTimberSet: case kGrierBarrel:
          e = {kFloor, 0, true};
          return true;
        case kMineShallows: case kCaveRunnel:
          e = {kMud, 0};
          return true;
        case kGrierFlagstone:
          e = {kPaving, 0};
          return true;
        case kCaveFlowstone: case kCaveCrystalSand:
          e = {kSand, 2};
          return true;
        case kCaveCrystals: case kCaveStalagmite: case kCaveBones: case kCavePearls:
          e = {kFloor, 0, true};
          return true;
        case kCaveWetStone:
          e = {kMud, 0};
          return true;
        default:
          return false;
      }
    case 3:
      switch (code) {
        case kLakeShoreNorth: case kLakeShoreEast: case kLakeShoreSouth: case kLakeShoreWest:
        case kLakeCornerNorthEast: case kLakeCornerNorthWest: case kLakeCornerSouthEast:
        case kLakeCornerSouthWest: case kLakeBeacon: case kLakeThatch: case kLakeWreckRibs:
        case kTownMasonry: case kTownRoof: case kTownFront: case kTownFountain: case kTownStallSouth:
        case kTownStallNorth:
          e = {kFixed, 0};
          return true;
        case kLakeSand:
          e = {kSand, 2};
          return true;
        case kLakeDeepWater:
          e = {kDeepWater, 3};
          return true;
        case kLakeReeds:
          e = {kReeds, 3};
          return true;
        case kLakeFlagstones: case kTownPaving:
          e = {kPaving, 0};
          return true;
        case kTownWorn:
          e = {kPath, 0};
          return true;
        case kTownLawn: case kTownFlowers:
          e = {kGrass, code == kTownLawn ? 2 : 0};
          return true;
        case '0':
          e = {kFloor, 0};  // setts: a variant would break their courses
          return true;
        default:
          return false;
      }
    case 4:
      switch (code) {
        case kWarmDryGrass: case kWarmOasisGrass:
          e = {kGrass, 3};
          return true;
        case kWarmTussock:
          e = {kGrass, 2};
          return true;
        case kWarmCrackedEarth: case kWarmPebbles:
          e = {kEarth, 2};
          return true;
        case kWarmRiverSilt: case kWarmDampSand: case kWarmSandDrift:
          e = {kSand, 0};
          return true;
        // The towers' floors, walls, pillars, carpets and raked gravel are built: square edges, no
        // ground frays over them, and a pool laid in such a floor keeps its basin.
        case kWarmFlagstones: case kWarmTerracotta: case kWarmMosaic: case kWarmDriftedFlags:
        case kWarmCrackedFlags: case kWarmChequer: case kWarmWallBase: case '3': case '&': case '~':
          e = {kFixed, 0};
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

Entry EntryOf(int style, int code) {
  Entry e{kFixed, 0};
  if (AreaEntry(style, code, e)) return e;
  const char ch = static_cast<char>(code);
  if ((ch >= 'A' && ch <= 'N') || (ch >= 'a' && ch <= 'n')) return {kFixed, 0};
  switch (code) {
    case '0':
      return {FloorKind(style), 3};
    case '2': case 'v': case 'w': case 'x': case 'y':
      return {kWater, code == '2' ? 3 : 0};
    case ':':
      return {kIce, 2};
    case '.':
      return {kPath, 0};
    case '3':
      return {kRock, 3};
    case '1':
      // Boulders fill whole hillsides in the highlands, underground and in the warm
      // lands, a ground like rock; elsewhere they lie alone or in the water, things
      // to make out.
      return style == 1 || style == 2 || style == 4 ? Entry{kBoulders, 3} : Entry{kStones, 0, true};
    case '+': case '-': case '&': case '\'':  // doors and markers
      return {FloorKind(style), 0, true};
    case '"': case '#':
      // Trees and bushes make one wood. No variants: a tree moved round in its own
      // cell comes apart against its unmoved neighbours; a large fill shows a canopy.
      return {kForest, 0};
    case ';': case '{': case '|': case '}':
      return {kHole, 0};
    // The plain cells and the things that stand on the floor take the floor's edges.
    case '4': case '6': case '7': case '9': case '~': case 127: case '$': case '%':
    case '?': case '!': case '<': case '>': case '(': case ')': case '*': case '/':
    case ' ': case 'U': case 'V': case 'W': case 'o': case 'p': case 'q': case 18: case 19: case 20:
      return {FloorKind(style), 0};
    default:
      // Control codes without a role are the floor with an ornament; the devices,
      // rides, planks, logs and ledges are drawn whole.
      if (code < 32 && code != 1 && code != 2 && code != 3 && !(code >= 23 && code <= 31)) return {FloorKind(style), 0};
      return {kFixed, 0};
  }
}

// clang-format on

constexpr const char* kEdgeNames[] = {"none", "shore", "deep", "rim", "cliff", "leaves", "snow", "worn"};

}  // namespace

const GroundKindArt& GroundKindAt(int kind) {
  return kKinds[kind];
}

int GroundKindOf(int style, int code) {
  return EntryOf(style, code).kind;
}

int GroundVariantsOf(int style, int code) {
  const Entry e = EntryOf(style, code);
  return e.kind == kFixed ? 0 : e.variants;
}

std::string GroundKindsText() {
  std::string text =
      "# The ground kind of every picture of tileset.bmp, for the shaped look; drawn by\n"
      "# tolvarin-art with the pictures. docs/modding.md describes the lines.\n"
      "#\n"
      "# kind NAME RANK EDGE [middle]: a ground draws its EDGE (none, shore, deep, rim,\n"
      "# cliff, leaves, snow, worn) over the border of a neighbour of a lower RANK;\n"
      "# \"middle\" takes its pixels from the middle of the neighbour's picture.\n";
  for (const GroundKindArt& k : kKinds) {
    text.append("kind ").append(k.name).append(" ").append(std::to_string(k.rank)).append(" ");
    text.append(kEdgeNames[static_cast<int>(k.edge)]).append(k.fromMiddle ? " middle\n" : "\n");
  }
  text +=
      "\n"
      "# tile STYLE CODE KIND [VARIANTS] [thing] [canopy]: the picture of CODE in STYLE\n"
      "# shows KIND; a large fill of it shows VARIANTS more pictures from variants.bmp;\n"
      "# \"thing\": it shows a thing standing on the ground, which other grounds only\n"
      "# rim; \"canopy\": a large fill of it shows the next canopy of variants.bmp.\n"
      "# The kind \"fixed\" is known without a line: nothing is drawn over it and it\n"
      "# draws no edge.\n";
  for (int style = 0; style < 5; ++style)
    for (int code = 0; code < 128; ++code) {
      const Entry e = EntryOf(style, code);
      text.append("tile ").append(std::to_string(style)).append(" ").append(std::to_string(code)).append(" ");
      text.append(e.kind == kFixed ? "fixed" : kKinds[e.kind].name);
      if (e.kind != kFixed && e.variants > 0) text.append(" ").append(std::to_string(e.variants));
      if (e.kind != kFixed && e.thing) text.append(" thing");
      if (CanopyOf(style, code) != Canopy::None) text.append(" canopy");
      text.append("\n");
    }
  return text;
}

}  // namespace tolvarin::art
