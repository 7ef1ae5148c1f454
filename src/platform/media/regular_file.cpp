/*
 * Reads a whole file into memory, or says in words why it cannot; an empty string means success.
 * ReadRegularFile opens first and examines the open descriptor, so the file it checks is the one
 * it reads even if the path changes meanwhile. RegularFileProblem examines the path alone, and
 * both take their wording from the same helpers.
 */
#include "platform/media/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolvarin {
namespace {

// Uses a larger unit only when it divides evenly: 2048 gives "2 KB", 1536 stays "1536 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
    return std::to_string(bytes / (1024 * 1024)) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string OpenProblem(int error) {
  if (error == ENOENT) return std::string(kFileMissing);
  return std::string("cannot be opened: ") + std::strerror(error);
}

// The type is tested before the size, which has a dependable meaning only for regular files. A
// file of exactly maxBytes passes.
std::string StatProblem(const struct stat& st, std::size_t maxBytes) {
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return "is larger than " + SizeText(maxBytes);
  return {};
}

}  // namespace

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  // Opened without waiting, so that a FIFO with no writer cannot hold the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return OpenProblem(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return std::string("cannot be read: ") + std::strerror(error);
  }
  if (std::string problem = StatProblem(st, maxBytes); !problem.empty()) {
    ::close(fd);
    return problem;
  }
  // Only saves reallocations; the loop reads to the end of the file, whatever size was reported.
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is tried again.
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      out.clear();
      return std::string("cannot be read: ") + std::strerror(error);
    }
    out.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (out.size() > maxBytes) {
      ::close(fd);
      out.clear();
      return "is larger than " + SizeText(maxBytes);
    }
  }
  ::close(fd);
  return {};
}

std::string RegularFileProblem(const std::string& path, std::size_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OpenProblem(errno);
  return StatProblem(st, maxBytes);
}

}  // namespace tolvarin
