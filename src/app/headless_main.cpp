// The program without a window, for builds that have none (WebAssembly under
// node): the same command line, played with --headless only.
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tolvarin::RunProgram(args, std::cout, std::cerr, nullptr);
}
