/*
 * Answers the drawing's questions about a picture code from the same sets and constants the rules
 * test cells with; RuleClass builds on HasRole, and codes above 127 get false or 0.
 */
#include "rules/world/tile_roles.h"

#include <string_view>

#include "rules/world/pushers.h"
#include "rules/world/tile_alphabet.h"

namespace tolvarin {
namespace {

bool OneOf(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

}  // namespace

bool HasRole(unsigned code) {
  // Must come before the cast, which keeps only the low eight bits: 319 would otherwise pass for
  // "?" (63).
  if (code > 127) return false;
  const char c = static_cast<char>(code);
  if (IsMarkChar(c) || IsSignChar(c) || PusherDirection(static_cast<int>(code))) return true;
  if (OneOf(kTeleporters, c) || OneOf(kSwitches, c) || OneOf(kCrumbleStages, c)) return true;
  switch (c) {
    case kFire:
    case kWarpDoor:
    case kStairsUp:
    case kStairsDown:
    case kWaveReverser:
    case kWaveTurner:
    case kShockable:
    case kFrozen:
    case kGearTaker:
    case kEventCell:
    case kExplosive:
    case kSteppingTileA:
    case kSteppingTileB:
    case kSteppingTileC:
      return true;
    default:
      return false;
  }
}

uint32_t RuleClass(unsigned code) {
  if (code > 127) return 0;
  const char c = static_cast<char>(code);
  static constexpr const TileSet* kSets[] = {&EntryLeft, &EntryUp, &EntryRight,       &EntryDown,
                                             &RaftWater, &Holes,   &CreatureBlocking, &WaveStopping};
  // Bit 0 is the role and bit k + 1 stands for kSets[k], so ";" (Holes and CreatureBlocking, no
  // role) gives 64 + 128 = 192.
  uint32_t bits = HasRole(code) ? 1u : 0u;
  for (std::size_t k = 0; k < std::size(kSets); ++k)
    if (kSets[k]->contains(c)) bits |= 2u << k;
  return bits;
}

bool Blocks(unsigned code) {
  if (code > 127) return false;
  const char c = static_cast<char>(code);
  // One open side is enough for false: "5" is missing only from EntryDown.
  return EntryLeft.contains(c) && EntryUp.contains(c) && EntryRight.contains(c) && EntryDown.contains(c);
}

}  // namespace tolvarin
