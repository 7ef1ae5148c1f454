/*
 * Finds where a step onto the outermost cells leads and carries the player there. EdgeLinkFor only
 * looks up: it picks the table of the edge and turns the first matching row into a map and a
 * banner. StepOverMapEdge makes the changes: it works out the edge from the player's position,
 * marks the crossing, moves the player to the opposite side and then applies the link of the map
 * being left.
 */
#include "rules/world/map_edges.h"

#include <array>
#include <span>
#include <string>

#include "game/game.h"
#include "platform/ports.h"
#include "rules/world/area_table.h"

namespace tolvarin {
namespace {

// One row of an edge table: maps first..last go to m + offset, or to target when
// it is set; stays keeps the map. The banner is the name of the area being left.
struct EdgeRow {
  int first;
  int last;
  int offset;
  // Negative means unset, since map 0 is a real target: ToMap(1, 0) in kBottom.
  int target = -1;
  bool stays = false;
};

constexpr EdgeRow To(int first, int last, int offset) {
  return {first, last, offset};
}
constexpr EdgeRow ToMap(int m, int target) {
  return {m, m, 0, target};
}
constexpr EdgeRow Stays(int first, int last) {
  return {first, last, 0, -1, true};
}

constexpr std::array kRight{
    To(2, 8, +1),   To(10, 13, +2), To(22, 22, +1),  To(26, 26, +1),  To(23, 23, +2), To(27, 28, +2),
    To(33, 34, -1), To(38, 39, -1), ToMap(36, 34),   To(41, 48, +2),  To(49, 63, +1), To(64, 70, +1),
    To(71, 76, +1), To(77, 82, +1), To(95, 100, +1), Stays(101, 102),
};
constexpr std::array kLeft{
    To(3, 9, -1),   To(12, 15, -2), To(23, 23, -1),  To(27, 27, -1),  To(25, 25, -2), To(29, 30, -2),
    To(32, 33, +1), To(37, 38, +1), ToMap(34, 36),   To(43, 48, -2),  To(49, 63, -1), To(64, 70, -1),
    To(71, 76, -1), To(77, 82, -1), To(95, 100, -1), Stays(101, 102),
};
constexpr std::array kTop{
    ToMap(0, 1),    To(2, 7, +2),   To(10, 14, +1), To(18, 20, +1), ToMap(28, 31),   To(37, 39, -5),
    To(41, 47, +1), To(71, 76, -2), ToMap(83, 94),  To(95, 97, +3), Stays(101, 102), ToMap(103, 104),
};
constexpr std::array kBottom{
    ToMap(1, 0),     To(4, 9, -2),    To(11, 15, -1),  To(19, 21, -1), ToMap(31, 28),
    To(32, 34, +5),  To(41, 47, -1),  To(49, 63, +1),  To(71, 76, +2), ToMap(94, 83),
    To(98, 100, -3), Stays(101, 102), ToMap(104, 103),
};

std::span<const EdgeRow> TableFor(Edge edge) {
  switch (edge) {
    case Edge::Left:
      return kLeft;
    case Edge::Top:
      return kTop;
    case Edge::Right:
      return kRight;
    default:
      return kBottom;
  }
}

DisplayState ScrollState(Edge edge) {
  switch (edge) {
    case Edge::Left:
      return DisplayState::ScrollLeft;
    case Edge::Top:
      return DisplayState::ScrollUp;
    case Edge::Right:
      return DisplayState::ScrollRight;
    default:
      return DisplayState::ScrollDown;
  }
}

}  // namespace

EdgeLink EdgeLinkFor(Edge edge, int m) {
  for (const EdgeRow& row : TableFor(edge)) {
    if (m < row.first || m > row.last) continue;
    const AreaRow* area = AreaFor(m);
    const std::optional<std::string_view> banner =
        area ? std::optional<std::string_view>(area->name) : std::nullopt;
    // A Stays row differs from having no row: map 101 keeps its number but still sets the banner
    // to "Amazing Cavern", while map 0, absent from kRight, leaves the banner alone.
    if (row.stays) return {m, banner};
    return {row.target >= 0 ? row.target : m + row.offset, banner};
  }
  return {m, std::nullopt};
}

std::optional<Edge> StepOverMapEdge(Game& game) {
  // The column test comes first: a corner cell is a left or right edge.
  Edge edge;
  if (game.Player.X == kCols - 1) {
    edge = Edge::Right;
  } else if (game.Player.X == 0) {
    edge = Edge::Left;
  } else if (game.Player.Y == 0) {
    edge = Edge::Top;
  } else if (game.Player.Y == kRows - 1) {
    edge = Edge::Bottom;
  } else {
    return std::nullopt;
  }

  // While Crossing is set, RecalibrateLargeTile can move the view origin without raising
  // ViewMoved.
  game.Crossing = true;
  game.State = ScrollState(edge);
  game.Scrolling = true;
  game.WindowEnabled = false;
  game.input().setWindowEnabled(false);

  // One cell inside the opposite side, so the new position is not an edge itself.
  switch (edge) {
    case Edge::Right:
      game.Player.X = 1;
      break;
    case Edge::Left:
      game.Player.X = kCols - 2;
      break;
    case Edge::Top:
      game.Player.Y = kRows - 2;
      break;
    case Edge::Bottom:
      game.Player.Y = 1;
      break;
  }

  const int m = game.CurMap;
  const EdgeLink link = EdgeLinkFor(edge, m);
  // Where the edge leads nowhere both map numbers stay, yet the player has already been moved and
  // so reappears on the other side of the same map.
  if (link.map != m) {
    // NextMap takes the map being left and CurMap the one entered: over the right edge of map 63
    // they become 63 and 64.
    game.NextMap = static_cast<int16_t>(m);
    game.CurMap = static_cast<int16_t>(link.map);
  }
  if (link.banner) game.Banner = std::string(*link.banner);
  return edge;
}

}  // namespace tolvarin
