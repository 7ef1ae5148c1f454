/*
 * Answers requests for sound files by name from two sources: piece descriptions that go through
 * the arranger to become MIDI, and a table pairing each effect's name with the function that makes
 * its WAV bytes. Both the name lists and the lookup read these same sources, so a new row in the
 * table needs no second registration.
 */
#include "audio/audio_assets.h"

#include <stdexcept>

#include "audio/arranger.h"
#include "audio/pieces.h"
#include "audio/sound_effects.h"

namespace tolvarin::audio {

namespace {

struct Effect {
  const char* name;
  std::vector<std::uint8_t> (*make)();
};

// "exposion" is the name the game loads.
constexpr Effect kEffects[] = {
    {"dooropen.wav", MakeDoorOpen},
    {"doorclose.wav", MakeDoorClose},
    {"exposion.wav", MakeExplosion},
    {"wheeze.wav", MakeWheeze},
};

}  // namespace

std::vector<std::string> MusicFileNames() {
  std::vector<std::string> names;
  for (const PieceDesc& piece : GamePieces()) names.push_back(piece.file);
  return names;
}

std::vector<std::string> EffectFileNames() {
  std::vector<std::string> names;
  for (const Effect& effect : kEffects) names.push_back(effect.name);
  return names;
}

std::vector<std::uint8_t> MakeAudioFile(const std::string& name) {
  // Pieces are searched first, so a piece would win over an effect of the same name.
  for (const PieceDesc& piece : GamePieces())
    if (piece.file == name) return ArrangePiece(piece);
  for (const Effect& effect : kEffects)
    if (name == effect.name) return effect.make();
  throw std::invalid_argument("no such audio file: " + name);
}

std::vector<AudioFile> MakeAllAudio() {
  std::vector<AudioFile> files;
  for (const std::string& name : MusicFileNames()) files.push_back({name, MakeAudioFile(name)});
  for (const std::string& name : EffectFileNames()) files.push_back({name, MakeAudioFile(name)});
  return files;
}

}  // namespace tolvarin::audio
