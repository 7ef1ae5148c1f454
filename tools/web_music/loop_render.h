#pragma once
// A piece as the game's mixer has FluidSynth play it (the device's rate, the
// synthesiser gain of the loudest volume key, FluidSynth's defaults otherwise),
// laid out for a mixer that plays a file's loop from a start point to its end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin::web_music {

inline constexpr int kRate = 44100;
inline constexpr float kLoudestKeyGain = 1.2f;  // the mixer's volume * 1.2 / 128 at volume 128

struct Rendering {
  std::vector<float> samples;   // interleaved left, right; full scale is 1
  std::size_t pieceFrames = 0;  // up to the piece's last event
  std::size_t tailFrames = 0;   // what rings on after it until silence
};

// pieceFrames: the piece's length. Nothing, with the reason in error, when
// FluidSynth cannot load the font or read the piece.
std::optional<Rendering> RenderPiece(const std::vector<std::uint8_t>& midi, const std::string& soundFont,
                                     std::size_t pieceFrames, std::string& error);

struct Layout {
  std::vector<float> samples;
  // A repeat plays frames [loopStart, loopStart + loopFrames) again and again;
  // no loop when loopFrames is 0.
  std::size_t loopStart = 0, loopFrames = 0;
  float peak = 0;  // the largest magnitude in samples
};

// Played once: the piece and its ring-out.
Layout PlayedOnce(const Rendering& rendering);
// Repeated: the piece as it begins the first time, then its opening again with
// its tail laid over it (the synthesiser adds its voices up, so a repeat sounds
// as the piece going on would). The loop starts where the tail has died away and
// is exactly one piece long; a little more of the piece follows its end, so that
// the mixer reaches the loop's end before the file's. Nothing when the tail is
// too long for the piece.
std::optional<Layout> Repeated(const Rendering& rendering);

}  // namespace tolvarin::web_music
