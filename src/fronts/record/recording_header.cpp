/*
 * Reads and writes the block of "# " comment lines that opens a recording. A text whose first line
 * is not the mark gives an empty header without further checks. After the mark, entries fill
 * optional fields, so an absent entry stays distinct from a given one. A bad seed or music entry,
 * or a last line without its newline, throws DataError with the line number.
 */
#include "fronts/record/recording_header.h"

#include <charconv>

#include "state/data_error.h"

namespace tolvarin {
namespace {

constexpr std::string_view kMark = "# tolvarin recording";

std::string_view WithoutReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool IsRecording(std::string_view text) {
  return WithoutReturn(text.substr(0, text.find('\n'))) == kMark;
}

RecordingHeader ReadRecordingHeader(std::string_view text, const std::string& fileName) {
  RecordingHeader header;
  if (!IsRecording(text)) return header;
  int lineNumber = 0;
  std::string_view rest = text;
  bool inHeader = true;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    ++lineNumber;
    // The recorder ends every line; one without its end was cut off in the writing.
    if (end == std::string_view::npos)
      throw DataError(fileName, lineNumber, "the recording breaks off in the middle of this line");
    const std::string_view line = WithoutReturn(rest.substr(0, end));
    rest = rest.substr(end + 1);
    // The scan goes on past the header, because the check for a cut-off line must reach the end of
    // the text.
    if (!inHeader || lineNumber == 1) continue;
    if (!StartsWith(line, "# ")) {
      inHeader = false;  // the header is the opening block of comments
      continue;
    }
    const std::string_view entry = line.substr(2);
    const auto fail = [&](const std::string& why) { throw DataError(fileName, lineNumber, why); };
    if (StartsWith(entry, "seed ")) {
      const std::string_view number = entry.substr(5);
      uint32_t seed = 0;
      const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), seed);
      // The whole text must be digits and fit 32 bits: "42x", "-1" and "4294967296" are all
      // refused.
      if (number.empty() || ec != std::errc{} || ptr != number.data() + number.size())
        fail("the seed must be a whole number from 0 to 4294967295");
      header.seed = seed;
    } else if (entry == "save-name" || StartsWith(entry, "save-name ")) {
      // The prefix with its space is 10 characters long. A bare "save-name" gives an empty name,
      // which is not the same as having no such line.
      header.saveName = std::string(entry.size() > 10 ? entry.substr(10) : std::string_view{});
    } else if (entry == "music on" || entry == "music off") {
      header.musicOff = entry == "music off";
    } else if (StartsWith(entry, "music")) {
      fail("music must be on or off");
    }
    // Other comments in the header are notes for people.
  }
  return header;
}

std::string RecordingHeaderText(const RecordingHeader& header) {
  std::string text = std::string(kMark) + "\n";
  if (header.seed) text += "# seed " + std::to_string(*header.seed) + "\n";
  if (header.saveName)
    text += header.saveName->empty() ? "# save-name\n" : "# save-name " + *header.saveName + "\n";
  // The first test asks whether a choice is present, the second which one it is; an unset musicOff
  // writes no line, so reading the text back leaves it unset.
  if (header.musicOff) text += *header.musicOff ? "# music off\n" : "# music on\n";
  return text;
}

}  // namespace tolvarin
