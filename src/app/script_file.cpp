/*
 * Reads script files up to a size limit and turns a read problem or a DataError into a message on
 * err and a false result. ApplyRecordingHeader fills in the options before the save name is
 * checked; ReadScript reads the file separately for its events.
 */
#include "app/script_file.h"

#include <ostream>
#include <utility>

#include "fronts/record/recording_header.h"
#include "platform/media/regular_file.h"
#include "state/data_error.h"

namespace tolvarin {
bool ReadScript(const std::string& file, Script& script, std::ostream& err) {
  std::string text;
  if (const std::string problem = ReadRegularFile(file, kMaxScriptBytes, text); !problem.empty()) {
    err << "tolvarin: " << file << ": the script " << problem << '\n';
    return false;
  }
  try {
    ReadRecordingHeader(text, file);  // a recording cut short is refused, not half played
    script = ParseScript(std::move(text), file);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return false;
  }
  return true;
}

bool ApplyRecordingHeader(const std::string& file, Options& o, std::ostream& err) {
  std::string text;
  if (const std::string problem = ReadRegularFile(file, kMaxScriptBytes, text); !problem.empty()) {
    err << "tolvarin: " << file << ": the script " << problem << '\n';
    return false;
  }
  RecordingHeader header;
  try {
    header = ReadRecordingHeader(text, file);
  } catch (const DataError& e) {
    err << "tolvarin: " << e.what() << '\n';
    return false;
  }
  if (!o.seed) o.seed = header.seed;
  // The header decides only while the choice is still Dialog: an empty name becomes NoSave, and
  // "*ann" becomes Exact with the mark kept in saveText.
  if (o.saveChoice == Options::SaveChoice::Dialog && header.saveName) {
    o.saveChoice = header.saveName->empty() ? Options::SaveChoice::NoSave : Options::SaveChoice::Exact;
    o.saveText = *header.saveName;
  }
  // The header can only turn music off; false or absent leaves noMusic as it was.
  if (header.musicOff.value_or(false)) o.noMusic = true;
  return true;
}

}  // namespace tolvarin
