// tolvarin-art: draws the game's pictures into a data folder.
#include <exception>
#include <iostream>
#include <string>

#include "art/art.h"

namespace {

int Usage() {
  std::cerr << "usage: tolvarin-art --out DIR\n"
               "       tolvarin-art --contact-sheet FILE.bmp\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string option = argv[1], target = argv[2];
  try {
    if (option == "--out") {
      tolvarin::art::WriteGameFiles(target);
    } else if (option == "--contact-sheet") {
      tolvarin::art::WriteFile(target, tolvarin::art::EncodeBmp(tolvarin::art::MakeContactSheet()));
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::cerr << "tolvarin-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
