/*
 * Builds a JSON tree from the game and writes it to a file. DumpGameState reads the Game alone,
 * and DumpState adds the platform's records to that same tree, so the shared keys have one source.
 * The game's strings go through Text and its fractional values through Number, which keeps the
 * output valid and easy to compare.
 */
#include "app/state_dump.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "state/data_error.h"
#include "state/latin1.h"

namespace tolvarin {
namespace {

using nlohmann::json;

// Positions hold whole numbers; show them as such.
json Number(double v) {
  // The finite test and the 1e15 limit keep the cast within long long, in a range where a double
  // holds whole numbers exactly. 12.0 is written as 12 and -0.0 as 0, while 12.5 stays a double;
  // so do NaN and the infinities, which the JSON library writes as null.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
  return v;
}

json Pos(const TilePos& p) {
  return json::array({Number(p.X), Number(p.Y)});
}
// The order X, Y, Map is fixed, since a reader of the array has only the position to go by.
json Pos(const WorldPos& p) {
  return json::array({Number(p.X), Number(p.Y), Number(p.Map)});
}
// The JSON library throws by default when it serialises a string that is not valid UTF-8. The
// Latin-1 byte E9, for instance, has to become the two bytes C3 A9.
json Text(std::string_view s) {
  return Latin1ToUtf8(s);
}

// One string per row from the top index down, one Latin-1 byte per cell before conversion. Column
// x is therefore the character at x, not the UTF-8 byte at x. A CurMap outside the grid gives an
// empty array instead of an invalid lookup.
json MapRows(const Game& game) {
  json rows = json::array();
  if (!TileGrid::validMap(game.CurMap)) return rows;
  for (int y = 0; y < kRows; ++y) {
    std::string row;
    row.reserve(kCols);
    for (int x = 0; x < kCols; ++x) row.push_back(static_cast<char>(game.Tiles.first(game.CurMap, y, x)));
    rows.push_back(Text(row));
  }
  return rows;
}

// Complements MapRows, which has room for a single byte per cell: these entries carry a cell's
// whole text, as [x, y, text].
json LongCells(const Game& game) {
  json cells = json::array();
  if (!TileGrid::validMap(game.CurMap)) return cells;
  for (const auto& cell : game.Tiles.longCells(game.CurMap))
    cells.push_back(json::array({cell.x, cell.y, Text(cell.text)}));
  return cells;
}

}  // namespace

// The library's default object type sorts its keys, so the order of the assignments here does not
// affect the written file. Enums go out as their numbers, so renumbering one changes the dumps.
json DumpGameState(const Game& game) {
  json j;
  j["Turn"] = game.Turn;
  j["FrameCount"] = game.FrameCount;
  j["State"] = static_cast<int>(game.State);
  j["Banner"] = Text(game.Banner);
  j["CurMap"] = game.CurMap;
  j["NextMap"] = game.NextMap;
  j["Player"] = Pos(game.Player);
  j["Facing"] = static_cast<int>(game.Facing);
  j["Score"] = game.Score;
  j["Tries"] = game.Tries;
  // Starting from json::array() makes an empty list come out as []; a default json would be null.
  json items = json::array();
  for (const auto& item : game.Items) items.push_back(Text(item));
  j["Items"] = items;
  j["SaveName"] = Text(game.SaveName);
  j["Checkpoint"] = Pos(game.Checkpoint);
  j["CheckpointTint"] = json::array(
      {Number(game.CheckpointTint.R), Number(game.CheckpointTint.G), Number(game.CheckpointTint.B)});
  j["Tint"] = json::array({game.Tint.R, game.Tint.G, game.Tint.B});
  j["TileStyle"] = game.TileStyle;
  j["ViewX"] = game.ViewX;
  j["ViewY"] = game.ViewY;
  j["Finished"] = game.Finished;
  j["XCnt"] = game.XCnt;
  j["MarkCount"] = game.MarkCount;
  // Held in ten-thousandths: 25000 is written as 2.5 and 20000 as 2.
  j["CreditsScroll"] = Number(static_cast<double>(game.CreditsScroll) / 10000.0);
  j["OnRideA"] = game.OnRideA;
  j["OnRideB"] = game.OnRideB;
  j["RideA"] = Pos(game.RideA);
  j["RideB"] = Pos(game.RideB);
  json hazards = json::array();
  for (const auto& h : game.Hazards) hazards.push_back(Pos(h));
  j["Hazards"] = hazards;
  json waves = json::array();
  for (const auto& w : game.Waves)
    waves.push_back({{"X", Number(w.X)},
                     {"Y", Number(w.Y)},
                     {"Map", Number(w.Map)},
                     {"Dir", static_cast<int>(w.Dir)},
                     {"Kind", static_cast<int>(w.Kind)},
                     {"Active", w.Active},
                     {"ByPlayer", w.ByPlayer}});
  j["Waves"] = waves;
  json creatures = json::array();
  for (const auto& c : game.Creatures)
    creatures.push_back({{"X", Number(c.X)},
                         {"Y", Number(c.Y)},
                         {"Map", Number(c.Map)},
                         {"Dir", static_cast<int>(c.Dir)},
                         {"Alive", c.Alive},
                         {"Kind", static_cast<int>(c.Kind)},
                         {"WaveKind", static_cast<int>(c.WaveKind)}});
  j["Creatures"] = creatures;
  json explosions = json::array();
  for (const auto& e : game.Explosions)
    explosions.push_back({{"X", Number(e.X)}, {"Y", Number(e.Y)}, {"Frame", Number(e.Frame)}});
  j["Explosions"] = explosions;
  j["Map"] = MapRows(game);
  j["Long"] = LongCells(game);
  return j;
}

json DumpState(const Game& game, const HeadlessPlatform& platform) {
  json j = DumpGameState(game);
  const MusicRecord& music = platform.music();
  j["Music"] = {{"Piece", music.piece},
                {"Playing", music.playing},
                {"Repeats", music.repeats},
                {"Volume", music.volume}};
  json sounds = json::array();
  for (const auto& s : platform.sounds())
    sounds.push_back({{"File", s.file},
                      {"Slot", s.slot},
                      {"Volume", s.volume},
                      {"Frequency", s.frequency},
                      {"Pan", s.pan}});
  j["Sounds"] = sounds;
  j["SleptMs"] = platform.sleptMs();
  j["Beeps"] = platform.beeps();
  // The key is present either way, with null for a run that has not ended, so a reader can test
  // its value directly.
  if (platform.ended())
    j["Ended"] = {{"Reason", platform.ended()->reason}, {"Message", Text(platform.ended()->message)}};
  else
    j["Ended"] = nullptr;
  return j;
}

void WriteStateDump(const nlohmann::json& dump, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw DumpError(path, 0, std::string("cannot write the state dump: ") + std::strerror(errno));
  // An indent of 1 puts each value on its own line, so two dumps can be compared line by line.
  out << dump.dump(1) << '\n';
  out.close();  // flushes: a failed write shows here
  if (!out)
    throw DumpError(path, 0, std::string("cannot write the state dump in full: ") + std::strerror(errno));
}

void WriteStateDump(const Game& game, const HeadlessPlatform& platform, const std::string& path) {
  WriteStateDump(DumpState(game, platform), path);
}

}  // namespace tolvarin
