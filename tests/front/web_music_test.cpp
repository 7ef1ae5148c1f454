// The browser build's music (tools/web_music): each piece's Ogg Vorbis file,
// decoded as a player would, against the MIDI file it was made from and against
// the desktop's FluidSynth rendering of that file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "front/desktop_music.h"
#include "web_music/midi_timing.h"

namespace tolvarin::test {
namespace {

namespace fs = std::filesystem;

// Played once, with its ring-out (rules/player/shrine.cpp); every other piece repeats.
constexpr const char* kPlayedOnce = "fanfare.mid";

struct Decoded {
  std::vector<float> samples;  // interleaved left, right
  std::map<std::string, std::string> tags;
  int rate = 0, channels = 0;
};

std::optional<Decoded> DecodeOgg(const fs::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  Decoded out;
  const vorbis_info* info = ov_info(&file, -1);
  out.rate = static_cast<int>(info->rate);
  out.channels = info->channels;
  const vorbis_comment* comment = ov_comment(&file, -1);
  for (int i = 0; i < comment->comments; ++i) {
    const std::string entry(comment->user_comments[i], static_cast<std::size_t>(comment->comment_lengths[i]));
    if (const auto equals = entry.find('='); equals != std::string::npos)
      out.tags[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  float** pcm = nullptr;
  int section = 0;
  long frames = 0;
  while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0)
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  ov_clear(&file);
  return out;
}

// When a MIDI file's last event falls, by its tempo map: read here on its own,
// not through the tool that made the music.
std::optional<double> LastEventSeconds(const std::vector<std::uint8_t>& f) {
  auto be = [&](std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | f.at(at + static_cast<std::size_t>(i));
    return v;
  };
  const std::uint32_t tracks = be(10, 2), division = be(12, 2);
  if (be(0, 4) != 0x4D546864 || (division & 0x8000)) return std::nullopt;
  std::map<std::uint32_t, double> microsPerQuarter{{0, 500000}};
  std::uint32_t lastTick = 0;
  std::size_t chunk = 14;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    const std::size_t end = chunk + 8 + be(chunk + 4, 4);
    std::size_t at = chunk + 8;
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    while (at < end) {
      std::uint32_t delta = 0;
      do delta = delta << 7 | (f.at(at) & 0x7F);
      while (f.at(at++) & 0x80);
      tick += delta;
      lastTick = std::max(lastTick, tick);
      if (f.at(at) & 0x80) status = f.at(at++);
      if (status == 0xFF) {
        const std::uint8_t type = f.at(at);
        const std::size_t length = f.at(at + 1);  // the game's meta events are all short
        if (type == 0x51) microsPerQuarter[tick] = be(at + 2, 3);
        at += 2 + length;
      } else if (status == 0xF0 || status == 0xF7) {
        at += 1 + f.at(at);
      } else {
        at += ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
      }
    }
    chunk = end;
  }
  double micros = 0;
  for (auto it = microsPerQuarter.begin(); it != microsPerQuarter.end() && it->first < lastTick; ++it) {
    const auto next = std::next(it);
    const std::uint32_t until = next == microsPerQuarter.end() ? lastTick : std::min(next->first, lastTick);
    micros += (until - it->first) * it->second / division;
  }
  return micros / 1e6;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long Tag(const Decoded& d, const std::string& name) {
  const auto it = d.tags.find(name);
  return it == d.tags.end() ? -1 : std::strtol(it->second.c_str(), nullptr, 10);
}

// The largest step from one sample to the next among frames [from, to).
double LargestStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double largest = 0;
  for (std::size_t i = from; i + 1 < to; ++i)
    for (int c = 0; c < 2; ++c)
      largest = std::max(largest, std::fabs(double(s[2 * (i + 1) + c]) - s[2 * i + c]));
  return largest;
}

class WebMusicTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    decoded_ = DecodeOgg(ogg());
    ASSERT_TRUE(decoded_) << ogg() << " is missing or no Ogg Vorbis file";
    ASSERT_EQ(decoded_->rate, kMusicRate);
    ASSERT_EQ(decoded_->channels, 2);
  }
  fs::path ogg() const {
    return fs::path(TOLVARIN_WEB_MUSIC_DIR) / fs::path(GetParam()).replace_extension(".ogg");
  }
  std::size_t frames() const { return decoded_->samples.size() / 2; }
  bool repeats() const { return GetParam() != kPlayedOnce; }

  std::optional<Decoded> decoded_;
};

// The pieces that repeat.
class WebMusicLoopTest : public WebMusicTest {};

std::vector<std::string> RepeatedPieces() {
  std::vector<std::string> pieces;
  for (const auto& piece : kShippedPieces)
    if (piece != kPlayedOnce) pieces.push_back(piece);
  return pieces;
}

// A repeat, the mixer's loop, lasts as long as the piece does to its last event,
// as with FluidSynth's player, and lies within the file. The piece played once
// keeps its ring-out and loops nowhere.
TEST_P(WebMusicTest, ARepeatIsAsLongAsThePiece) {
  const std::optional<double> seconds =
      LastEventSeconds(ReadBytes(fs::path(TOLVARIN_BUILD_DATA_DIR) / GetParam()));
  ASSERT_TRUE(seconds);
  const long start = Tag(*decoded_, "LOOPSTART"), length = Tag(*decoded_, "LOOPLENGTH");
  if (!repeats()) {
    EXPECT_EQ(start, -1);
    EXPECT_EQ(length, -1);
    EXPECT_GT(static_cast<double>(frames()) / kMusicRate, *seconds + 0.5) << "the last notes are cut short";
    return;
  }
  ASSERT_GE(start, 0);
  EXPECT_NEAR(static_cast<double>(length) / kMusicRate, *seconds, 0.003);
  EXPECT_LT(static_cast<std::size_t>(start + length), frames()) << "the loop must end inside the file";
}

// SDL_mixer takes the loop from the tags as they are written.
TEST_P(WebMusicLoopTest, TheMixerLoopsWhereTheTagsSay) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> driver = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(kMusicRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  Mix_Music* music = Mix_LoadMUS(ogg().c_str());
  EXPECT_TRUE(music) << Mix_GetError();
  if (music) {
    EXPECT_NEAR(Mix_GetMusicLoopStartTime(music), Tag(*decoded_, "LOOPSTART") / double(kMusicRate), 1e-6);
    EXPECT_NEAR(Mix_GetMusicLoopLengthTime(music), Tag(*decoded_, "LOOPLENGTH") / double(kMusicRate), 1e-6);
    Mix_FreeMusic(music);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (driver)
    setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// The mixer plays the file at music volume V as V/128 of its samples, as it gives
// FluidSynth a gain of V/128 of the loudest key's: the same loudness either way.
TEST_P(WebMusicTest, IsAsLoudAsTheDesktopsSynthesiserAndDoesNotClip) {
  const Level* desktop = DesktopLevel(GetParam());
  ASSERT_TRUE(desktop);
  const std::optional<Level> web = SoundingLevel(decoded_->samples);
  ASSERT_TRUE(web);
  EXPECT_NEAR(web->rmsDb, desktop->rmsDb, 0.5);
  EXPECT_LT(web->peak, 1.0) << "peak " << web->peakDb << " dBFS";
}

// Across the join from the loop's last frame back to its first the waves
// go on: no step there larger than the music's own steps just before and after.
TEST_P(WebMusicLoopTest, TheLoopJoinsWithoutAClick) {
  const long start = Tag(*decoded_, "LOOPSTART"), length = Tag(*decoded_, "LOOPLENGTH");
  ASSERT_GE(start, 0);
  ASSERT_GT(length, 0);
  const auto loopStart = static_cast<std::size_t>(start), loopEnd = static_cast<std::size_t>(start + length);
  ASSERT_LE(loopEnd, frames());
  const std::size_t around = kMusicRate / 100;  // 10 ms
  const std::vector<float>& s = decoded_->samples;
  const double nearby =
      std::max(LargestStep(s, loopEnd - around, loopEnd), LargestStep(s, loopStart, loopStart + around));
  double seam = 0;
  for (int c = 0; c < 2; ++c)
    seam = std::max(seam, std::fabs(double(s[2 * loopStart + c]) - s[2 * (loopEnd - 1) + c]));
  EXPECT_LE(seam, 1.5 * nearby + 1e-4)
      << "the step across the join is " << seam << ", nearby at most " << nearby;
}

using Bytes = std::vector<std::uint8_t>;

// One byte at a time: g++ 12 warns of bounds wrongly on inserting a list.
void Append(Bytes& to, const Bytes& more) {
  for (const std::uint8_t b : more) to.push_back(b);
}

Bytes MidiFile(std::uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes file{'M',
             'T',
             'h',
             'd',
             0,
             0,
             0,
             6,
             0,
             1,
             0,
             static_cast<std::uint8_t>(tracks.size()),
             static_cast<std::uint8_t>(division >> 8),
             static_cast<std::uint8_t>(division)};
  for (const Bytes& track : tracks) {
    const auto n = static_cast<std::uint32_t>(track.size());
    file.insert(file.end(),
                {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                 static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    Append(file, track);
  }
  return file;
}

// The pieces the game ships keep one tempo and plain messages; the reader of the
// music tool must time any file FluidSynth plays.
TEST(WebMusicMidiTiming, TimesTheLastEventOfAnyTrackByTheTempoMap) {
  const Bytes text(200, 'x');                                // a meta event whose length takes two bytes
  Bytes conductor{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter
                  0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // at 960: 250000
                  0x00, 0xFF, 0x01, 0x81, 0x48};
  Append(conductor, text);
  Append(conductor, {0x87, 0x40, 0xFF, 0x2F, 0x00});    // ends at 1920
  const Bytes part{0x00, 0xC0, 0x05,                    // program change: one data byte
                   0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,  // a system exclusive message
                   0x00, 0x90, 0x3C, 0x40,              // note on
                   0x96, 0x00, 0x3C, 0x00,              // at 2816, by running status: note off
                   0x00, 0xFF, 0x2F, 0x00};
  struct Case {
    const char* what;
    std::vector<Bytes> tracks;
    double seconds;
  };
  const Case cases[] = {
      {"a tempo change", {conductor}, 960.0 / 480 * 0.5 + 960.0 / 480 * 0.25},
      // 1920 ticks in 1.5 s, then 896 at the later tempo.
      {"a part ending after the conductor", {conductor, part}, 1.5 + 896.0 / 480 * 0.25},
      {"no tempo at all: 120 a minute", {part}, 2816.0 / 480 * 0.5},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<double> seconds = web_music::MidiEndSeconds(MidiFile(480, c.tracks), error);
    ASSERT_TRUE(seconds) << c.what << ": " << error;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.what;
  }
}

TEST(WebMusicMidiTiming, RefusesWhatItCannotTime) {
  const Bytes track{0x00, 0xFF, 0x2F, 0x00};
  Bytes cut = MidiFile(480, {track});
  cut.resize(cut.size() - 2);
  Bytes notMidi = MidiFile(480, {track});
  notMidi[0] = 'R';
  const Bytes runningStatusFirst = MidiFile(480, {{0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
  for (const Bytes& file : {cut, notMidi, MidiFile(0xE728, {track}), runningStatusFirst}) {
    std::string error;
    EXPECT_FALSE(web_music::MidiEndSeconds(file, error));
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMusic, WebMusicTest, ::testing::ValuesIn(kShippedPieces),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return PieceTestName(info.param);
                         });
INSTANTIATE_TEST_SUITE_P(ShippedMusic, WebMusicLoopTest, ::testing::ValuesIn(RepeatedPieces()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return PieceTestName(info.param);
                         });

}  // namespace
}  // namespace tolvarin::test
