#pragma once
// Bad or missing game data: the run stops with exit status 3 and this message,
// which names the file and, where there is one, the line.
#include <stdexcept>
#include <string>

namespace tolvarin {

class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(format(file, line, what)), file_(file), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }  // 0 when the fault has no line

 private:
  static std::string format(const std::string& file, int line, const std::string& what) {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
  }
  std::string file_;
  int line_;
};

}  // namespace tolvarin
