#include "rules/world/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Makes the rename itself durable. A folder that cannot be synced (some file
// systems refuse) does not undo a save whose file is already complete on disk.
void SyncFolder(const fs::path& folder, const fs::path& file) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (result != 0 && error == EIO)
    throw SaveError(file.string(), 0, "the save folder could not be written to disk: " + SystemError(error));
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

// The number written at the start of a line, after any leading blanks; 0 if none.
double LineValue(std::string_view line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
  const std::size_t start = i;
  auto digits = [&] {
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  };
  digits();
  std::size_t mantissaDigits = i - start;
  if (i < line.size() && line[i] == '.') {
    const std::size_t point = i++;
    digits();
    mantissaDigits += i - point - 1;
  }
  if (mantissaDigits == 0) return 0;
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    const std::size_t exponentStart = j;
    while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
    if (j > exponentStart) i = j;
  }
  double value = 0;
  // Too many digits to hold: far outside every range the caller accepts.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  // Older libc++ (the browser build's) reads no floating-point numbers with from_chars.
  const std::string digitsText(line.substr(start, i - start));
  errno = 0;
  value = std::strtod(digitsText.c_str(), nullptr);
  if (errno == ERANGE) value = HUGE_VAL;
#else
  if (std::from_chars(line.data() + start, line.data() + i, value).ec == std::errc::result_out_of_range)
    value = HUGE_VAL;
#endif
  return negative ? -value : value;
}

class NumberReader {
 public:
  NumberReader(const fs::path& file, const std::vector<std::string>& lines) : file_(file), lines_(lines) {}

  // A whole number in lo..hi, rounded to the nearest (halves to even).
  long long integer(int lineIndex, long long lo, long long hi, const char* what) const {
    const double value = std::nearbyint(LineValue(lines_[lineIndex]));
    if (!(value >= static_cast<double>(lo) && value <= static_cast<double>(hi)))
      refuse(lineIndex, what, lo, hi);
    return static_cast<long long>(value);
  }

  // A cell coordinate: stored as it is read, so it must already be whole.
  float coordinate(int lineIndex, int limit, const char* what) const {
    const double value = LineValue(lines_[lineIndex]);
    if (!(value >= 0 && value < limit) || value != std::floor(value)) refuse(lineIndex, what, 0, limit - 1);
    return static_cast<float>(value);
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

}  // namespace

fs::path SaveFilePath(const std::string& saveDir, const std::string& name) {
  const fs::path folder = saveDir.empty() ? fs::path(".") : fs::path(saveDir);
  return folder / (name + ".tvs");
}

fs::path SaveFilePath(const Game& game, const std::string& name) {
  return SaveFilePath(game.paths.saveDir, name);
}

void SaveGame(Game& game) {
  SaveGame(game, game.SaveName);
}

void SaveGame(Game& game, const std::string& name) {
  if (name.empty()) return;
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
  SyncFolder(file.parent_path(), file);
}

void LoadGame(Game& game, const std::string& name, bool marksKnown) {
  if (name.empty()) return;
  CheckName(game, name);
  const fs::path file = SaveFilePath(game, name);
  std::string text;
  if (const std::string problem = ReadRegularFile(file.string(), kMaxSaveFileBytes, text); !problem.empty())
    throw DataError(file.string(), 0, "the save file " + problem);
  const std::vector<std::string> lines = SplitLines(text);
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
  const float y = numbers.coordinate(last - 1, kRows, "the player's row");
  const float x = numbers.coordinate(last - 2, kCols, "the player's column");
  const auto score = static_cast<int16_t>(numbers.integer(last - 3, INT16_MIN, INT16_MAX, "the score"));
  const auto frameCount = static_cast<int32_t>(numbers.integer(last - 4, 0, INT32_MAX, "the frame count"));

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
