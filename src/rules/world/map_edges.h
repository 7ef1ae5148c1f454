#pragma once
// The links between maps across their edges, and what a step onto the outermost
// column or row of the current map does to the game (the scroll transition that
// follows is the shell's: shell/scroll_transition.h).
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

// On an edge cell: starts the crossing (the window disabled, the scroll state set),
// moves the player to the opposite side of the neighbouring map and sets its
// banner, and answers the edge crossed. Elsewhere it changes nothing.
std::optional<Edge> StepOverMapEdge(Game& game);

}  // namespace tolvarin
