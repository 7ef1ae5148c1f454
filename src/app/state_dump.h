#pragma once
// The game state as JSON, for tests that drive the game from outside.
#include <nlohmann/json.hpp>
#include <string>

namespace tolvarin {

struct Game;
class HeadlessPlatform;

nlohmann::json DumpState(const Game& game, const HeadlessPlatform& platform);
// Writes the dump to a file; throws DataError when the file cannot be written.
void WriteStateDump(const Game& game, const HeadlessPlatform& platform, const std::string& path);

}  // namespace tolvarin
