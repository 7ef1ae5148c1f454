/*
 * Works out how many seconds a MIDI file lasts by walking its tracks without playing them.
 * MidiEndSeconds checks the header, then has ReadTrack go through the tracks, adding to one tempo
 * map and one last tick that they share. Ticks become seconds only after the last track is read,
 * because a tempo change in one track governs the others too.
 */
#include "web_music/midi_timing.h"

#include <algorithm>
#include <map>

namespace tolvarin::web_music {
namespace {

constexpr std::uint32_t kDefaultMicrosPerQuarter = 500'000;  // 120 quarters a minute

// Reads between two bounds and never past the second. An overrun yields zeros and sets a failure
// flag that stays set, so callers can read several values and check once.
class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
      : bytes_(bytes), at_(from), end_(to) {}

  bool done() const { return at_ >= end_; }
  bool failed() const { return failed_; }
  std::size_t at() const { return at_; }

  std::uint32_t byte() {
    if (at_ >= end_) {
      failed_ = true;
      return 0;
    }
    return bytes_[at_++];
  }
  std::uint32_t bigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byte();
    return value;
  }
  // Each byte carries seven bits, with the high bit set when more follow: 0x81 0x48 gives 1 * 128
  // + 72 = 200. A fourth byte that still announces another is a failure.
  std::uint32_t variableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t b = byte();
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    failed_ = true;
    return value;
  }
  void skip(std::size_t count) {
    if (count > end_ - at_) failed_ = true;
    at_ = std::min(end_, at_ + count);
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_, end_;
  bool failed_ = false;
};

// Bytes of data after a channel message's status byte.
int ChannelDataBytes(std::uint32_t status) {
  const std::uint32_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Reads one track: its last tick, and its tempo changes into tempos.
bool ReadTrack(Reader& track, std::map<std::uint32_t, std::uint32_t>& tempos, std::uint32_t& lastTick) {
  std::uint32_t tick = 0, running = 0;
  while (!track.done() && !track.failed()) {
    tick += track.variableLength();
    std::uint32_t status = track.byte();
    if (status < 0x80) {
      // Running status: this byte was the first data byte.
      if (running == 0) return false;
      track.skip(static_cast<std::size_t>(ChannelDataBytes(running) - 1));
    } else if (status == 0xFF) {
      const std::uint32_t type = track.byte();
      const std::uint32_t length = track.variableLength();
      if (type == 0x51 && length == 3) {
        // A tempo read later for the same tick replaces the earlier one, whichever track it came
        // from.
        tempos[tick] = track.bigEndian(3);
      } else {
        track.skip(length);
      }
      // The wait before the end mark counts too, so a rest at the close lengthens the piece.
      if (type == 0x2F) {
        lastTick = std::max(lastTick, tick);
        return !track.failed();
      }
    } else if (status == 0xF0 || status == 0xF7) {
      track.skip(track.variableLength());
    } else {
      running = status;
      track.skip(static_cast<std::size_t>(ChannelDataBytes(status)));
    }
    lastTick = std::max(lastTick, tick);
  }
  return !track.failed();
}

}  // namespace

std::optional<double> MidiEndSeconds(const std::vector<std::uint8_t>& file, std::string& error) {
  Reader header(file, 0, file.size());
  if (header.bigEndian(4) != 0x4D546864 || header.bigEndian(4) != 6) {
    error = "no MIDI header";
    return std::nullopt;
  }
  header.bigEndian(2);  // the format: every track is timed from the start alike
  const std::uint32_t trackCount = header.bigEndian(2);
  const std::uint32_t division = header.bigEndian(2);
  // Zero would end up as a divisor below, and the high bit marks a time-code division, which isn't
  // based on quarters.
  if (header.failed() || division == 0 || (division & 0x8000)) {
    error = "no ticks-per-quarter time division";
    return std::nullopt;
  }
  // Seeded at tick 0 so that the first stretch has a speed; a file's own tempo at tick 0
  // overwrites it.
  std::map<std::uint32_t, std::uint32_t> tempos{{0, kDefaultMicrosPerQuarter}};
  std::uint32_t lastTick = 0;
  std::size_t at = header.at();
  for (std::uint32_t t = 0; t < trackCount; ++t) {
    Reader chunk(file, at, file.size());
    const std::uint32_t id = chunk.bigEndian(4);
    const std::uint32_t length = chunk.bigEndian(4);
    if (chunk.failed() || length > file.size() - chunk.at()) {
      error = "a track runs past the end of the file";
      return std::nullopt;
    }
    at = chunk.at() + length;
    if (id != 0x4D54726B) continue;  // chunks of other kinds are skipped
    Reader track(file, chunk.at(), at);
    if (!ReadTrack(track, tempos, lastTick)) {
      error = "a broken track";
      return std::nullopt;
    }
  }
  // Each stretch between tempo changes at its own speed, up to the last tick.
  double micros = 0;
  for (auto it = tempos.begin(); it != tempos.end() && it->first < lastTick; ++it) {
    const auto next = std::next(it);
    const std::uint32_t until = (next == tempos.end()) ? lastTick : std::min(next->first, lastTick);
    // Converted to double first, since the product can outgrow 32 bits. With a division of 480,
    // 960 ticks at 500000 and 960 more at 250000 give 1000000 + 500000 microseconds, or 1.5
    // seconds.
    micros += static_cast<double>(until - it->first) * it->second / division;
  }
  return micros / 1e6;
}

}  // namespace tolvarin::web_music
