#pragma once
// Reading the game's files safely: only a regular file is opened, and only up to a
// size fit for what it holds. A FIFO would block the start-up for ever, a link to a
// device would read until memory runs out, and a huge file would take it all.
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvarin {

// What the functions below say of a file that is not there.
inline constexpr std::string_view kFileMissing = "does not exist";

// Why the file cannot be read, as the end of a sentence that begins with its name
// ("does not exist", "is not a regular file", "is larger than 1 MB"), or empty
// when `out` holds all of its bytes.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out);

// The same check without reading, for files that a library reads itself.
std::string RegularFileProblem(const std::string& path, std::size_t maxBytes);

}  // namespace tolvarin
