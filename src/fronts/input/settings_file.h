#pragma once
// The text of a settings file: "[section]" headers, "key = value" lines, blank
// lines and "#" or ";" comments. Writing it back keeps every line as it was
// (comments, keys the game does not know, lines it could not read) and changes
// only the values set. A leading UTF-8 byte-order mark is skipped and kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarin {

class SettingsFile {
 public:
  struct Entry {
    std::string value;
    int line = 0;  // from 1
  };

  // Lines that are neither a header, an entry, a comment nor blank are reported
  // as "FILE:LINE: ..." in problems and otherwise ignored.
  static SettingsFile Parse(std::string_view text, const std::string& fileName,
                            std::vector<std::string>& problems);

  // The value of key in section; the last one wins when a key appears twice.
  std::optional<Entry> get(std::string_view section, std::string_view key) const;
  // Every key of a section, in file order (repeated keys once, at their last place).
  std::vector<std::string> keys(std::string_view section) const;
  // Replaces the value in place, or adds the key at the end of its section (a new
  // section at the end of the file).
  void set(std::string_view section, std::string_view key, std::string_view value);

  std::string text() const;
  const std::string& fileName() const { return fileName_; }

 private:
  struct Line {
    std::string raw;
    std::string section;
    std::string key;  // empty for anything but an entry
    std::string value;
    bool header = false;
  };
  std::vector<Line> lines_;
  std::string fileName_;
  bool byteOrderMark_ = false;
};

}  // namespace tolvarin
