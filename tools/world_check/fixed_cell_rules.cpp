// Cells the program's tables name: where each creature starts, and on the shrine
// the cells that the handed-in flags mark and the columns of the two altars.
#include <string>

#include "rules/player/shrine.h"
#include "rules/world/creature_placement.h"
#include "tools/world_check/passability.h"
#include "tools/world_check/rules.h"

namespace tolvarin::worldcheck {
namespace {

void CheckMarkCell(const WorldView& world, const ShrineCell& cell, const std::string& flag, Problems& out) {
  const std::string_view text = world.tiles.text(kShrineMap, cell.y, cell.x);
  if (!IsWalkable(text))
    out.push_back({kShrineMap, cell.x, cell.y,
                   Say("the cell that ", flag, " marks holds ", CellName(text), ", which is solid")});
  // The game writes the flag's mark into this cell; in a Mark cell the save file
  // and every reload would keep it there.
  if (!text.empty() && IsMarkChar(text[0]))
    out.push_back({kShrineMap, cell.x, cell.y,
                   Say("the cell that ", flag, " marks holds ", CellName(text), ", a Mark cell")});
}

void CheckAltar(const WorldView& world, int column, const char* name, Problems& out) {
  for (int y = 0; y < kRows; ++y)
    if (IsCell(world.tiles.text(kShrineMap, y, column), ' ')) return;
  out.push_back({kShrineMap, column, -1, Say("the ", name, " has no warp door (a single space)")});
}

}  // namespace

void CheckCreatures(const WorldView& world, int map, Problems& out) {
  const auto table = CreatureTable();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const CreatureStart& c = table[k];
    if (c.map != map) continue;
    const std::string_view text = world.tiles.text(map, c.y, c.x);
    if (FirstIn(CreatureBlocking, text))
      out.push_back({map, c.x, c.y, Say("creature ", k, " starts on ", CellName(text), ", which blocks it")});
  }
}

void CheckShrine(const WorldView& world, int map, Problems& out) {
  if (map != kShrineMap) return;
  const auto sflags = SFlagShrineCells();
  for (std::size_t n = 0; n < sflags.size(); ++n) CheckMarkCell(world, sflags[n], Say("SFlag ", n + 1), out);
  static constexpr const char* kSeasons[] = {"the Winter Flag", "the Spring Flag", "the Summer Flag",
                                             "the Autumn Flag"};
  const auto seasons = SeasonShrineCells();
  for (std::size_t n = 0; n < seasons.size(); ++n) CheckMarkCell(world, seasons[n], kSeasons[n], out);
  CheckAltar(world, kSFlagAltarColumn, "SFlag altar", out);
  CheckAltar(world, kSeasonAltarColumn, "season altar", out);
}

}  // namespace tolvarin::worldcheck
