#pragma once
// The game state as JSON, for tests that drive the game from outside.
#include <nlohmann/json.hpp>
#include <string>

namespace tolvarin {

struct Game;
class HeadlessPlatform;

// The game's own part: everything but what the headless front recorded (music,
// sounds, waits, the final box), so a window's run can be compared with it.
nlohmann::json DumpGameState(const Game& game);
nlohmann::json DumpState(const Game& game, const HeadlessPlatform& platform);
// Writes the dump to a file; throws DataError when the file cannot be written.
void WriteStateDump(const nlohmann::json& dump, const std::string& path);
void WriteStateDump(const Game& game, const HeadlessPlatform& platform, const std::string& path);

}  // namespace tolvarin
