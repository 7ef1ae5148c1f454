// tolvarin-art: draws the game's pictures into a data folder.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "art/area_sheet.h"
#include "art/art.h"
#include "rules/world/area_table.h"

namespace {

// The 2 goes back through main as the exit code, so a calling script can tell a wrong command line
// from a failed run, which gives 1.
int Usage() {
  std::cerr << "usage: tolvarin-art --out DIR\n"
               "       tolvarin-art --contact-sheet FILE.bmp\n"
               "       tolvarin-art --area-sheets DATA_DIR OUT_DIR\n";
  return 2;
}

// One sheet per row of the area table: the pictures the area's maps use, in its style.
void WriteAreaSheets(const std::string& dataDir, const std::string& outDir) {
  std::filesystem::create_directories(outDir);
  for (const tolvarin::AreaRow& area : tolvarin::AreaTable()) {
    std::set<int> codes;
    // Both ends count, so maps 3 to 5 mean three files to read. One that cannot be opened stops
    // the run, with the sheets of earlier areas already written.
    for (int m = area.firstMap; m <= area.lastMap; ++m) {
      const std::string path = dataDir + "/" + tolvarin::MapFileName(m);
      std::ifstream in(path, std::ios::binary);
      if (!in) throw std::runtime_error(path + ": cannot read the map file");
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      codes.merge(tolvarin::art::CodesInMapText(text));
    }
    // The names are Latin-1; the sheet's font draws ASCII.
    std::string name;
    // Where char is signed, a byte such as 0xE9 is negative and would pass for ASCII, hence the
    // cast. One byte gives one letter, so the length stays the same.
    for (const char c : area.name) name += static_cast<unsigned char>(c) < 128 ? c : 'o';
    const std::string range = std::to_string(area.firstMap) + "-" + std::to_string(area.lastMap);
    const std::string title = name + ", maps " + range + ", style " + std::to_string(area.tileStyle);
    const std::string file = outDir + "/area-" + range + "-" + std::string(area.stem) + ".bmp";
    tolvarin::art::WriteFile(
        file, tolvarin::art::EncodeBmp(tolvarin::art::MakeAreaSheet(title, area.tileStyle, codes)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string option = argv[1], target = argv[2];
  try {
    // This option takes two folders, so it is tested before the check for a single argument. Given
    // with one folder it matches no later branch and ends in Usage.
    if (option == "--area-sheets" && argc == 4) {
      WriteAreaSheets(target, argv[3]);
    } else if (argc != 3) {
      return Usage();
    } else if (option == "--out") {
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
