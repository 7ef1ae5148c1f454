// The MIDI check the window's mixer runs before FluidSynth is given a piece: every
// way a file seen in the wild was broken, each refused with its reason, and every
// piece the game ships taken as it is.
#include "platform/media/midi_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/media/regular_file.h"

namespace tolvarin {
namespace {

// Most significant byte first, as MIDI files store their numbers: Big(96, 2) gives 00 60.
std::string Big(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

// The length counts the body alone, not the eight bytes of tag and length before it.
std::string Chunk(const std::string& tag, const std::string& body) {
  return tag + Big(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The result is 14 bytes: eight of chunk header and six of body. The track count is whatever the
// caller says, so a case can declare more tracks than it appends.
std::string Header(int format, int tracks, int division = 96) {
  return Chunk("MThd", Big(format, 2) + Big(tracks, 2) + Big(division, 2));
}

// The explicit length is needed because the text begins with a zero byte, which would end a plain
// C string at once. kTrack copies this string, so it must stay defined above it.
const std::string kEnd("\x00\xFF\x2F\x00", 4);
// A tempo, a program, a note on and (by running status) off, and the end.
const std::string kTrack = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\xC0\x05", 3) +
                           std::string("\x00\x90\x3C\x64\x60\x3C\x00", 7) + kEnd;

std::string Song(const std::vector<std::string>& tracks, int format = 1) {
  std::string file = Header(format, static_cast<int>(tracks.size()));
  for (const std::string& t : tracks) file += Chunk("MTrk", t);
  return file;
}

TEST(MidiFileCheck, RefusesEachBrokenFileWithItsReason) {
  const std::string good = Song({kTrack, kTrack});
  // The fixed seed makes the noise the same on every run, which the case expecting a track of
  // 1137940327 bytes relies on: that number is the fifth to eighth bytes of the noise, read as a
  // chunk length.
  std::mt19937 random(7);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string badLength = good;
  // Index 21 is the low byte of the first track's length, after the 14-byte header, the four-byte
  // tag and three higher length bytes. It goes from 21 to 24, so the next chunk is looked for
  // three bytes late, at the k of MTrk, and the length read there is 0x1500FF51.
  badLength[Header(1, 2).size() + 7] += 3;  // the first track claims three bytes more than it has
  struct Case {
    const char* what;
    std::string bytes;
    std::string problem;  // empty: playable
  };
  // Byte positions in the messages count from 0 over the whole file. The first track's events
  // begin at 22, after 14 bytes of header and 8 of chunk header, so a zero delta time puts the
  // stray 3C at 23. kTrack is 21 bytes long, hence "track 2 of 21 bytes" in the truncated piece. A
  // meta event ends running status, which is why the data byte after one is refused.
  const Case cases[] = {
      {"a well-formed piece", good, ""},
      {"format 0, one track", Song({kTrack}, 0), ""},
      {"a chunk of another kind between tracks",
       Header(1, 2) + Chunk("MTrk", kTrack) + Chunk("XFIH", "abc") + Chunk("MTrk", kTrack), ""},
      {"bytes after End of Track", Song({kEnd + "\x01\x02"}), ""},
      {"empty", "", "is empty"},
      {"a WAV file", Chunk("RIFF", "WAVEfmt ") + std::string(40, '\0'),
       "is not a MIDI file (it does not begin with MThd)"},
      {"random bytes", noise, "is not a MIDI file (it does not begin with MThd)"},
      {"random bytes behind a header", Header(1, 1) + noise.substr(0, 4096),
       "has track 1 of 1137940327 bytes, past the end of the file"},
      {"the header cut short", good.substr(0, 10), "ends inside its MIDI header"},
      {"a header of 8 bytes",
       Chunk("MThd", Big(1, 2) + Big(1, 2) + Big(96, 2) + "xx") + Chunk("MTrk", kTrack),
       "has a MIDI header of 8 bytes instead of 6"},
      {"the header alone", Header(1, 1), "declares 1 track but holds 0"},
      {"no tracks", Header(1, 0), "holds no tracks"},
      {"fewer tracks than declared", Header(1, 3) + Chunk("MTrk", kTrack), "declares 3 tracks but holds 1"},
      {"format 3", Song({kTrack}, 3), "is of the unknown MIDI format 3"},
      {"format 0 with two tracks", Song({kTrack, kTrack}, 0), "is of MIDI format 0 but declares 2 tracks"},
      {"a time division of 0", Header(1, 1, 0) + Chunk("MTrk", kTrack), "has a time division of 0"},
      {"SMPTE time", Header(1, 1, 0xE728) + Chunk("MTrk", kTrack), "counts time in SMPTE frames"},
      {"truncated inside a track", good.substr(0, good.size() - 10),
       "has track 2 of 21 bytes, past the end of the file"},
      {"truncated inside a chunk header", good.substr(0, Header(1, 2).size() + 5),
       "ends inside the header of track 1"},
      // What follows the first track is read as a chunk from the wrong place.
      {"a track length too long", badLength, "bytes, past the end of the file"},
      {"an empty track", Song({""}), "has an empty track 1"},
      {"no End of Track", Song({kTrack.substr(0, kTrack.size() - 4)}), "that does not end with End of Track"},
      {"a data byte first", Song({std::string("\x00\x3C\x64", 3) + kEnd}),
       "holds data at byte 23 where an event should begin"},
      {"a data byte after a meta event", Song({std::string("\x00\xFF\x01\x01x\x00\x3C\x64", 8) + kEnd}),
       "where an event should begin"},
      {"a system message", Song({std::string("\x00\xF3\x01", 3) + kEnd}),
       "holds the system message F3, which the synthesiser cannot read"},
      {"an escape message", Song({std::string("\x00\xF7\x01\x01", 4) + kEnd}), "holds the system message F7"},
      {"a tempo of two bytes", Song({std::string("\x00\xFF\x51\x02\x07\xA1", 6) + kEnd}),
       "has a meta event 51 of 2 bytes instead of 3"},
      {"an End of Track with data", Song({std::string("\x00\xFF\x2F\x01\x00", 5)}),
       "has a meta event 2F of 1 bytes instead of 0"},
      {"a meta event past the track", Song({std::string("\x00\xFF\x01\x7F", 4) + kEnd}),
       "has a meta event longer than the track"},
      {"a SysEx past the track", Song({std::string("\x00\xF0\x7F\x01", 4) + kEnd}),
       "has a SysEx message longer than the track"},
      {"a delta time of five bytes", Song({std::string("\x81\x81\x81\x81\x01\x90\x3C\x64", 8) + kEnd}),
       "has a delta time that runs past its end or over four bytes"},
      {"a note cut short", Song({std::string("\x00\x90\x3C", 3)}), "ends inside an event"},
      {"a note with a status byte for data", Song({std::string("\x00\x90\x3C\x90", 4) + kEnd}),
       "has an event cut short at byte 24"},
  };
  for (const Case& c : cases) {
    const std::string problem = MidiFileProblem(c.bytes);
    // Every string contains the empty one, so find would accept any answer here; a playable piece
    // has to be compared outright.
    if (c.problem.empty())
      EXPECT_EQ(problem, "") << c.what;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
  }
}

TEST(MidiFileCheck, MidiIsKnownByItsNameOrItsFirstBytes) {
  EXPECT_TRUE(LooksLikeMidi("data/adventure.mid", "RIFF"));
  EXPECT_TRUE(LooksLikeMidi("x.MIDI", ""));
  EXPECT_TRUE(LooksLikeMidi("song.kar", ""));
  EXPECT_TRUE(LooksLikeMidi("adventure.ogg", "MThd\0\0\0\6"));
  EXPECT_FALSE(LooksLikeMidi("adventure.ogg", "OggS"));
  // Only the end of the path counts, not a folder called a.mid.
  EXPECT_FALSE(LooksLikeMidi("a.mid/piece", "OggS"));
}

TEST(MidiFileCheck, EveryShippedPieceIsPlayable) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TOLVARIN_BUILD_DATA_DIR)) {
    if (entry.path().extension() != ".mid") continue;
    std::string bytes;
    // An empty string means the read succeeded. ASSERT stops here because checking bytes that were
    // not read would tell nothing.
    ASSERT_EQ(ReadRegularFile(entry.path().string(), 1 << 20, bytes), "") << entry.path();
    EXPECT_EQ(MidiFileProblem(bytes), "") << entry.path();
    ++pieces;
  }
  // Without the count an empty folder would pass. It has to change whenever a piece is added or
  // removed.
  EXPECT_EQ(pieces, 14);
}

}  // namespace
}  // namespace tolvarin
