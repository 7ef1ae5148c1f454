#pragma once
// A file's bytes, read and written whole: the tests compare the player's files
// byte for byte before and after a run.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tolvarin::testing {

// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace tolvarin::testing
