// The generated music and sound effects, read back as a player's software would:
// every MIDI file parsed from its bytes, every WAV file checked for the one format
// the game loads, and the build's data folder holding exactly what the tools make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/arranger.h"
#include "audio/audio_assets.h"
#include "audio/pieces.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- A small Standard MIDI File reader ----

struct MidiNote {
  // Absolute ticks from the start of the track, not the deltas stored in the file.
  std::uint32_t on, off;
  int channel, pitch;
};

struct MidiSummary {
  int format = -1, division = 0;
  std::map<std::uint32_t, std::uint32_t> tempos;  // tick -> microseconds per quarter
  // Both stay zero until a time signature sets them together, so a positive top means the bottom
  // can be divided by.
  int meterTop = 0, meterBottom = 0;
  std::uint32_t endTick = 0;  // the latest end-of-track
  std::vector<MidiNote> notes;
  std::set<int> programChannels;  // channels that got a program change
  // Leaves out channel 9, the drum channel, whose program picks a kit and not an instrument.
  std::set<int> programs;
  std::set<int> noteChannels;
  double seconds = 0;
};

// Parses strictly and throws runtime_error at the first fault it detects. It keeps a reference to
// the bytes, which must outlive it, and its position moves on through them, so one reader serves
// one Read.
class MidiReader {
 public:
  explicit MidiReader(const Bytes& bytes) : b_(bytes), limit_(bytes.size()) {}

  MidiSummary Read() {
    MidiSummary s;
    Expect("MThd");
    if (Big(4) != 6) throw std::runtime_error("header length");
    s.format = static_cast<int>(Big(2));
    const std::uint32_t tracks = Big(2);
    s.division = static_cast<int>(Big(2));
    // A set top bit means time-code division, not ticks per quarter, and zero would divide by zero
    // in Seconds.
    if (s.division <= 0 || s.division >= 0x8000) throw std::runtime_error("division");
    for (std::uint32_t t = 0; t < tracks; ++t) ReadTrack(s);
    if (pos_ != b_.size()) throw std::runtime_error("bytes after the last track");
    // Worked out after the last track, since a tempo change may stand in any of them.
    s.seconds = Seconds(s, s.endTick);
    return s;
  }

  // Adds up the stretches between tempo changes. With division 480, tempo 500000 from tick 0 and
  // 250000 from tick 960, tick 1920 is at 1.0 + 0.5 = 1.5 seconds. A change at or after the tick
  // asked for has no effect.
  static double Seconds(const MidiSummary& s, std::uint32_t tick) {
    double seconds = 0, micros = 500000;  // the default tempo until the first tempo event
    std::uint32_t from = 0;
    for (const auto& [at, tempo] : s.tempos) {
      if (at >= tick) break;
      seconds += (at - from) * micros / 1e6 / s.division;
      from = at;
      micros = tempo;
    }
    return seconds + (tick - from) * micros / 1e6 / s.division;
  }

 private:
  std::uint8_t Byte() {
    // Inside a track limit_ is the end of that track, not of the file, so a damaged event cannot
    // read on into the next chunk through here.
    if (pos_ >= limit_) throw std::runtime_error("unexpected end of data");
    return b_[pos_++];
  }
  std::uint32_t Big(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Seven bits per byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
  // 128 + 72 = 200. Four bytes is the format's maximum.
  std::uint32_t VariableLength() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t c = Byte();
      v = (v << 7) | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    throw std::runtime_error("variable-length number too long");
  }
  void Expect(const char* tag) {
    for (int i = 0; i < 4; ++i)
      if (Byte() != static_cast<std::uint8_t>(tag[i]))
        throw std::runtime_error(std::string("missing ") + tag);
  }

  void ReadTrack(MidiSummary& s) {
    // limit_ still marks the end of the track before; without this the next chunk's header could
    // not be read.
    limit_ = b_.size();
    Expect("MTrk");
    const std::uint32_t length = Big(4);
    if (pos_ + length > b_.size()) throw std::runtime_error("track chunk past the end");
    limit_ = pos_ + length;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    bool ended = false;
    std::map<std::pair<int, int>, std::uint32_t> sounding;
    while (pos_ < limit_) {
      if (ended) throw std::runtime_error("events after end-of-track");
      tick += VariableLength();
      std::uint8_t status = b_[pos_];
      if (status & 0x80) {
        // Under running status the byte looked at is already the first data byte, so the position
        // moves past it only when it is a status.
        ++pos_;
      } else {
        if (!running) throw std::runtime_error("running status without a status");
        status = running;
      }
      if (status == 0xFF) {
        const std::uint8_t type = Byte();
        const std::uint32_t n = VariableLength();
        Bytes data;
        // The payload is consumed before the type is looked at, so types not handled below are
        // skipped by their length.
        for (std::uint32_t i = 0; i < n; ++i) data.push_back(Byte());
        if (type == 0x2F) {
          if (n != 0) throw std::runtime_error("end-of-track with data");
          // Reading goes on, so that bytes left inside the chunk after this event are caught at
          // the top of the loop.
          ended = true;
          s.endTick = std::max(s.endTick, tick);
        } else if (type == 0x51) {
          if (n != 3) throw std::runtime_error("tempo length");
          // Big-endian microseconds per quarter: 07 A1 20 is 500000, or 120 quarters a minute.
          s.tempos[tick] = (data[0] << 16) | (data[1] << 8) | data[2];
        } else if (type == 0x58) {
          if (n != 4) throw std::runtime_error("time signature length");
          s.meterTop = data[0];
          // The file stores the power of two: 3 means eighths.
          s.meterBottom = 1 << data[1];
        }
        // Meta and system exclusive events cancel running status, so the next event must bring its
        // own.
        running = 0;
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        const std::uint32_t n = VariableLength();
        for (std::uint32_t i = 0; i < n; ++i) Byte();
        running = 0;
        continue;
      }
      running = status;
      const int kind = status & 0xF0, channel = status & 0x0F;
      const int first = Byte();
      // Program change and channel pressure carry one data byte, the other channel messages two.
      const int second = (kind == 0xC0 || kind == 0xD0) ? 0 : Byte();
      if (first > 127 || second > 127) throw std::runtime_error("data byte with the top bit set");
      if (kind == 0xC0) {
        s.programChannels.insert(channel);
        if (channel != 9) s.programs.insert(first);
      } else if (kind == 0x90 && second > 0) {
        // A second note-on would lose the start of the first, since the map holds one entry per
        // channel and pitch.
        if (!sounding.emplace(std::pair{channel, first}, tick).second)
          throw std::runtime_error("note-on for a note already sounding");
        s.noteChannels.insert(channel);
      } else if (kind == 0x80 || kind == 0x90) {
        // A note-on with velocity zero counts as a note-off and arrives here too.
        const auto it = sounding.find({channel, first});
        if (it == sounding.end()) throw std::runtime_error("note-off without a note-on");
        s.notes.push_back({it->second, tick, channel, first});
        sounding.erase(it);
      }
    }
    if (!ended) throw std::runtime_error("track without end-of-track");
    if (!sounding.empty()) throw std::runtime_error("notes still sounding at end-of-track");
  }

  const Bytes& b_;
  std::size_t pos_ = 0, limit_;
};

// Turns a parse error into a named test failure. The empty summary then has no notes or tempos,
// which stops the callers at their first ASSERT.
MidiSummary ReadMidi(const std::string& name) {
  const Bytes bytes = tolvarin::audio::MakeAudioFile(name);
  try {
    return MidiReader(bytes).Read();
  } catch (const std::exception& e) {
    ADD_FAILURE() << name << ": " << e.what();
    return {};
  }
}

// ---- WAV ----

std::uint32_t Little(const Bytes& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  // Starts at the highest byte: 22 56 in the file is 0x5622 = 22050. at() throws on a short file.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return v;
}

std::string Tag(const Bytes& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

const std::vector<std::string> kAreaPieces = {"adventure.mid", "heights.mid",  "blizz.mid",    "tunnel.mid",
                                              "snow.mid",      "icebeach.mid", "jungilis.mid", "boutit~1.mid",
                                              "rockma~1.mid",  "japja.mid",    "zerolith.mid", "crforest.mid",
                                              "basis.mid"};
// The spelling counts: exposion.wav is the name the generator knows, and explosion.wav is refused
// below.
const std::vector<std::string> kEffects = {"dooropen.wav", "doorclose.wav", "exposion.wav", "wheeze.wav"};

TEST(AudioAssets, TheGameFindsEveryFileItAsksFor) {
  std::vector<std::string> music = kAreaPieces;
  music.push_back("fanfare.mid");
  EXPECT_EQ(tolvarin::audio::MusicFileNames(), music);
  EXPECT_EQ(tolvarin::audio::EffectFileNames(), kEffects);
  EXPECT_THROW(tolvarin::audio::MakeAudioFile("explosion.wav"), std::invalid_argument);
}

TEST(AudioAssets, AreaPiecesLoopSeamlesslyForHalfAMinuteOrSo) {
  for (const std::string& name : kAreaPieces) {
    SCOPED_TRACE(name);
    const MidiSummary s = ReadMidi(name);
    ASSERT_FALSE(s.notes.empty());
    EXPECT_TRUE(s.format == 0 || s.format == 1);
    ASSERT_TRUE(s.tempos.count(0)) << "no tempo at the start";
    EXPECT_GE(s.seconds, 30.0);
    EXPECT_LE(s.seconds, 90.0);
    // The loop point is a bar line, and music sounds from its first tick to its last.
    ASSERT_GT(s.meterTop, 0);
    // A whole note is 4 * division ticks. With division 480, a 3/4 bar is 480 * 4 * 3 / 4 = 1440
    // ticks.
    const std::uint32_t barTicks = s.division * 4 * s.meterTop / s.meterBottom;
    EXPECT_EQ(s.endTick % barTicks, 0u);
    std::uint32_t firstOn = s.endTick, lastOff = 0;
    for (const MidiNote& n : s.notes) {
      firstOn = std::min(firstOn, n.on);
      lastOff = std::max(lastOff, n.off);
      EXPECT_GT(n.off, n.on);
    }
    // Silence at either end would be heard as a gap each time the piece repeats.
    EXPECT_EQ(firstOn, 0u);
    EXPECT_EQ(lastOff, s.endTick);
    // Without a program change a channel would play whatever instrument was last set on it.
    for (int channel : s.noteChannels) EXPECT_TRUE(s.programChannels.count(channel)) << "channel " << channel;
  }
}

TEST(AudioAssets, EveryAreaHasAPieceOfItsOwn) {
  // Inserting fails when an earlier piece already has the same first tempo and the same set of
  // instruments.
  std::set<std::pair<std::uint32_t, std::set<int>>> characters;
  int withDrums = 0;
  for (const std::string& name : kAreaPieces) {
    const MidiSummary s = ReadMidi(name);
    ASSERT_FALSE(s.tempos.empty()) << name;
    EXPECT_TRUE(characters.insert({s.tempos.begin()->second, s.programs}).second)
        << name << " has the tempo and instruments of another piece";
    EXPECT_GE(s.programs.size(), 3u) << name;
    withDrums += s.noteChannels.count(9) ? 1 : 0;
  }
  EXPECT_GE(withDrums, 8);
}

TEST(AudioAssets, TheFanfareIsShortAndEnds) {
  const MidiSummary s = ReadMidi("fanfare.mid");
  ASSERT_FALSE(s.notes.empty());
  EXPECT_GE(s.seconds, 3.0);
  EXPECT_LE(s.seconds, 15.0);
  std::uint32_t lastOff = 0;
  for (const MidiNote& n : s.notes) lastOff = std::max(lastOff, n.off);
  // Silence after the last note is allowed here, unlike in a looping piece.
  EXPECT_LE(lastOff, s.endTick);
}

TEST(AudioAssets, EffectsAreShortCleanStereoPcm) {
  for (const std::string& name : kEffects) {
    SCOPED_TRACE(name);
    const Bytes b = tolvarin::audio::MakeAudioFile(name);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(Little(b, 4, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Little(b, 16, 4), 16u);
    EXPECT_EQ(Little(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Little(b, 22, 2), 2u);
    EXPECT_EQ(Little(b, 24, 4), 22050u);
    // Bytes per second: 22050 frames of 2 channels with 2 bytes each.
    EXPECT_EQ(Little(b, 28, 4), 88200u);
    EXPECT_EQ(Little(b, 32, 2), 4u);
    EXPECT_EQ(Little(b, 34, 2), 16u);
    EXPECT_EQ(Tag(b, 36), "data");
    const std::uint32_t dataBytes = Little(b, 40, 4);
    ASSERT_EQ(dataBytes + 44, b.size());
    ASSERT_EQ(dataBytes % 4, 0u);
    const std::size_t frames = dataBytes / 4;
    EXPECT_LT(frames / 22050.0, 1.5);

    std::vector<int> samples;
    // Left and right alternate; the cast to 16 bits restores the sign, so 0xFFFF becomes -1.
    for (std::size_t i = 0; i < frames * 2; ++i)
      samples.push_back(static_cast<std::int16_t>(Little(b, 44 + 2 * i, 2)));
    // No click: silence at both ends, reached smoothly.
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], 0);
    EXPECT_EQ(samples[samples.size() - 2], 0);
    EXPECT_EQ(samples.back(), 0);
    // Ten frames at each end must stay below about a tenth of full scale.
    for (std::size_t i = 0; i < 20; ++i) {
      EXPECT_LT(std::abs(samples[i]), 3300) << "sample " << i;
      EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 3300) << "sample " << i << " from the end";
    }
    double sumSquares = 0;
    int peak = 0;
    for (int v : samples) {
      sumSquares += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 16000) << "too quiet";
    EXPECT_GT(std::sqrt(sumSquares / samples.size()), 1000.0) << "mostly silent";
    // Centred on zero: an offset is a thump as the sound starts and stops.
    for (std::size_t side = 0; side < 2; ++side) {
      // Averages one channel at a time; 0.001 of full scale is about 33 sample units.
      double sum = 0;
      for (std::size_t i = side; i < samples.size(); i += 2) sum += samples[i];
      EXPECT_LT(std::fabs(sum / static_cast<double>(frames) / 32768.0), 0.001) << "offset on side " << side;
    }
  }
}

TEST(AudioAssets, EveryRunMakesTheSameBytes) {
  const auto first = tolvarin::audio::MakeAllAudio();
  const auto second = tolvarin::audio::MakeAllAudio();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].name;
}

TEST(AudioAssets, TheBuildPutsThemInTheDataFolder) {
  const std::filesystem::path data = std::filesystem::path(TOLVARIN_EXE).parent_path() / "data";
  for (const auto& file : tolvarin::audio::MakeAllAudio()) {
    std::ifstream in(data / file.name, std::ios::binary);
    ASSERT_TRUE(in) << (data / file.name) << " is missing";
    // The extra brackets keep this from being read as a function declaration.
    const Bytes onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(onDisk == file.bytes) << file.name << " differs from what the generator makes";
  }
}

TEST(AudioAssets, AFaultyDescriptionNamesThePieceAndThePlace) {
  tolvarin::audio::PieceDesc piece = tolvarin::audio::GamePieces().front();
  // In the melody case the second bar has 3 steps where 8 are expected; the chord case spoils the
  // second chord, index 1.
  const struct {
    void (*spoil)(tolvarin::audio::PieceDesc&);
    std::string message;
  } cases[] = {
      {[](auto& p) { p.a.melody = "1 - 3 5 8 - 5 3 | 4 - 3"; },
       "adventure.mid: melody of section A, bar 2: 3 steps, expected 8"},
      {[](auto& p) { p.b.chords[1] = "IX"; }, "adventure.mid: section B: unknown chord \"IX\""},
      {[](auto& p) { p.bass = "1 - 5 - 8 - 5 q"; }, "adventure.mid: bass: bad step \"q\""},
      {[](auto& p) {
         p.form = {"A", "C"};
       },
       "adventure.mid: unknown section \"C\""},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so one fault cannot mask another.
    tolvarin::audio::PieceDesc spoilt = piece;
    c.spoil(spoilt);
    try {
      tolvarin::audio::ArrangePiece(spoilt);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
