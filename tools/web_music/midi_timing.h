#pragma once
// When a Standard MIDI File's last event falls, in seconds from its start, by its
// tempo map: where a repeat of the piece begins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin::web_music {

// Nothing, with the reason in error, for a file that is no MIDI file this can
// time (a broken chunk, SMPTE time division).
std::optional<double> MidiEndSeconds(const std::vector<std::uint8_t>& file, std::string& error);

}  // namespace tolvarin::web_music
