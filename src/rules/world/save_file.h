#pragma once
// Save files: "<save folder>/<SaveName>.tvs", plain 8-bit text, CR LF line ends.
// Lines: every Mark cell's text in Marks order, every item in list order, then
// FrameCount ("0000000"), Score ("0000000"), the player's X ("00") and Y ("00")
// and CurMap ("000"). The reader finds the numbers by counting from the end.
#include <filesystem>
#include <string>

#include "state/data_error.h"

namespace tolvarin {

struct Game;

// A save that could not be written; the previous save file is left as it was.
class SaveError : public DataError {
 public:
  using DataError::DataError;
};

// The file of a save name in the game's save folder.
std::filesystem::path SaveFilePath(const Game& game, const std::string& name);
std::filesystem::path SaveFilePath(const std::string& saveDir, const std::string& name);

// Writes the save file of name (nothing for an empty name). The new file replaces
// the old one only once it is completely on disk. Throws SaveError. Returns why
// the new save, in place, may yet not survive a power cut, or empty.
std::string SaveGame(Game& game, const std::string& name);
std::string SaveGame(Game& game);  // under game.SaveName

// Reads the save file of name (nothing for an empty name) into the Mark cells,
// Items, CurMap, the player's position, Score and FrameCount. Before the Marks
// exist (MarkCount 0) every line lands in Items and only the numbers are right.
// Throws DataError for a missing, short or broken file, changing nothing; a file
// too short for its numbers alone is left to the read after the world load
// (marksKnown false), which can say how many lines it needs. Broken: a number
// line other than a sign and digits, a NUL anywhere, or a Mark line that its
// cell, as the world load left it, could never hold (docs/map-format.md).
void LoadGame(Game& game, const std::string& name, bool marksKnown = true);

}  // namespace tolvarin
