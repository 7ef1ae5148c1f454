/*
 * Puts creatures on their starting cells from one constant table in which the row number is also
 * the creature's index in game.Creatures. PlaceCreatures takes one map at a time, picks out the
 * rows of that map and writes them over the matching creatures, so the whole array is set only
 * once every map with rows has been placed. CreatureTable gives other code the same rows to read.
 * Nothing here writes to the table, so placing a map again gives the same start whatever has
 * happened to its creatures since.
 */
#include "rules/world/creature_placement.h"

#include <array>

#include "game/game.h"

namespace tolvarin {
namespace {

// Short names keep the table one row a line.
constexpr WaveKind kExt = WaveKind::Extinguisher;
constexpr WaveKind kShock = WaveKind::ShockWave;
constexpr WaveKind kNapalm = WaveKind::Napalm;
constexpr WaveKind kFreeze = WaveKind::FreezeBeam;
// Wave kinds and creature kinds are separate enum types, so a row with those two columns swapped
// does not compile. Map, x and y are all plain int16_t, and a mix-up among them goes unnoticed.
constexpr CreatureKind kTurret = CreatureKind::Turret;
constexpr CreatureKind kStalker = CreatureKind::Stalker;
constexpr CreatureKind kSentry = CreatureKind::Sentry;
constexpr CreatureKind kRowTracker = CreatureKind::RowTracker;
constexpr CreatureKind kColumnTracker = CreatureKind::ColumnTracker;

// The array size is fixed at kCreatureCount: a row too many does not compile, while a missing row
// leaves a zeroed one at the end, which would place the last creature on map 0 at cell (0, 0). A
// row inserted in the middle moves every later creature to a new index, so the index comments
// after it must change too. Each start lies inside the outermost columns and rows, with x in
// 1..117 and y in 1..88, so no creature begins on a map edge.
constexpr std::array<CreatureStart, kCreatureCount> kStarts{{
    // map, x, y, wave kind, kind   // index
    {0, 61, 79, kShock, kTurret},            // 0
    {5, 61, 16, kShock, kTurret},            // 1
    {17, 54, 40, kShock, kTurret},           // 2
    {17, 53, 41, kShock, kTurret},           // 3
    {17, 52, 42, kShock, kTurret},           // 4
    {17, 51, 43, kShock, kTurret},           // 5
    {17, 50, 44, kShock, kTurret},           // 6
    {17, 37, 53, kShock, kTurret},           // 7
    {17, 43, 60, kShock, kTurret},           // 8
    {17, 21, 63, kShock, kStalker},          // 9
    {17, 11, 61, kShock, kTurret},           // 10
    {18, 1, 29, kShock, kTurret},            // 11
    {18, 2, 30, kShock, kTurret},            // 12
    {18, 21, 40, kShock, kTurret},           // 13
    {18, 7, 87, kShock, kStalker},           // 14
    {18, 48, 85, kShock, kTurret},           // 15
    {18, 53, 84, kShock, kTurret},           // 16
    {18, 58, 83, kShock, kTurret},           // 17
    {19, 117, 9, kShock, kTurret},           // 18
    {19, 88, 29, kShock, kTurret},           // 19
    {19, 85, 12, kShock, kTurret},           // 20
    {19, 84, 10, kShock, kTurret},           // 21
    {19, 7, 46, kNapalm, kTurret},           // 22
    {19, 19, 44, kShock, kTurret},           // 23
    {20, 101, 42, kShock, kTurret},          // 24
    {20, 77, 43, kShock, kTurret},           // 25
    {21, 98, 42, kNapalm, kStalker},         // 26
    {21, 82, 43, kNapalm, kStalker},         // 27
    {34, 23, 38, kShock, kStalker},          // 28
    {39, 33, 39, kShock, kTurret},           // 29
    {39, 71, 14, kShock, kTurret},           // 30
    {42, 20, 55, kShock, kTurret},           // 31
    {43, 17, 88, kShock, kTurret},           // 32
    {44, 21, 7, kShock, kTurret},            // 33
    {44, 21, 85, kNapalm, kTurret},          // 34
    {44, 61, 88, kExt, kTurret},             // 35
    {44, 60, 86, kShock, kTurret},           // 36
    {45, 106, 40, kExt, kTurret},            // 37
    {46, 37, 28, kExt, kTurret},             // 38
    {46, 34, 28, kShock, kTurret},           // 39
    {47, 15, 11, kExt, kTurret},             // 40
    {47, 83, 54, kShock, kTurret},           // 41
    {47, 59, 59, kNapalm, kTurret},          // 42
    {47, 74, 57, kNapalm, kTurret},          // 43
    {47, 75, 44, kNapalm, kTurret},          // 44
    {47, 82, 8, kShock, kTurret},            // 45
    {54, 58, 51, kShock, kTurret},           // 46
    {54, 59, 36, kShock, kTurret},           // 47
    {54, 60, 42, kShock, kTurret},           // 48
    {56, 29, 77, kNapalm, kTurret},          // 49
    {56, 73, 79, kNapalm, kTurret},          // 50
    {60, 87, 25, kShock, kTurret},           // 51
    {60, 111, 24, kShock, kSentry},          // 52
    {61, 47, 30, kFreeze, kTurret},          // 53
    {61, 90, 4, kShock, kTurret},            // 54
    {61, 95, 3, kShock, kTurret},            // 55
    {61, 100, 2, kShock, kTurret},           // 56
    {61, 104, 1, kShock, kTurret},           // 57
    {62, 45, 22, kNapalm, kTurret},          // 58
    {62, 45, 30, kNapalm, kTurret},          // 59
    {62, 72, 27, kFreeze, kStalker},         // 60
    {62, 66, 23, kFreeze, kSentry},          // 61
    {63, 36, 33, kShock, kTurret},           // 62
    {63, 83, 30, kShock, kSentry},           // 63
    {63, 72, 23, kShock, kSentry},           // 64
    {65, 77, 25, kShock, kStalker},          // 65
    {66, 105, 58, kShock, kSentry},          // 66
    {67, 17, 48, kShock, kTurret},           // 67
    {67, 38, 48, kShock, kTurret},           // 68
    {67, 101, 44, kShock, kTurret},          // 69
    {68, 14, 35, kShock, kTurret},           // 70
    {68, 32, 53, kExt, kSentry},             // 71
    {68, 45, 15, kShock, kTurret},           // 72
    {69, 97, 82, kNapalm, kSentry},          // 73
    {70, 35, 77, kNapalm, kSentry},          // 74
    {70, 52, 46, kExt, kSentry},             // 75
    {71, 72, 63, kShock, kTurret},           // 76
    {72, 8, 73, kShock, kTurret},            // 77
    {72, 18, 80, kShock, kTurret},           // 78
    {73, 72, 67, kShock, kTurret},           // 79
    {74, 63, 65, kShock, kStalker},          // 80
    {75, 51, 4, kShock, kTurret},            // 81
    {76, 69, 16, kShock, kSentry},           // 82
    {77, 1, 2, kExt, kRowTracker},           // 83
    {77, 30, 31, kNapalm, kRowTracker},      // 84
    {77, 2, 86, kExt, kRowTracker},          // 85
    {78, 28, 69, kShock, kRowTracker},       // 86
    {78, 114, 43, kExt, kSentry},            // 87
    {79, 6, 88, kShock, kRowTracker},        // 88
    {79, 24, 67, kShock, kSentry},           // 89
    {79, 26, 23, kNapalm, kRowTracker},      // 90
    {79, 66, 87, kFreeze, kColumnTracker},   // 91
    {79, 108, 46, kShock, kRowTracker},      // 92
    {79, 90, 55, kShock, kRowTracker},       // 93
    {80, 6, 80, kShock, kRowTracker},        // 94
    {80, 101, 51, kExt, kSentry},            // 95
    {80, 59, 73, kShock, kRowTracker},       // 96
    {80, 38, 55, kShock, kSentry},           // 97
    {81, 56, 68, kShock, kRowTracker},       // 98
    {81, 104, 82, kFreeze, kTurret},         // 99
    {81, 67, 8, kShock, kStalker},           // 100
    {82, 25, 86, kShock, kTurret},           // 101
    {95, 89, 6, kShock, kTurret},            // 102
    {98, 53, 65, kShock, kColumnTracker},    // 103
    {99, 60, 71, kShock, kColumnTracker},    // 104
    {100, 31, 40, kShock, kTurret},          // 105
    {103, 57, 68, kShock, kColumnTracker},   // 106
    {103, 76, 50, kNapalm, kColumnTracker},  // 107
}};

// Map 73's Q/R pair starts thrown.
constexpr int kMapWithQRThrown = 73;

}  // namespace

std::span<const CreatureStart> CreatureTable() {
  return kStarts;
}

// A map without rows, such as map 1, matches nothing and leaves every creature as it was.
void PlaceCreatures(Game& game, int map) {
  // The scan runs over the whole table with k as the table-wide index, because k also selects the
  // creature. For map 18 it passes rows 0..10, writes creatures 11..17 and skips the rest.
  for (std::size_t k = 0; k < kStarts.size(); ++k) {
    const CreatureStart& row = kStarts[k];
    if (row.map != map) continue;
    Creature& c = game.Creatures[k];
    c.X = row.x;
    c.Y = row.y;
    c.Map = row.map;
    // Revives a creature that was killed earlier; without this line it would get its starting cell
    // back but stay dead.
    c.Alive = true;
    c.WaveKind = row.waveKind;
    c.Kind = row.kind;
  }
  // Placing any other map leaves SwapQR as it is, and nothing here puts the flag back to false.
  // Map 73 also has a creature of its own, number 79, placed by the loop above.
  if (map == kMapWithQRThrown) game.SwapQR[kMapWithQRThrown] = true;
}

}  // namespace tolvarin
