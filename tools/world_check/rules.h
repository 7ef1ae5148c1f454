#pragma once
// The checker's rules, each over the maps of the range. The world view holds every
// map that could be read; a map whose file was refused counts as unreadable, and no
// rule looks into it (its own fault is reported once, as a format problem).
#include <array>
#include <vector>

#include "game/game.h"
#include "state/tile_grid.h"
#include "tools/world_check/banner_width.h"
#include "tools/world_check/world_checker.h"

namespace tolvarin::worldcheck {

struct WorldView {
  const TileGrid& tiles;
  const std::array<bool, kMapCount>& loaded;
  MapRange range;
  Game& game;  // the ride and hazard paths are asked of a game
  const BannerFont& font;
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
// The blocks of a map that count, the empty ones, and the commonest tile kind.
MapDensity MeasureDensity(const WorldView& world, int map);
// A strict map: at most two empty blocks, no tile kind over 70 % of the map.
void CheckDensity(const MapDensity& density, Problems& out);
// All strict maps together: at most 5 % of their counted blocks empty.
void CheckOverallDensity(const std::vector<MapDensity>& maps, Problems& out);

}  // namespace tolvarin::worldcheck
