/*
 * Writes a recording so that its destination changes by a single rename at the end. open settles
 * the real target and makes a hidden temporary beside it, the caller writes through stream(), and
 * finish renames or unlinks the temporary. An empty temp_ means there is nothing to rename or
 * remove, either because the target is written directly or because the rename is done.
 */
#include "app/recording_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tolvarin {
namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) {
  return std::strerror(error);
}

}  // namespace

RecordingFile::~RecordingFile() {
  drop();
}

void RecordingFile::drop() {
  if (out_.is_open()) out_.close();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool RecordingFile::open(const std::string& path, std::string& error) {
  std::error_code ec;
  path_ = path;
  // A link keeps pointing where it did: the recording replaces what it names.
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    const fs::path target = fs::weakly_canonical(path, ec);
    if (!ec) path_ = target.string();
  }
  const fs::file_status status = fs::status(path_, ec);
  const bool direct = fs::exists(status) && !fs::is_regular_file(status);
  if (!direct) {
    const fs::path place(path_);
    const fs::path folder = place.has_parent_path() ? place.parent_path() : fs::path(".");
    // The temporary sits in the target's own folder because rename cannot cross file systems:
    // logs/run.rec gives the pattern logs/.run.rec.XXXXXX, whose X's mkstemp fills in.
    fs::path hidden = folder / ".";
    hidden += place.filename();
    hidden += ".XXXXXX";
    const std::string pattern = hidden.string();
    // mkstemp edits the pattern in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
      error = "cannot write the recording beside it: " + SystemError(errno);
      return false;
    }
    // The mode a new file of the player's would get, not mkstemp's private one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    temp_ = name.data();
  }
  out_.open(direct ? path_ : temp_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the recording: " + SystemError(errno);
    drop();
    return false;
  }
  return true;
}

bool RecordingFile::finish(bool keep, std::string& error) {
  if (!out_.is_open()) return true;
  // Cleared first, so that a stale code from earlier work is not reported as the cause; if it
  // stays 0, the message gives no reason.
  errno = 0;
  out_.flush();
  bool failed = !out_;
  int fault = errno;
  if (!failed) {
    out_.close();
    failed = !out_;
    fault = errno;
  }
  if (failed) {
    error = "the recording could not be written in full";
    if (fault != 0) error += ": " + SystemError(fault);
    std::error_code ec;
    if (!temp_.empty() && fs::exists(path_, ec)) error += "; the old recording is left as it was";
    drop();
    return false;
  }
  if (!keep || temp_.empty()) {
    drop();
    return true;
  }
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    error = "cannot put the recording in place: " + SystemError(errno);
    drop();
    return false;
  }
  temp_.clear();
  return true;
}

}  // namespace tolvarin
