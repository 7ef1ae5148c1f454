#pragma once
// The shipped pieces as the desktop's mixer has FluidSynth play them: the General
// MIDI font the game prefers, the device's rate, the synthesiser gain of the
// loudest volume key and FluidSynth's defaults otherwise. Rendered straight from
// the synthesiser, as fast as it computes, with the player stepping on the samples.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin::test {

inline constexpr int kMusicRate = 44100;

extern const std::vector<std::string> kShippedPieces;

struct Level {
  double rmsDb = 0, peakDb = 0;
  double peak = 0;  // the largest magnitude, 1 is full scale
  double seconds = 0;
};

// Interleaved left and right, full scale 1: the whole piece, until the player
// says it has ended.
std::optional<std::vector<float>> RenderAsDesktop(const std::filesystem::path& piece, std::string& error);

// The loudness from the first sound to the last: a player renders seconds of
// silence after the last release, which would make a short piece seem quieter
// than it sounds. Nothing for silence.
std::optional<Level> SoundingLevel(const std::vector<float>& stereo);

// A shipped piece of the build's data folder, rendered once however many tests
// of the process ask for it; a failure is reported and gives nothing.
const Level* DesktopLevel(const std::string& name);

// "boutit~1.mid" as a test's name: "boutit1".
std::string PieceTestName(const std::string& piece);

}  // namespace tolvarin::test
