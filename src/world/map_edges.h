#pragma once
// The links between maps across their edges, and the scroll transition that plays
// when the player steps onto the outermost column or row of the current map.
#include <optional>
#include <string_view>

namespace tolvarin {

struct Game;

enum class Edge { Left, Top, Right, Bottom };

// Where an edge of map m leads: the new map (m itself where the edge leads nowhere)
// and the banner, which names the area being left; no banner leaves it unchanged.
struct EdgeLink {
  int map;
  std::optional<std::string_view> banner;
};
EdgeLink EdgeLinkFor(Edge edge, int m);

// Called after every key action: on an edge cell, moves the player to the opposite
// side of the neighbouring map and plays the scroll transition, which leaves the
// state at Banner so that the banner shows next. Elsewhere it does nothing.
void CheckMapEdge(Game& game);

}  // namespace tolvarin
