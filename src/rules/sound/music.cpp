/*
 * Passes music and sound calls to the game's audio port, adding the data path, the MusicOff check
 * and the volume scale.
 */
#include "rules/sound/music.h"

#include <cstdint>

#include "game/game.h"
#include "platform/ports.h"

namespace tolvarin {

std::string DataFile(const Game& game, const std::string& name) {
  if (game.paths.dataDir.empty()) return name;
  return game.paths.dataDir + "/" + name;
}

void InitMusic(Game& game, const std::string& path) {
  // The unit is hundredths of a decibel, so 0 is not silence.
  game.audio().musicSetVolume(0);
  game.audio().musicLoad(path);
}

void LoadMusic(Game& game, const std::string& path) {
  game.audio().musicLoad(path);
}

void SetMusicRepeats(Game& game, int repeats) {
  game.audio().musicSetRepeats(repeats);
}

void PlayMusic(Game& game) {
  if (!game.MusicOff) game.audio().musicPlay();
}

void StopMusic(Game& game) {
  // With MusicOff set this does nothing, so a playing piece must be stopped before the flag is
  // set.
  if (!game.MusicOff) game.audio().musicStop();
}

void CloseMusic(Game& game) {
  game.audio().musicClose();
}

// Only the low byte of v counts: 0 gives -3000, 90 gives 780, and 256 wraps to -3000 again.
void SetMusicVolume(Game& game, int v) {
  // Worked out in 16-bit arithmetic, as the volume keys expect.
  const auto centibels = static_cast<int16_t>(static_cast<uint8_t>(v) * 42 - 3000);
  game.audio().musicSetVolume(centibels);
}

void InitSound(Game& game) {
  game.audio().soundInit();
}

void LoadSound(Game& game, const std::string& path, int slot) {
  game.audio().soundLoad(path, slot);
}

void PlaySound(Game& game, int slot, int flags, int volume, int frequency, int pan) {
  game.audio().soundPlay(slot, flags, volume, frequency, pan);
}

}  // namespace tolvarin
