// Music, effects and the beep through SDL_mixer on SDL's disk audio driver: what
// the mixer sends to the device is written to a file and read back here.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fronts/sdl/sdl_front.h"
#include "fronts/sdl_common/sdl_mixer.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr int kOutRate = 44100;  // the rate the device is opened at
constexpr int kFileRate = 22050;
constexpr double kLevel = 0.5;
constexpr double kSilence = 40;  // a sample quieter than this counts as silence

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Put(Bytes& b, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit stereo PCM WAV file of a sine tone (silence at hz 0).
Bytes ToneWav(double hz, double seconds, int rate = kFileRate) {
  const int frames = static_cast<int>(std::lround(seconds * rate));
  Bytes b = {'R', 'I', 'F', 'F'};
  Put(b, 36 + frames * 4, 4);
  for (const char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  Put(b, 16, 4);
  Put(b, 1, 2);  // PCM
  Put(b, 2, 2);
  Put(b, rate, 4);
  Put(b, rate * 4, 4);
  Put(b, 4, 2);
  Put(b, 16, 2);
  for (const char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  Put(b, frames * 4, 4);
  for (int i = 0; i < frames; ++i) {
    const double v = kLevel * 32767 * std::sin(2 * std::numbers::pi * hz * i / rate);
    const auto s = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v)));
    Put(b, s, 2);
    Put(b, s, 2);
  }
  return b;
}

// A C major chord on the piano, held for `ticks` (96 to the half second).
Bytes ChordMidi(int ticks = 192) {
  const uint8_t notes[] = {0x3C, 0x40, 0x43};
  Bytes track = {0x00, 0xC0, 0x00};  // piano on channel 1
  for (const uint8_t n : notes) track.insert(track.end(), {0x00, 0x90, n, 0x64});
  // The hold as a two-byte variable-length delta.
  track.insert(track.end(), {static_cast<uint8_t>(0x80 | ticks >> 7), static_cast<uint8_t>(ticks & 0x7F)});
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    if (i > 0) track.push_back(0x00);
    track.insert(track.end(), {0x80, notes[i], 0x40});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0};
  b.push_back(static_cast<uint8_t>(track.size()));
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

// What reached the device, one side at a time.
struct Capture {
  std::vector<int> left, right;

  std::size_t frames() const { return left.size(); }
  bool loud(std::size_t i) const { return std::abs(left[i]) > kSilence || std::abs(right[i]) > kSilence; }
  // The frames from the first to the last that is not silent.
  std::optional<std::pair<std::size_t, std::size_t>> span() const {
    std::size_t first = 0;
    while (first < frames() && !loud(first)) ++first;
    if (first == frames()) return std::nullopt;
    std::size_t last = frames() - 1;
    while (!loud(last)) --last;
    return std::make_pair(first, last + 1);
  }
  static double Rms(const std::vector<int>& side, std::size_t from, std::size_t to) {
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(side[i]) * side[i];
    return std::sqrt(sum / static_cast<double>(to - from));
  }
  double rms(std::size_t from, std::size_t to) const {
    return std::max(Rms(left, from, to), Rms(right, from, to));
  }
  double rms() const { return rms(0, frames()); }
  // The level of the first `length` frames from the first one that is not
  // silence; what the device wrote before the music began does not count.
  double onsetRms(std::size_t length) const {
    std::size_t first = 0;
    while (first < frames() && left[first] == 0 && right[first] == 0) ++first;
    return rms(first, std::min(first + length, frames()));
  }
  int peak() const { return peak(0, frames()); }
  int peak(std::size_t from, std::size_t to) const {
    int most = 0;
    for (std::size_t i = from; i < to && i < frames(); ++i)
      most = std::max({most, std::abs(left[i]), std::abs(right[i])});
    return most;
  }
  // The pitch of the left side over the frames given, from its upward zero crossings.
  double pitch(std::size_t from, std::size_t to) const {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
      if (left[i - 1] < 0 && left[i] >= 0) ++crossings;
    return crossings * static_cast<double>(kOutRate) / static_cast<double>(to - from);
  }
};

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tolvarin_sdl_audio_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    Keep("SDL_AUDIODRIVER");
    Keep("SDL_DISKAUDIOFILE");
    Keep("SDL_DISKAUDIODELAY");
    Keep("SDL_VIDEODRIVER");
    // Never the player's speakers or display.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string file(const std::string& name, const Bytes& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Opens a fresh device writing to a new file, lets `play` use it and reads
  // back what it sent once the device is closed.
  Capture Record(const std::function<void(SdlMixer&)>& play) {
    const fs::path out = NextOutput();
    {
      SdlMixer audio;
      EXPECT_TRUE(audio.ready());
      ExpectDeviceFormat();
      play(audio);
    }
    return Read(out);
  }
  // The same through the window front's audio side, the whole front open.
  Capture RecordFront(const std::function<void(SdlAudio&)>& play) {
    const fs::path out = NextOutput();
    {
      std::string error;
      std::unique_ptr<SdlFront> front = SdlFront::Open({}, error);
      EXPECT_TRUE(front) << error;
      if (front) play(front->audio());
    }
    return Read(out);
  }

 private:
  void Keep(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  fs::path NextOutput() {
    const fs::path out = dir_ / ("out" + std::to_string(++outputs_) + ".raw");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    return out;
  }
  static void ExpectDeviceFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(rate, kOutRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
  }
  static Capture Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Capture c;
    for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
      c.left.push_back(static_cast<int16_t>(raw[i] | raw[i + 1] << 8));
      c.right.push_back(static_cast<int16_t>(raw[i + 2] | raw[i + 3] << 8));
    }
    return c;
  }

  fs::path dir_;
  int outputs_ = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

constexpr double kToneRms = kLevel * 32767 / std::numbers::sqrt2;

TEST_F(SdlAudioTest, EffectPlaysAtItsVolumeAndPan) {
  const std::string wav = file("tone.wav", ToneWav(440, 0.25));
  struct Case {
    int volume, pan;
    double left, right;  // the gain heard on each side
  };
  const Case cases[] = {
      {0, 0, 1, 1},     {-1000, 0, 40 / 128.0, 40 / 128.0}, {0, -10000, 1, 0},
      {0, 10000, 0, 1}, {0, 800, 102 / 255.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    const Capture got = Record([&](SdlMixer& audio) {
      audio.soundLoad(wav, 1);
      audio.soundPlay(1, 0, c.volume, 0, c.pan);
      SleepMs(400);
    });
    const auto span = got.span();
    ASSERT_TRUE(span);
    // Measured inside the sound, clear of its edges.
    const std::size_t from = span->first + 2000, to = span->second - 2000;
    ASSERT_LT(from, to);
    EXPECT_NEAR(Capture::Rms(got.left, from, to) / kToneRms, c.left, 0.02);
    EXPECT_NEAR(Capture::Rms(got.right, from, to) / kToneRms, c.right, 0.02);
  }
}

TEST_F(SdlAudioTest, FrequencyPlaysTheWholeSoundAtThatRate) {
  const std::string wav = file("tone.wav", ToneWav(441, 0.4));
  struct Case {
    int frequency;
    double seconds, pitch;
  };
  const Case cases[] = {{0, 0.4, 441}, {44100, 0.2, 882}, {11025, 0.8, 220.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frequency " << c.frequency);
    const Capture got = Record([&](SdlMixer& audio) {
      audio.soundLoad(wav, 0);
      audio.soundPlay(0, 0, 0, c.frequency, 0);
      SleepMs(static_cast<int>(c.seconds * 1000) + 300);
    });
    const auto span = got.span();
    ASSERT_TRUE(span);
    // Every frame of the sound is heard, the last ones too.
    EXPECT_NEAR(static_cast<double>(span->second - span->first), c.seconds * kOutRate, 8);
    EXPECT_NEAR(got.pitch(span->first, span->second), c.pitch, c.pitch * 0.01);
  }
}

TEST_F(SdlAudioTest, ANewSoundCutsOnlyTheOneInItsSlot) {
  const std::string longTone = file("long.wav", ToneWav(440, 2.0));
  const std::string hush = file("hush.wav", ToneWav(0, 0.1));
  for (const int secondSlot : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "second sound in slot " << secondSlot);
    bool firstPlaying = false;
    const Capture got = Record([&](SdlMixer& audio) {
      audio.soundLoad(longTone, 0);
      audio.soundPlay(0, 0, 0, 0, 0);
      SleepMs(200);
      audio.soundLoad(hush, secondSlot);
      audio.soundPlay(secondSlot, 0, 0, 0, 0);
      SleepMs(500);
      firstPlaying = audio.slotPlaying(0);
    });
    const auto span = got.span();
    ASSERT_TRUE(span);
    const double tail = got.rms(got.frames() - kOutRate / 10, got.frames());
    if (secondSlot == 0) {
      EXPECT_FALSE(firstPlaying);
      EXPECT_LT(tail, 1.0);
      EXPECT_LT(span->second - span->first, static_cast<std::size_t>(kOutRate / 2));
    } else {
      EXPECT_TRUE(firstPlaying);
      // The tone's own level at the end; its highest sample, since a busy machine
      // may let the device write a moment of silence into the file.
      EXPECT_NEAR(got.peak(got.frames() - kOutRate / 10, got.frames()) / (kLevel * 32767), 1.0, 0.02);
    }
  }
}

TEST_F(SdlAudioTest, MissingOrUnreadableFilesPlayNothing) {
  const std::string junk = file("junk.wav", Bytes(300, 0x5A));
  const std::string junkMidi = file("junk.mid", Bytes{'M', 'T', 'h', 'd', 0, 0});
  const std::string tone = file("tone.wav", ToneWav(440, 1.0));
  bool musicPlaying = true, slotPlaying = true;
  const Capture got = Record([&](SdlMixer& audio) {
    audio.soundLoad(tone, 2);
    audio.soundPlay(2, 0, 0, 0, 0);
    // A failed load still empties the slot, cutting what played there.
    audio.soundLoad(junk, 2);
    audio.soundPlay(2, 0, 0, 0, 0);
    audio.soundLoad("/nonexistent/dooropen.wav", 1);
    audio.soundPlay(1, 0, 0, 25000, 0);
    audio.soundPlay(0, 0, 0, 0, 0);  // never loaded
    audio.soundLoad(tone, 7);        // no such slot
    audio.soundPlay(-1, 0, 0, 0, 0);
    for (const std::string& piece : {junkMidi, std::string("/nonexistent/adventure.mid")}) {
      audio.musicLoad(piece);
      audio.musicSetRepeats(-1);
      audio.musicPlay();
      musicPlaying = musicPlaying && audio.musicPlaying();
    }
    SleepMs(200);
    slotPlaying = audio.slotPlaying(0) || audio.slotPlaying(1) || audio.slotPlaying(2);
  });
  EXPECT_FALSE(musicPlaying);
  EXPECT_FALSE(slotPlaying);
  EXPECT_LT(got.rms(), 1.0);
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilentlyIgnored) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const std::string tone = file("tone.wav", ToneWav(440, 0.2));
  const std::string piece = file("piece.mid", ChordMidi());
  SdlMixer audio;
  EXPECT_FALSE(audio.ready());
  audio.musicSetVolume(0);
  audio.musicLoad(piece);
  audio.musicSetRepeats(-1);
  audio.musicPlay();
  audio.soundLoad(tone, 0);
  audio.soundPlay(0, 0, 0, 0, 0);
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_FALSE(audio.slotPlaying(0));
  EXPECT_FALSE(audio.beep());
  audio.musicStop();
  audio.musicClose();
}

// The game's own calls on the window front: the area's piece as the world load
// starts it, at the volumes the keys give. Each key sounds as far from key 9 as its
// hundredths of a decibel say, within the mixer's whole steps.
TEST_F(SdlAudioTest, EachVolumeKeyPlaysTheMusicAtItsOwnLevel) {
  const std::string piece = file("adventure.mid", ChordMidi());
  bool playing = false;
  std::optional<int> kept;
  auto play = [&](int centibels) {
    return RecordFront([&](SdlAudio& audio) {
      audio.musicSetVolume(0);
      audio.musicLoad(piece);
      audio.musicSetVolume(centibels);
      audio.soundInit();
      audio.musicStop();
      audio.musicLoad(piece);
      audio.musicSetRepeats(-1);
      audio.musicPlay();
      SleepMs(700);
      playing = audio.musicPlaying();
      kept = audio.musicVolume();
      audio.musicStop();
      audio.musicClose();
    });
  };
  struct Case {
    int key;
    double toleranceDb;
  };
  const Case cases[] = {{9, 0}, {8, 0.5}, {7, 0.5}, {6, 0.5}, {0, 2.0}};
  double loudest = 0;
  for (const Case& c : cases) {
    const int centibels = (c.key == 0 ? 0 : c.key * 10) * 42 - 3000;
    const Capture got = play(centibels);
    EXPECT_TRUE(playing) << "key " << c.key;
    EXPECT_EQ(kept, centibels) << "the volume the settings keep, key " << c.key;
    const double level = got.onsetRms(kOutRate / 2);
    ASSERT_GT(level, 0.0) << "key " << c.key << " is silent";
    if (c.key == 9) {
      loudest = level;
      EXPECT_LT(got.peak(), 32767) << "key 9 clips";
      continue;
    }
    const double db = 20 * std::log10(level / loudest);
    RecordProperty("key" + std::to_string(c.key) + "_db", std::to_string(db));
    EXPECT_NEAR(db, (centibels - 780) / 100.0, c.toleranceDb) << "key " << c.key;
  }
}

// The loudest key plays every shipped piece below full scale, from its first note
// to its last. One test per piece, so that they render side by side.
class ShippedPieceTest : public SdlAudioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedPieceTest, DoesNotClipAtTheLoudestKey) {
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as the synthesiser renders
  const fs::path piece = fs::path(TOLVARIN_BUILD_DATA_DIR) / GetParam();
  ASSERT_TRUE(fs::exists(piece));
  const Capture got = Record([&](SdlMixer& audio) {
    audio.musicSetVolume(780);
    audio.musicLoad(piece.string());
    audio.musicPlay();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (audio.musicPlaying() && std::chrono::steady_clock::now() < deadline) SleepMs(20);
    EXPECT_FALSE(audio.musicPlaying()) << "it did not end";
  });
  EXPECT_GT(got.frames(), static_cast<std::size_t>(20 * kOutRate));
  RecordProperty("peak", got.peak());
  EXPECT_LT(got.peak(), 32767) << "it clips";
}

INSTANTIATE_TEST_SUITE_P(Music, ShippedPieceTest,
                         ::testing::Values("adventure.mid", "heights.mid", "blizz.mid", "tunnel.mid",
                                           "snow.mid", "icebeach.mid", "jungilis.mid", "boutit~1.mid",
                                           "rockma~1.mid", "japja.mid", "zerolith.mid", "crforest.mid",
                                           "basis.mid", "fanfare.mid"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c && *c != '.'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(SdlAudioTest, APieceRepeatsOnlyWhenToldTo) {
  const std::string piece = file("fanfare.mid", ChordMidi(20));
  for (const bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeats without end" : "loaded without a repeat count");
    const Capture got = Record([&](SdlMixer& audio) {
      audio.musicLoad(piece);
      if (repeat) audio.musicSetRepeats(-1);
      audio.musicPlay();
      SleepMs(2000);
    });
    const double start = got.rms(0, kOutRate / 2);
    const double end = got.rms(got.frames() - kOutRate / 2, got.frames());
    EXPECT_GT(start, 300.0);
    if (repeat)
      EXPECT_GT(end, start / 4);
    else
      EXPECT_LT(end, 5.0);
  }
}

TEST_F(SdlAudioTest, TheFrontPlaysEffectsAndItsBeep) {
  const std::string door = file("dooropen.wav", ToneWav(440, 0.2));
  const Capture effect = RecordFront([&](SdlAudio& audio) {
    audio.soundInit();
    audio.soundLoad(door, 1);
    audio.soundPlay(1, 0, -1000, 0, 0);
    SleepMs(300);
  });
  const auto heard = effect.span();
  ASSERT_TRUE(heard);
  EXPECT_NEAR(effect.rms(heard->first, heard->second) / kToneRms, 40 / 128.0, 0.03);
  const Capture beep = RecordFront([&](SdlAudio& audio) {
    audio.beep();
    SleepMs(300);
  });
  const auto span = beep.span();
  ASSERT_TRUE(span);
  EXPECT_NEAR(static_cast<double>(span->second - span->first), 0.12 * kOutRate, 0.01 * kOutRate);
  EXPECT_NEAR(beep.pitch(span->first, span->second), 880, 10);
  EXPECT_GT(beep.rms(span->first, span->second), 1000.0);
}

}  // namespace
}  // namespace tolvarin
