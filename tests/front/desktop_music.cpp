/*
 * Renders a MIDI piece offline through FluidSynth and measures how loud it sounds. DesktopLevel
 * ties the steps together: it looks in a cache shared by the whole process, and on a miss calls
 * RenderAsDesktop for the samples and SoundingLevel for the figures. Failures travel up as empty
 * optionals with an error text, and DesktopLevel turns them into a test failure.
 */
#include "front/desktop_music.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace tolvarin::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float kLoudestKeyGain = 1.2f;  // the mixer gives volume * 1.2 / 128, and the key 128
constexpr int kBlockFrames = 1024;
// Quieter than this counts as silence (about -58 dBFS), as on the mixer's output.
constexpr double kSilence = 40.0 / 32768;
// Five minutes, 13,230,000 frames; a bound that stops the render loop if a player never ends.
constexpr std::size_t kLongestFrames = 300 * kMusicRate;

double Db(double amplitude) {
  // The floor keeps log10 away from 0: complete silence gives -240 dB instead of minus infinity.
  return 20 * std::log10(std::max(amplitude, 1e-12));
}

struct SynthDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
  void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

}  // namespace

const std::vector<std::string> kShippedPieces = {
    "adventure.mid", "heights.mid",  "blizz.mid",    "tunnel.mid",   "snow.mid",
    "icebeach.mid",  "jungilis.mid", "boutit~1.mid", "rockma~1.mid", "japja.mid",
    "zerolith.mid",  "crforest.mid", "basis.mid",    "fanfare.mid"};

std::optional<std::vector<float>> RenderAsDesktop(const fs::path& piece, std::string& error) {
  std::ifstream in(piece, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    error = piece.string() + " is missing or empty";
    return std::nullopt;
  }
  // Settings, synthesiser and player are declared in this order so that they are destroyed in
  // reverse: the player uses the synthesiser, which uses the settings.
  const std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kMusicRate);
  const std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED) {
    error = std::string("FluidSynth cannot load ") + kSoundFont;
    return std::nullopt;
  }
  const std::unique_ptr<fluid_player_t, SynthDeleter> player(new_fluid_player(synth.get()));
  if (fluid_player_add_mem(player.get(), bytes.data(), bytes.size()) != FLUID_OK) {
    error = "FluidSynth cannot read " + piece.string();
    return std::nullopt;
  }
  fluid_synth_set_gain(synth.get(), kLoudestKeyGain);
  // One pass through the piece; a looping player would never leave the playing state.
  fluid_player_set_loop(player.get(), 1);
  fluid_player_play(player.get());

  std::vector<float> samples;
  std::vector<float> block(2 * kBlockFrames);
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
         samples.size() / 2 < kLongestFrames) {
    // Both channels go into the same block, left from index 0 and right from index 1, each in
    // steps of 2, which gives interleaved stereo.
    fluid_synth_write_float(synth.get(), kBlockFrames, block.data(), 0, 2, block.data(), 1, 2);
    samples.insert(samples.end(), block.begin(), block.end());
  }
  if (samples.size() / 2 >= kLongestFrames) {
    error = piece.string() + " does not end";
    return std::nullopt;
  }
  return samples;
}

std::optional<Level> SoundingLevel(const std::vector<float>& stereo) {
  double peak = 0;
  std::size_t first = 0, last = 0;
  bool heard = false;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double loudest = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
    peak = std::max(peak, loudest);
    if (loudest > kSilence) {
      if (!heard) first = i / 2;
      heard = true;
      last = i / 2;
    }
  }
  if (!heard) return std::nullopt;
  double sum = 0;
  // Sums both channels from the first heard frame to the last inclusive: frames 100 to 299 are
  // samples 200 to 599, so 200 frames and 400 values, hence the 2 * frames in the mean.
  for (std::size_t i = 2 * first; i < 2 * last + 2; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
  const double frames = static_cast<double>(last - first + 1);
  return Level{Db(std::sqrt(sum / (2.0 * frames))), Db(peak), peak, frames / kMusicRate};
}

const Level* DesktopLevel(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<Level>> levels;
  {
    const std::lock_guard lock(mutex);
    // A stored failure also counts as found, so it gives nullptr without rendering or reporting
    // again.
    if (const auto it = levels.find(name); it != levels.end()) return it->second ? &*it->second : nullptr;
  }
  std::string error;
  std::optional<Level> level;
  if (const auto samples = RenderAsDesktop(fs::path(TOLVARIN_BUILD_DATA_DIR) / name, error)) {
    level = SoundingLevel(*samples);
    if (!level) error = name + " is silent";
  }
  if (!level) ADD_FAILURE() << error;
  const std::lock_guard lock(mutex);
  // The lock is not held while rendering, so two threads may render the same piece; emplace keeps
  // the first result. Map entries do not move, so the returned pointers stay valid as others are
  // added.
  const auto& stored = levels.emplace(name, level).first->second;
  return stored ? &*stored : nullptr;
}

std::string PieceTestName(const std::string& piece) {
  std::string name;
  // Test names may not hold characters such as "~", so only letters and digits before the first
  // dot are kept.
  for (const char c : piece.substr(0, piece.find('.')))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace tolvarin::test
