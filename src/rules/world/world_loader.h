#pragma once
// Builds the world from the 105 map files of the data folder: at start-up (the
// first load, while game.Loaded is false) and after every lost try (a reload).
//
// A reload puts every cell back to its file character, except the cells whose file
// character is "/", "!", "(", ")", "*" or "?": those keep what they hold now.
// The load also picks the music and tile style of CurMap's area, resets the swap
// tables, places the creatures and recalibrates the view.
//
// Bad data (a missing or unreadable file, fewer than 90 lines, a row of fewer than
// 120 cells, a row whose line does not end in CR LF, a sign without its "@", a cell
// of code 3 or of code 128 and above, more than 500 Marks) throws DataError naming
// the file and line. All files are read and checked before anything is changed, so
// a failed load leaves the game as it was. What lies past a row's 120th cell and
// past the 90th line is ignored.

#include <string>
#include <vector>

namespace tolvarin {

struct Game;
class TileGrid;

void LoadWorld(Game& game);

// Text of a map file that the load passes over without a word: characters past a
// row's 120 cells, lines past the 90th.
struct IgnoredText {
  int line;  // counted from 1
  std::string what;
};

// One map file read as the first load reads it, for tools that check a data folder:
// its cells go into map `map` of tiles and its number of Mark cells is returned.
// Throws DataError for whatever LoadWorld refuses in this file; the world-wide
// Mark limit is the caller's to add up. `ignored`, if given, gets what the file
// holds that the load ignores, in the order of its lines.
int ReadMapFile(TileGrid& tiles, int map, const std::string& path,
                std::vector<IgnoredText>* ignored = nullptr);

}  // namespace tolvarin
