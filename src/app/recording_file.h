#pragma once
// The file a window's session is recorded into. A regular file (or a new one) is
// written beside its place under a temporary name and takes its place only when
// the run ends, so a run that never starts, or a recording that could not be
// written in full, leaves an old recording as it was. Anything else (a pipe, a
// device) is written directly.
#include <fstream>
#include <string>

namespace tolvarin {

class RecordingFile {
 public:
  RecordingFile() = default;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;
  ~RecordingFile();  // drops a temporary file that never took its place

  // Opens the recording of path; false, with why, when it cannot be written.
  bool open(const std::string& path, std::string& error);
  std::ostream& stream() { return out_; }

  // The run is over. keep: the recording takes its place; otherwise it is
  // dropped. False, with why, when it could not be written in full (the old file
  // is then left as it was).
  bool finish(bool keep, std::string& error);

 private:
  void drop();

  std::string path_;  // where the recording belongs (a link's target)
  std::string temp_;  // where it is written meanwhile; empty when written directly
  std::ofstream out_;
};

}  // namespace tolvarin
