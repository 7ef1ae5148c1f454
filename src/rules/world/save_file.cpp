#include "rules/world/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "platform/media/regular_file.h"
#include "rules/world/save_name.h"
#include "state/latin1.h"

namespace tolvarin {
namespace fs = std::filesystem;
namespace {

constexpr int kNumberLines = 5;  // FrameCount, Score, X, Y, CurMap
// A real save is under 2 KB: a thousand Marks and every item fit many times over.
constexpr std::size_t kMaxSaveFileBytes = 1024 * 1024;

std::string SystemError(int error) {
  return std::strerror(error);
}

// Pads to at least width digits; a minus sign goes in front of the digits.
std::string Padded(long long value, int width) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

long long Whole(float value) {
  return static_cast<long long>(std::nearbyint(value));
}

void CheckName(const Game& game, const std::string& name) {
  if (const std::string problem = SaveNameProblem(name); !problem.empty())
    throw SaveError(SaveFilePath(game, name).string(), 0, "the save name cannot be used: " + problem);
}

std::string SaveText(const Game& game, const fs::path& file) {
  std::vector<std::string_view> lines;
  for (int i = 0; i < game.MarkCount; ++i) {
    const WorldPos& mark = game.Marks.at(i);
    lines.push_back(
        game.Tiles.text(static_cast<int>(mark.Map), static_cast<int>(mark.Y), static_cast<int>(mark.X)));
  }
  for (const std::string& item : game.Items) lines.push_back(item);

  std::string text;
  for (const std::string_view line : lines) {
    // A line break inside a text would shift every later line on reading.
    if (line.find_first_of("\r\n") != std::string_view::npos)
      throw SaveError(file.string(), 0,
                      "cannot save the text \"" + Latin1ToUtf8(line) + "\": it holds a line break");
    text.append(line);
    text.append("\r\n");
  }
  for (const std::string& number :
       {Padded(game.FrameCount, 7), Padded(game.Score, 7), Padded(Whole(game.Player.X), 2),
        Padded(Whole(game.Player.Y), 2), Padded(game.CurMap, 3)}) {
    text.append(number);
    text.append("\r\n");
  }
  return text;
}

// Writes text to a fresh file and puts it on disk; 0 or the system's error number.
int WriteDurably(const fs::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return error;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  return ::close(fd) == 0 ? 0 : errno;
}

// Makes the rename itself durable; why it may not be, or empty. A folder that
// cannot be synced (some file systems refuse) does not undo a save whose file is
// already complete on disk and in place.
std::string SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (result != 0 && error == EIO)
    return "the save folder could not be written to disk: " + SystemError(error);
  return {};
}

// Lines end in LF, with or without a CR before it; the last line may lack its end.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    if (end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text, start, end - start);
    start = next;
  }
  return lines;
}

// A number line as the game writes it: an optional sign and digits, nothing else.
// Empty when the line holds no such number; a number too long for 64 bits gives
// a value far outside every range the caller accepts.
std::optional<long long> WholeNumber(std::string_view line) {
  std::size_t i = 0;
  if (!line.empty() && (line[0] == '+' || line[0] == '-')) ++i;
  if (i == line.size()) return std::nullopt;
  long long value = 0;
  for (; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    if (value < 100'000'000'000'000'000LL) value = value * 10 + (line[i] - '0');
  }
  return line[0] == '-' ? -value : value;
}

class NumberReader {
 public:
  NumberReader(const fs::path& file, const std::vector<std::string>& lines) : file_(file), lines_(lines) {}

  long long integer(int lineIndex, long long lo, long long hi, const char* what) const {
    const std::optional<long long> value = WholeNumber(lines_[lineIndex]);
    if (!value || *value < lo || *value > hi) refuse(lineIndex, what, lo, hi);
    return *value;
  }

 private:
  [[noreturn]] void refuse(int lineIndex, const char* what, long long lo, long long hi) const {
    throw DataError(file_.string(), lineIndex + 1,
                    std::string(what) + " \"" + Latin1ToUtf8(lines_[lineIndex]) +
                        "\" is not a whole number in " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  const fs::path& file_;
  const std::vector<std::string>& lines_;
};

// A sign's or a pickup's text: what follows its first character up to the "@"
// that ends it in a map file, so never an "@" (nor a CR, which ends a line).
bool FitsSignText(std::string_view text) {
  return text.find_first_of("@\r") == std::string_view::npos;
}

// Why a marked cell cannot hold the text of its save line, or empty when the
// world could hold it there. `now` is the cell as the world load left it: a
// pickup's text fits only where the map holds a pickup.
std::string MarkLineProblem(std::string_view line, std::string_view now) {
  if (line.empty()) return "the line is empty";
  if (line.size() == 1) {
    const auto c = static_cast<unsigned char>(line[0]);
    if (c < 128 && c != '\r' && c != '\n') return {};
    return "no cell holds the character with code " + std::to_string(c);
  }
  if (line == "2A" || line == "2B" || line == "2C") return {};
  const std::string_view rest = line.substr(1);
  if (line[0] == '?' && FitsSignText(rest)) return {};
  if (line[0] == '!' && FitsSignText(rest)) {
    if (!now.empty() && now[0] == '!') return {};
    return "the map holds no pickup there";
  }
  return "a marked cell holds one character, a sign (\"?\" and its text) or its pickup (\"!\" and its text)";
}

void CheckMarkLines(const Game& game, const fs::path& file, const std::vector<std::string>& lines) {
  for (int i = 0; i < game.MarkCount; ++i) {
    const WorldPos& mark = game.Marks.at(i);
    const int map = static_cast<int>(mark.Map), x = static_cast<int>(mark.X), y = static_cast<int>(mark.Y);
    const std::string problem = MarkLineProblem(lines[i], game.Tiles.text(map, y, x));
    if (problem.empty()) continue;
    throw DataError(file.string(), i + 1,
                    "the save does not fit these map files: marked cell " + std::to_string(i + 1) + " (map " +
                        std::to_string(map) + ", column " + std::to_string(x) + ", row " + std::to_string(y) +
                        ") cannot hold \"" + Latin1ToUtf8(lines[i]) + "\": " + problem);
  }
}

// A save file is 8-bit text: a NUL (a UTF-16 file is full of them) is no save of the game's.
void CheckNoNul(const fs::path& file, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find('\0') != std::string::npos)
      throw DataError(file.string(), static_cast<int>(i) + 1,
                      "the line holds a NUL character: a save file is 8-bit text (is this one UTF-16?)");
}

}  // namespace

fs::path SaveFilePath(const std::string& saveDir, const std::string& name) {
  const fs::path folder = saveDir.empty() ? fs::path(".") : fs::path(saveDir);
  return folder / (name + ".tvs");
}

fs::path SaveFilePath(const Game& game, const std::string& name) {
  return SaveFilePath(game.paths.saveDir, name);
}

std::string SaveGame(Game& game) {
  return SaveGame(game, game.SaveName);
}

std::string SaveGame(Game& game, const std::string& name) {
  if (name.empty()) return {};
  CheckName(game, name);
  const fs::path file = SaveFilePath(game, name);
  const std::string text = SaveText(game, file);

  // Written beside the old save and renamed over it only when complete, so a
  // crash or a full disk never leaves a half-written save. A temporary file left
  // by an earlier crash is simply overwritten.
  fs::path temp = file;
  temp += ".tmp";
  if (const int error = WriteDurably(temp, text); error != 0) {
    ::unlink(temp.c_str());  // leaves alone anything that is not a plain file
    throw SaveError(file.string(), 0,
                    "cannot write the temporary file " + temp.string() + ": " + SystemError(error));
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw SaveError(file.string(), 0, "cannot replace the save file: " + SystemError(error));
  }
  return SyncFolder(file.parent_path());
}

void LoadGame(Game& game, const std::string& name, bool marksKnown) {
  if (name.empty()) return;
  CheckName(game, name);
  const fs::path file = SaveFilePath(game, name);
  std::string text;
  if (const std::string problem = ReadRegularFile(file.string(), kMaxSaveFileBytes, text); !problem.empty())
    throw DataError(file.string(), 0, "the save file " + problem);
  // A byte-order mark, which some editors put in front, is no part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  const std::vector<std::string> lines = SplitLines(text);
  CheckNoNul(file, lines);
  const int markCount = game.MarkCount;
  const int lineCount = static_cast<int>(lines.size());
  if (lineCount < markCount + kNumberLines) {
    // Before the world is loaded its Marks are not counted yet: the read after the
    // world load refuses the file with the whole count.
    if (!marksKnown) return;
    throw DataError(file.string(), 0,
                    "the save file has " + std::to_string(lineCount) + (lineCount == 1 ? " line" : " lines") +
                        ", at least " + std::to_string(markCount + kNumberLines) + " are needed (" +
                        std::to_string(markCount) + " marked cells and " + std::to_string(kNumberLines) +
                        " numbers)");
  }

  // Everything is checked before anything changes, so a refused file leaves the game as it was.
  const NumberReader numbers(file, lines);
  const int last = lineCount - 1;
  const auto curMap = static_cast<int16_t>(numbers.integer(last, 0, kMapCount - 1, "the map number"));
  const auto y = static_cast<float>(numbers.integer(last - 1, 0, kRows - 1, "the player's row"));
  const auto x = static_cast<float>(numbers.integer(last - 2, 0, kCols - 1, "the player's column"));
  const auto score = static_cast<int16_t>(numbers.integer(last - 3, INT16_MIN, INT16_MAX, "the score"));
  const auto frameCount = static_cast<int32_t>(numbers.integer(last - 4, 0, INT32_MAX, "the frame count"));

  CheckMarkLines(game, file, lines);

  for (int i = 0; i < markCount; ++i) {
    const WorldPos& mark = game.Marks.at(i);
    game.Tiles.set(static_cast<int>(mark.Map), static_cast<int>(mark.Y), static_cast<int>(mark.X), lines[i]);
  }
  game.Items.assign(lines.begin() + markCount, lines.end() - kNumberLines);
  game.CurMap = curMap;
  game.Player.Y = y;
  game.Player.X = x;
  game.Score = score;
  game.FrameCount = frameCount;
}

}  // namespace tolvarin
