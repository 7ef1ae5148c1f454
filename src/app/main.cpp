/*
 * Hands the arguments, without the program name, to RunTolvarin and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tolvarin::RunTolvarin(args, std::cout, std::cerr);
}
