#pragma once
// A tiny Standard MIDI File writer: enough for the game's own music (format 1,
// one conductor track plus one track per part).
#include <cstdint>
#include <string>
#include <vector>

namespace tolvarin::audio {

using Bytes = std::vector<std::uint8_t>;

class MidiTrack {
 public:
  explicit MidiTrack(std::string name) : name_(std::move(name)) {}

  void Tempo(std::uint32_t tick, double quartersPerMinute);
  void TimeSignature(std::uint32_t tick, int top, int bottom);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  // A note from start to end (exclusive). A later note of the same pitch on the
  // same channel cuts an earlier one short, so notes never overlap themselves.
  void Note(std::uint32_t start, std::uint32_t end, int channel, int pitch, int velocity);

  bool HasNotes() const { return !notes_.empty(); }
  // The track chunk; every note ends by endTick and the end-of-track sits there.
  Bytes Encode(std::uint32_t endTick) const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: note-offs, then set-up, then note-ons
    Bytes data;
  };
  struct NoteSpan {
    std::uint32_t start, end;
    int channel, pitch, velocity;
  };
  std::string name_;
  std::vector<Event> events_;
  std::vector<NoteSpan> notes_;
};

// The whole file: header chunk plus the tracks, all ending at endTick.
Bytes EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, std::uint32_t endTick);

}  // namespace tolvarin::audio
