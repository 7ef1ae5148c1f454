// The shipped pieces as the game's mixer has FluidSynth play them: the General
// MIDI font the game prefers, the device's rate, the synthesiser gain of the
// loudest volume key and FluidSynth's defaults otherwise. Rendered straight from
// the synthesiser, as fast as it computes, with the player stepping on the samples.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kDeviceRate = 44100;
constexpr float kLoudestKeyGain = 1.2f;  // the mixer gives volume * 1.2 / 128, and the key 128
constexpr int kBlockFrames = 1024;
// Quieter than this counts as silence (about -58 dBFS), as on the mixer's output.
constexpr double kSilence = 40.0 / 32768;

const std::vector<std::string> kPieces = {"adventure.mid", "heights.mid",  "blizz.mid",    "tunnel.mid",
                                          "snow.mid",      "icebeach.mid", "jungilis.mid", "boutit~1.mid",
                                          "rockma~1.mid",  "japja.mid",    "zerolith.mid", "crforest.mid",
                                          "basis.mid",     "fanfare.mid"};

struct Level {
  double rmsDb = 0, peakDb = 0;
  double peak = 0;  // the largest magnitude, 1 is full scale
  double seconds = 0;
};

double Db(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-12));
}

struct SynthDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
  void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

// The whole piece, until the player says it has ended. The loudness is taken from
// the first sound to the last: after the last release the player still renders
// seconds of silence, which would make a short piece seem quieter than it sounds.
std::optional<Level> Render(const fs::path& piece, std::string& error) {
  std::ifstream in(piece, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    error = piece.string() + " is missing or empty";
    return std::nullopt;
  }
  const std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kDeviceRate);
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
  fluid_player_set_loop(player.get(), 1);
  fluid_player_play(player.get());

  std::vector<float> block(2 * kBlockFrames);
  std::vector<double> power;  // per frame, both sides
  double peak = 0;
  std::size_t first = 0, last = 0;
  bool heard = false;
  const auto limit = static_cast<std::size_t>(300 * kDeviceRate);
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && power.size() < limit) {
    fluid_synth_write_float(synth.get(), kBlockFrames, block.data(), 0, 2, block.data(), 1, 2);
    for (int i = 0; i < kBlockFrames; ++i) {
      const double left = block[2 * i], right = block[2 * i + 1];
      const double loudest = std::max(std::fabs(left), std::fabs(right));
      peak = std::max(peak, loudest);
      if (loudest > kSilence) {
        if (!heard) first = power.size();
        heard = true;
        last = power.size();
      }
      power.push_back(left * left + right * right);
    }
  }
  if (power.size() >= limit) {
    error = piece.string() + " does not end";
    return std::nullopt;
  }
  if (!heard) {
    error = piece.string() + " is silent";
    return std::nullopt;
  }
  double sum = 0;
  for (std::size_t i = first; i <= last; ++i) sum += power[i];
  const double rms = std::sqrt(sum / (2.0 * static_cast<double>(last - first + 1)));
  return Level{Db(rms), Db(peak), peak, static_cast<double>(last - first + 1) / kDeviceRate};
}

// Each piece is rendered once however many tests ask for it.
const Level* Measure(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<Level>> levels;
  {
    const std::lock_guard lock(mutex);
    if (const auto it = levels.find(name); it != levels.end()) return it->second ? &*it->second : nullptr;
  }
  std::string error;
  const std::optional<Level> level = Render(fs::path(TOLVARIN_BUILD_DATA_DIR) / name, error);
  if (!level) ADD_FAILURE() << error;
  const std::lock_guard lock(mutex);
  const auto& stored = levels.emplace(name, level).first->second;
  return stored ? &*stored : nullptr;
}

std::string Table(const std::map<std::string, Level>& levels) {
  std::ostringstream out;
  char line[96];
  for (const auto& [name, level] : levels) {
    std::snprintf(line, sizeof line, "  %-13s RMS %6.1f dBFS  peak %5.1f dBFS  %5.1f s\n", name.c_str(),
                  level.rmsDb, level.peakDb, level.seconds);
    out << line;
  }
  return out.str();
}

class PieceLevelTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PieceLevelTest, StaysBelowFullScaleAtTheLoudestKey) {
  const Level* level = Measure(GetParam());
  ASSERT_TRUE(level);
  RecordProperty("rms_dbfs", std::to_string(level->rmsDb));
  RecordProperty("peak_dbfs", std::to_string(level->peakDb));
  EXPECT_LT(level->peak, 1.0) << GetParam() << " clips: peak " << level->peakDb << " dBFS";
}

INSTANTIATE_TEST_SUITE_P(ShippedMusic, PieceLevelTest, ::testing::ValuesIn(kPieces),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (const char c : info.param.substr(0, info.param.find('.')))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// Walking from one area to the next never needs the volume keys, and the ending's
// fanfare is not quieter than the music before it.
TEST(ShippedMusic, PiecesAreWithinThreeDecibelsAndTheFanfareIsNotQuieter) {
  std::map<std::string, Level> levels;
  for (const std::string& name : kPieces) {
    const Level* level = Measure(name);
    ASSERT_TRUE(level) << name;
    levels[name] = *level;
  }
  std::vector<double> rms;
  for (const auto& [name, level] : levels) rms.push_back(level.rmsDb);
  std::sort(rms.begin(), rms.end());
  const double median = (rms[(rms.size() - 1) / 2] + rms[rms.size() / 2]) / 2;
  const std::string table = Table(levels);
  EXPECT_LE(rms.back() - rms.front(), 3.0) << "from " << rms.front() << " to " << rms.back() << " dBFS\n"
                                           << table;
  EXPECT_GE(levels.at("fanfare.mid").rmsDb, median) << "the median is " << median << " dBFS\n" << table;
}

}  // namespace
