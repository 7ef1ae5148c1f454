#pragma once
// The checker's rules, each over the maps of the range. The world view holds every
// map that could be read; a map whose file was refused counts as unreadable, and no
// rule looks into it (its own fault is reported once, as a format problem).
#include <array>
#include <vector>

#include "game/game.h"
#include "state/tile_grid.h"
#include "tools/world_check/banner_width.h"
#include "tools/world_check/design_exceptions.h"
#include "tools/world_check/world_checker.h"

namespace tolvarin::worldcheck {

struct WorldView {
  const TileGrid& tiles;
  const std::array<bool, kMapCount>& loaded;
  MapRange range;
  Game& game;  // the ride and hazard paths are asked of a game
  const BannerFont& font;
  const DesignExceptions& exceptions;
};

using Problems = std::vector<Problem>;

// Edges, warp doors, stairs and falls: each must land on a walkable cell.
void CheckEdges(const WorldView& world, int map, Problems& out);
void CheckMapChanges(const WorldView& world, int map, Problems& out);
// Rides: a gap on the path, a landing at each end.
void CheckRides(const WorldView& world, int map, Problems& out);
// Creatures: the starting cell does not block its creature.
void CheckCreatures(const WorldView& world, int map, Problems& out);
// Map 104: the flags' mark cells and the two altars.
void CheckShrine(const WorldView& world, int map, Problems& out);
// Signs: fit the banner strip, no map numbers, coordinates, columns or rows.
void CheckSigns(const WorldView& world, int map, Problems& out);
// Signs in one hand: no double space, one spelling of the compass words, no text said
// twice on the map.
void CheckSignHand(const WorldView& world, int map, Problems& out);
// The blocks of a map that count, the empty ones, the commonest tile kind, the
// walkable share, the hole fields and the stamps.
MapDensity MeasureDensity(const WorldView& world, int map);
// The walkable cells and the fields of joined holes.
void MeasureRoom(const WorldView& world, int map, MapDensity& density);
// The shapes that stand more than kMaxStampCopies times apart, one for each thing
// repeated.
std::vector<Stamp> FindStamps(const WorldView& world, int map);
// A strict map: at most one empty block, no tile kind over 70 % of the map, the
// walkable share, no hole field past the limit, no stamp (but for the exceptions).
void CheckDensity(const MapDensity& density, const DesignExceptions& exceptions, Problems& out);
// All strict maps together: at most 5 % of their counted blocks empty, and no more
// thin maps excepted than the limit.
void CheckOverallDensity(const std::vector<MapDensity>& maps, const DesignExceptions& exceptions,
                         Problems& out);

}  // namespace tolvarin::worldcheck
