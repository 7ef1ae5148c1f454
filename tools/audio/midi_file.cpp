/*
 * Gathers events in whatever order the caller adds them and turns them into bytes only in Encode.
 * A track keeps set-up messages as finished bytes but notes as spans, since a note's end can still
 * change when a later one overlaps it. Encode trims the spans, merges both kinds, sorts them by
 * time and writes each with its distance from the previous event. EncodeMidiFile puts the header
 * before the track chunks and gives them a common end.
 */
#include "audio/midi_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace tolvarin::audio {

namespace {

void PutBigEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Seven bits per byte, highest group first, with the top bit set on all but the last byte. Groups
// come out lowest first, so they are written in reverse: 480 is 3 * 128 + 96 and becomes 0x83
// 0x60. Zero still takes one byte.
void PutVariableLength(Bytes& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

// A data byte with its top bit set would be read as a status byte, so values are clamped to 127.
std::uint8_t DataByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

std::uint8_t Status(int kind, int channel) {
  if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
  return static_cast<std::uint8_t>(kind | channel);
}

}  // namespace

void MidiTrack::Tempo(std::uint32_t tick, double quartersPerMinute) {
  // The file stores microseconds per quarter note: 120 quarters per minute becomes 500000.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / quartersPerMinute));
  Bytes data{0xFF, 0x51, 0x03};
  PutBigEndian(data, micros, 3);
  events_.push_back({tick, 1, data});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int top, int bottom) {
  // The lower number is stored as an exponent of two, so 4 becomes 2 and 8 becomes 3.
  int power = 0;
  while ((1 << power) < bottom) ++power;
  // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
  events_.push_back(
      {tick, 1,
       Bytes{0xFF, 0x58, 0x04, static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(power), 24, 8}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  events_.push_back({tick, 1, Bytes{Status(0xC0, channel), DataByte(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 1, Bytes{Status(0xB0, channel), DataByte(controller), DataByte(value)}});
}

void MidiTrack::Note(std::uint32_t start, std::uint32_t end, int channel, int pitch, int velocity) {
  if (end <= start) return;
  // Called only for its range check, so a bad channel throws here at the caller and not later in
  // Encode. Velocity is kept at 1 or more below because 0 would mean note-off.
  Status(0x90, channel);
  notes_.push_back({start, end, channel, std::clamp(pitch, 0, 127), std::clamp(velocity, 1, 127)});
}

Bytes MidiTrack::Encode(std::uint32_t endTick) const {
  std::vector<Event> events;
  Bytes name{0xFF, 0x03};
  PutVariableLength(name, static_cast<std::uint32_t>(name_.size()));
  name.insert(name.end(), name_.begin(), name_.end());
  // Added first so that the stable sort keeps the name ahead of other set-up events at tick 0.
  events.push_back({0, 1, name});
  events.insert(events.end(), events_.begin(), events_.end());

  // Resolve overlaps per channel and pitch so every note-on has its own note-off.
  std::map<std::pair<int, int>, std::vector<NoteSpan>> byKey;
  for (const NoteSpan& n : notes_) byKey[{n.channel, n.pitch}].push_back(n);
  for (auto& [key, spans] : byKey) {
    std::stable_sort(spans.begin(), spans.end(),
                     [](const NoteSpan& a, const NoteSpan& b) { return a.start < b.start; });
    for (std::size_t i = 0; i < spans.size(); ++i) {
      NoteSpan n = spans[i];
      // Spans 0-480 and 240-720 become 0-240 and 240-720. Of two notes with the same start, the
      // earlier added becomes empty and is skipped, as is a note starting at or after endTick.
      if (i + 1 < spans.size()) n.end = std::min(n.end, spans[i + 1].start);
      n.end = std::min(n.end, endTick);
      if (n.end <= n.start) continue;
      events.push_back({n.start, 2, Bytes{Status(0x90, n.channel), DataByte(n.pitch), DataByte(n.velocity)}});
      // A note-on with velocity 0 is the note-off; it lets running status do its work.
      events.push_back({n.end, 0, Bytes{Status(0x90, n.channel), DataByte(n.pitch), 0}});
    }
  }
  // At a shared tick the note-off must precede the note-on, or a repeated note would be silenced
  // as it starts.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });

  Bytes body;
  std::uint32_t now = 0;
  std::uint8_t runningStatus = 0;
  for (const Event& e : events) {
    // Set-up events past the end are pulled back to it, which keeps the unsigned differences here
    // and at the end of the track from wrapping.
    const std::uint32_t tick = std::min(e.tick, endTick);
    PutVariableLength(body, tick - now);
    now = tick;
    const std::uint8_t status = e.data[0];
    // A channel message with the same status as the one before omits that byte. Meta events cancel
    // this, so 0, which is no valid status, forces the next message to write its own.
    if (status < 0xF0 && status == runningStatus) {
      body.insert(body.end(), e.data.begin() + 1, e.data.end());
    } else {
      body.insert(body.end(), e.data.begin(), e.data.end());
      runningStatus = status < 0xF0 ? status : 0;
    }
  }
  PutVariableLength(body, endTick - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  Bytes chunk{'M', 'T', 'r', 'k'};
  PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, std::uint32_t endTick) {
  Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
  PutBigEndian(out, 1, 2);  // format 1: tracks play together
  PutBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
  // Must stay below 32768, because the top bit of this field selects a different time format.
  PutBigEndian(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) {
    const Bytes chunk = track.Encode(endTick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace tolvarin::audio
