#pragma once
// What every fuzz target shares: a scratch folder of its own for the files that the
// loaders read, since they take file names rather than bytes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvarin::fuzz {

// A folder for this process, created on first use and kept for the whole run.
const std::string& ScratchDir();

// Writes the bytes to a file of the scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, std::size_t size);

}  // namespace tolvarin::fuzz

// The libFuzzer entry point, also called by the replay driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
