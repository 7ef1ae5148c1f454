#pragma once
// The opening comment lines of a recorded session: what the run must start from to
// play it again (the seed, the save choice, the music). They are comments of the
// headless script, so any script reader skips them; only a file whose first line
// is the recording's mark has a header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {

struct RecordingHeader {
  std::optional<uint32_t> seed;
  std::optional<std::string> saveName;  // the text handed to the start-up ("", "*name", "name")
  std::optional<bool> musicOff;
};

// Whether the text starts with the mark of a recording.
bool IsRecording(std::string_view text);
// The header of a recording (an empty one for any other script). Throws DataError
// naming the file and line of a bad header line, or of a last line cut short.
RecordingHeader ReadRecordingHeader(std::string_view text, const std::string& fileName);
// The header's lines, the mark first, each ending in a newline.
std::string RecordingHeaderText(const RecordingHeader& header);

}  // namespace tolvarin
