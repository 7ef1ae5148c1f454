/*
 * Parse cuts the text into one Line per text line, each keeping its raw text beside the section,
 * key and value read from it. Lookups and set search the parsed fields, while text() joins only
 * the raw ones, so set has to change both together. No line is ever removed, and a line's index
 * plus one is its number in the text.
 */
#include "fronts/input/settings_file.h"

#include <algorithm>

namespace tolvarin {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // Without this, an all-blank s would hand npos to substr as its start, which throws.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool IsKeyName(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

SettingsFile SettingsFile::Parse(std::string_view text, const std::string& fileName,
                                 std::vector<std::string>& problems) {
  SettingsFile file;
  file.fileName_ = fileName;
  // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the
  // first line, and it is written back as it came.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    file.byteOrderMark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  std::string section;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // A closing newline gives no extra empty line: "a\n" is one Line, since nothing remains after
    // it.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ++number;
    Line line{std::string(raw), section, {}, {}, false};
    const std::string_view s = Trim(raw);
    const auto report = [&](const std::string& what) {
      problems.push_back(fileName + ":" + std::to_string(number) + ": " + what);
    };
    if (s.empty() || s.front() == '#' || s.front() == ';') {
      // a comment or a blank line
    } else if (s.front() == '[') {
      // A lone "[" fails the test on its last character, so size() - 2 never wraps below zero.
      const std::string_view name = s.back() == ']' ? Trim(s.substr(1, s.size() - 2)) : std::string_view();
      if (IsKeyName(name)) {
        section = std::string(name);
        line.section = section;
        line.header = true;
      } else {
        report("cannot read this section header: " + std::string(s));
      }
    } else if (const auto eq = s.find('=');
               eq != std::string_view::npos && IsKeyName(Trim(s.substr(0, eq)))) {
      line.key = std::string(Trim(s.substr(0, eq)));
      // Only the first "=" splits, and a "#" after it is part of the value: "a = b=c # d" gives
      // "b=c # d".
      line.value = std::string(Trim(s.substr(eq + 1)));
      if (section.empty()) {
        report("\"" + line.key + "\" stands before any [section]; it is ignored");
        // Without its key the line is passed over by keys and cannot be found by name, yet its raw
        // text is still written back.
        line.key.clear();
      }
    } else {
      report("cannot read this line (expected \"key = value\" or \"[section]\"): " + std::string(s));
    }
    file.lines_.push_back(std::move(line));
  }
  return file;
}

std::optional<SettingsFile::Entry> SettingsFile::get(std::string_view section, std::string_view key) const {
  for (std::size_t i = lines_.size(); i-- > 0;)
    if (lines_[i].section == section && lines_[i].key == key)
      return Entry{lines_[i].value, static_cast<int>(i) + 1};
  return std::nullopt;
}

std::vector<std::string> SettingsFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  for (const Line& line : lines_) {
    if (line.section != section || line.key.empty()) continue;
    // Dropping the earlier mention first moves a repeated key to its last place: a, b, a gives b,
    // a.
    out.erase(std::remove(out.begin(), out.end(), line.key), out.end());
    out.push_back(line.key);
  }
  return out;
}

void SettingsFile::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string raw(key);
  raw.append(" = ").append(value);
  // Searches from the end as get does, so the entry changed is the one get returns.
  for (std::size_t i = lines_.size(); i-- > 0;)
    if (lines_[i].section == section && lines_[i].key == key) {
      // An equal value leaves raw alone, so the player's own spacing around "=" survives.
      if (lines_[i].value != value) {
        lines_[i].raw = raw;
        lines_[i].value = std::string(value);
      }
      return;
    }
  // After the section's last entry, or a new section at the end.
  std::size_t at = lines_.size();
  bool found = false;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].section == section) {
      found = true;
      // Blank lines and comments below the last entry do not move the spot: with "[a]", "x = 1",
      // "", "[b]", a new key of a goes in at index 2, before the blank line.
      if (!lines_[i].key.empty() || lines_[i].header) at = i + 1;
    }
  if (!found) {
    if (!lines_.empty() && !Trim(lines_.back().raw).empty()) lines_.push_back({"", "", {}, {}, false});
    std::string header(1, '[');
    header.append(section).push_back(']');
    lines_.push_back({header, std::string(section), {}, {}, true});
    at = lines_.size();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                Line{raw, std::string(section), std::string(key), std::string(value), false});
}

std::string SettingsFile::text() const {
  std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
  for (const Line& line : lines_) out += line.raw + "\n";
  return out;
}

}  // namespace tolvarin
