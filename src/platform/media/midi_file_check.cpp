/*
 * Finds the first reason a MIDI file cannot be played, or an empty string when there is none. The
 * header fields are tested first, then a loop steps from chunk to chunk, and each track chunk's
 * bytes go to a reader that walks its events up to End of Track. Each step returns the tail of a
 * sentence, and the caller puts its own words in front, so the wording of the parts must fit
 * together. Lengths are compared with the bytes left before anything is read or skipped.
 */
#include "platform/media/midi_file_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace tolvarin {
namespace {

constexpr std::string_view kHeaderTag = "MThd";
constexpr std::string_view kTrackTag = "MTrk";
constexpr std::size_t kChunkHead = 8;  // a tag and a 32-bit length
constexpr std::uint32_t kHeaderLength = 6;

std::string Tracks(std::uint32_t count) {
  return std::to_string(count) + (count == 1 ? " track" : " tracks");
}

// Reads big-endian, so 00 00 00 06 gives 6. It checks no bounds: the caller must know that count
// bytes, at most four, lie at that place.
std::uint32_t Big(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string Hex(unsigned value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[value >> 4 & 0xF], kDigits[value & 0xF]};
}

// The meta events whose data has one fixed length; the synthesiser refuses a
// file where one has another.
int MetaLength(unsigned type) {
  switch (type) {
    case 0x2F:  // End of Track
      return 0;
    case 0x51:  // Set Tempo
      return 3;
    case 0x54:  // SMPTE Offset
      return 5;
    case 0x58:  // Time Signature
      return 4;
    case 0x59:  // Key Signature
      return 2;
    default:
      // No fixed length: the caller then takes any length that fits in the track.
      return -1;
  }
}

// Walks a track's events as the synthesiser reads them; why it cannot, or empty.
class TrackReader {
 public:
  // start: where the track's bytes begin in the file, for the messages.
  TrackReader(std::string_view track, std::size_t start) : t_(track), start_(start) {}

  std::string problem() {
    unsigned running = 0;  // the status a data byte continues; none after a meta event or a SysEx
    while (at_ < t_.size()) {
      std::uint32_t skip = 0;
      if (!number(skip)) return "has a delta time that runs past its end or over four bytes";
      if (at_ >= t_.size()) return "ends inside an event";
      unsigned status = byte(at_);
      if (status & 0x80) {
        ++at_;
      } else if (running) {
        // The byte just seen is already the event's first data byte, so the position stays on it.
        // After 90 3C 40, the bytes 00 3C 00 are a delta time of 0 and another 0x90 event.
        status = running;
      } else {
        return "holds data at " + offset() + " where an event should begin";
      }
      if (status == 0xFF) {
        running = 0;
        if (at_ >= t_.size()) return "ends inside a meta event";
        const unsigned type = byte(at_++);
        std::uint32_t length = 0;
        // The number must be read first, since it moves the position that the bytes left are
        // counted from.
        if (!number(length) || length > t_.size() - at_) return "has a meta event longer than the track";
        if (const int fixed = MetaLength(type); fixed >= 0 && length != static_cast<std::uint32_t>(fixed))
          return "has a meta event " + Hex(type) + " of " + std::to_string(length) + " bytes instead of " +
                 std::to_string(fixed);
        at_ += length;
        if (type == 0x2F) return {};  // what follows End of Track is never read
      } else if (status == 0xF0) {
        running = 0;
        std::uint32_t length = 0;
        if (!number(length) || length > t_.size() - at_) return "has a SysEx message longer than the track";
        at_ += length;
      } else if (status > 0xF0) {
        // 0xF1 to 0xFE end up here, as 0xFF and 0xF0 were taken above.
        return "holds the system message " + Hex(status) + ", which the synthesiser cannot read";
      } else {
        running = status;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
        // messages two; the low four bits are the channel.
        const std::size_t data = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (t_.size() - at_ < data) return "ends inside an event";
        for (std::size_t i = 0; i < data; ++i)
          if (byte(at_ + i) & 0x80) return "has an event cut short at " + offset();
        at_ += data;
      }
    }
    return "does not end with End of Track";
  }

 private:
  unsigned byte(std::size_t at) const { return static_cast<unsigned char>(t_[at]); }
  std::string offset() const { return "byte " + std::to_string(start_ + at_); }
  // A variable-length number: at most four bytes, seven bits each.
  bool number(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4 && at_ < t_.size(); ++i) {
      const unsigned c = byte(at_++);
      // The top bit says that another byte follows: 81 48 gives 1 * 128 + 72 = 200.
      value = value << 7 | (c & 0x7F);
      if (!(c & 0x80)) return true;
    }
    return false;
  }

  std::string_view t_;
  std::size_t start_;
  // Never passes the track's end, so the size minus it cannot wrap around.
  std::size_t at_ = 0;
};

}  // namespace

std::string MidiFileProblem(std::string_view bytes) {
  if (bytes.empty()) return "is empty";
  if (!bytes.starts_with(kHeaderTag)) return "is not a MIDI file (it does not begin with MThd)";
  // These 14 bytes cover all the header reads below.
  if (bytes.size() < kChunkHead + kHeaderLength) return "ends inside its MIDI header";
  const std::uint32_t headerLength = Big(bytes, 4, 4);
  if (headerLength != kHeaderLength)
    return "has a MIDI header of " + std::to_string(headerLength) + " bytes instead of 6";
  const std::uint32_t format = Big(bytes, 8, 2);
  const std::uint32_t tracks = Big(bytes, 10, 2);
  const std::uint32_t division = Big(bytes, 12, 2);
  if (format > 2) return "is of the unknown MIDI format " + std::to_string(format);
  if (tracks == 0) return "holds no tracks";
  if (format == 0 && tracks != 1) return "is of MIDI format 0 but declares " + Tracks(tracks);
  if (division == 0) return "has a time division of 0";
  if (division & 0x8000) return "counts time in SMPTE frames, which the synthesiser cannot play";

  std::uint32_t found = 0;
  for (std::size_t at = kChunkHead + kHeaderLength; at < bytes.size();) {
    const std::string where =
        found < tracks ? "track " + std::to_string(found + 1) : "a chunk after the tracks";
    if (bytes.size() - at < kChunkHead) return "ends inside the header of " + where;
    const std::string_view tag = bytes.substr(at, 4);
    const std::uint32_t length = Big(bytes, at + 4, 4);
    // Subtracting from the size keeps a huge length from overflowing a sum. In a file of 100
    // bytes, a chunk at 14 may hold at most 78.
    if (length > bytes.size() - at - kChunkHead)
      return "has " + where + " of " + std::to_string(length) + " bytes, past the end of the file";
    if (tag == kTrackTag) {
      if (length == 0) return "has an empty " + where;
      // The reader sees only this track, so the track's place in the file goes along for its
      // messages: 22 for a chunk right after the header.
      if (std::string problem = TrackReader(bytes.substr(at + kChunkHead, length), at + kChunkHead).problem();
          !problem.empty())
        return "has " + where + " that " + problem;
      ++found;
    } else if (!std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
      // Other chunks are allowed and skipped, but their names are always letters:
      // anything else means a track's length was wrong.
      return "has " + where + " that is not a MIDI chunk (a track's length is wrong)";
    }
    at += kChunkHead + length;
  }
  // Only too few tracks are refused; those beyond the declared count are still walked above.
  if (found < tracks) return "declares " + Tracks(tracks) + " but holds " + std::to_string(found);
  return {};
}

bool LooksLikeMidi(std::string_view path, std::string_view bytes) {
  if (bytes.starts_with(kHeaderTag)) return true;
  const std::size_t dot = path.rfind('.');
  // A dot before a later slash belongs to a directory's name, not to an extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
  std::string ext(path.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "mid" || ext == "midi" || ext == "kar";
}

}  // namespace tolvarin
