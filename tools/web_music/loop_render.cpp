/*
 * Renders a MIDI piece through FluidSynth into interleaved stereo floats, then arranges them for
 * playback. RenderPiece splits the sound at pieceFrames into the piece and its tail, and both
 * layouts rest on that split: PlayedOnce keeps the two in a row, while Repeated mixes the tail
 * into a second copy of the opening. Lengths are in frames, so indexes into the samples are twice
 * as large.
 */
#include "web_music/loop_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tolvarin::web_music {
namespace {

constexpr int kBlockFrames = 1024;
// Past the end, rendering stops after this much silence (about -90 dBFS)...
constexpr float kSilence = 1.0f / 32768;
constexpr std::size_t kSilentFramesToStop = kRate / 2;
// ...or after this long, whatever still rings.
constexpr std::size_t kLongestTailFrames = 20 * kRate;
// The mixer checks for a loop's end after each block it decodes, and a block may
// reach the end of the file first: the file goes on a little past the loop.
constexpr std::size_t kPastLoopFrames = 8192;

struct SynthDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
  void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

std::optional<Rendering> RenderPiece(const std::vector<std::uint8_t>& midi, const std::string& soundFont,
                                     std::size_t pieceFrames, std::string& error) {
  if (pieceFrames == 0) {
    error = "the piece has no length";
    return std::nullopt;
  }
  // Settings, synth and player are destroyed in reverse order, each before what it was built on.
  // The rate has to be set before the synth is created from the settings.
  const std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  const std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
    error = "FluidSynth cannot load " + soundFont;
    return std::nullopt;
  }
  const std::unique_ptr<fluid_player_t, SynthDeleter> player(new_fluid_player(synth.get()));
  if (fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK) {
    error = "FluidSynth cannot read the piece";
    return std::nullopt;
  }
  fluid_synth_set_gain(synth.get(), kLoudestKeyGain);
  fluid_player_set_loop(player.get(), 1);
  fluid_player_play(player.get());

  std::vector<float> samples;
  std::vector<float> block(2 * kBlockFrames);
  std::size_t silentFrames = 0;
  while (samples.size() / 2 < pieceFrames + kLongestTailFrames && silentFrames < kSilentFramesToStop) {
    fluid_synth_write_float(synth.get(), kBlockFrames, block.data(), 0, 2, block.data(), 1, 2);
    for (int i = 0; i < kBlockFrames; ++i) {
      const bool silent = std::fabs(block[2 * i]) < kSilence && std::fabs(block[2 * i + 1]) < kSilence;
      const bool pastEnd = samples.size() / 2 + static_cast<std::size_t>(i) >= pieceFrames;
      // Rests inside the piece don't count, and one louder frame starts the count again, so a
      // brief gap in the ring-out doesn't end the rendering.
      silentFrames = (silent && pastEnd) ? silentFrames + 1 : 0;
    }
    samples.insert(samples.end(), block.begin(), block.end());
  }
  fluid_player_stop(player.get());

  Rendering rendering;
  rendering.pieceFrames = pieceFrames;
  // Drops the closing silence but never part of the piece. With a piece of 441000 frames and
  // silence from frame 450000 on, rendering stops at 472064 frames, 22064 of them silent, which
  // leaves a tail of 9000.
  const std::size_t sounding = std::max(pieceFrames, samples.size() / 2 - silentFrames);
  rendering.tailFrames = sounding - pieceFrames;
  samples.resize(2 * sounding);
  rendering.samples = std::move(samples);
  return rendering;
}

Layout PlayedOnce(const Rendering& rendering) {
  Layout layout;
  layout.samples = rendering.samples;
  layout.peak = Peak(layout.samples);
  return layout;
}

std::optional<Layout> Repeated(const Rendering& rendering) {
  const std::size_t piece = rendering.pieceFrames, tail = rendering.tailFrames;
  // The second opening is taken from the piece alone, so the tail and the margin must fit within
  // it.
  if (tail + kPastLoopFrames > piece) return std::nullopt;
  Layout layout;
  layout.samples.assign(rendering.samples.begin(),
                        rendering.samples.begin() + static_cast<std::ptrdiff_t>(2 * piece));
  for (std::size_t i = 0; i < 2 * (tail + kPastLoopFrames); ++i)
    layout.samples.push_back(rendering.samples[i] + (i < 2 * tail ? rendering.samples[2 * piece + i] : 0.0f));
  // The frame at tail + piece equals the one at tail, so the jump back is seamless. A piece of
  // 441000 frames with a tail of 44100 loops from 44100 to 485100, and the file ends at 493292.
  layout.loopStart = tail;
  layout.loopFrames = piece;
  layout.peak = Peak(layout.samples);
  return layout;
}

}  // namespace tolvarin::web_music
