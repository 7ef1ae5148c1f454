#pragma once
// The whole of one game: its saved state, the view, the surfaces and the session.
// Every part of the game works on a Game&; there are no mutable globals.
#include "game/session.h"
#include "game/surfaces.h"
#include "game/view.h"
#include "state/game_state.h"

namespace tolvarin {

struct Game : GameState, View, Surfaces, Session {
  explicit Game(const Ports& ports) : Session(ports) {}
};

}  // namespace tolvarin
