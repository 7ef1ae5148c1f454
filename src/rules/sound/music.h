#pragma once
// The music and sound-effect layer: every other part of the game asks for music or
// a sound only through these calls, which talk to the platform.
#include <string>

namespace tolvarin {

struct Game;

void InitMusic(Game& game, const std::string& path);
void LoadMusic(Game& game, const std::string& path);
void SetMusicRepeats(Game& game, int repeats);
void PlayMusic(Game& game);
void StopMusic(Game& game);
void CloseMusic(Game& game);
void SetMusicVolume(Game& game, int v);
void InitSound(Game& game);
void LoadSound(Game& game, const std::string& path, int slot);
void PlaySound(Game& game, int slot, int flags, int volume, int frequency, int pan);

// The path of a file in the data folder: the folder joined with a fixed name.
std::string DataFile(const Game& game, const std::string& name);

}  // namespace tolvarin
