#pragma once
// The game state as JSON, for tests that drive the game from outside.
#include <nlohmann/json.hpp>
#include <string>

#include "state/data_error.h"

namespace tolvarin {

// A state dump that could not be written.
class DumpError : public DataError {
 public:
  using DataError::DataError;
};

struct Game;
class HeadlessPlatform;

// The game's own part: everything but what the headless front recorded (music,
// sounds, waits, the final box), so a window's run can be compared with it.
nlohmann::json DumpGameState(const Game& game);
nlohmann::json DumpState(const Game& game, const HeadlessPlatform& platform);
// Writes the dump to a file; throws DumpError when the file cannot be written.
void WriteStateDump(const nlohmann::json& dump, const std::string& path);
void WriteStateDump(const Game& game, const HeadlessPlatform& platform, const std::string& path);

}  // namespace tolvarin
