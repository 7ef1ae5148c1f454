#include "fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tolvarin::fuzz {
namespace fs = std::filesystem;

const std::string& ScratchDir() {
  // /dev/shm keeps the many small writes off the disk where it exists.
  static const std::string dir = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path path = base / ("tolvarin-fuzz-" + std::to_string(getpid()));
    fs::create_directories(path);
    // Removed at exit so that long fuzzing sessions leave nothing behind.
    static const fs::path removeAtExit = path;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(removeAtExit, ec);
    });
    return path.string();
  }();
  return dir;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = ScratchDir() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write " + path);
  if (size > 0 && std::fwrite(data, 1, size, f) != size) {
    std::fclose(f);
    throw std::runtime_error("cannot write " + path);
  }
  std::fclose(f);
  return path;
}

}  // namespace tolvarin::fuzz
