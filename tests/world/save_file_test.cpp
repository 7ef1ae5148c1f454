/*
 * Checks saving and loading a game through a line-based text file, in a fresh temporary folder for
 * each test. A save holds one line per Mark cell, then one per inventory item, then five numbers:
 * frame count, score, player column, player row and map. Nothing in the file says how many items
 * there are, so the reader depends on the MarkCount of the game it loads into. The tests pin the
 * bytes written, the round trip, the ranges of the numbers, and that a refused load or failed save
 * leaves the earlier state in place.
 */
#include "rules/world/save_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fronts/headless/headless_platform.h"
#include "game/game.h"
#include "support/file_bytes.h"

namespace tolvarin {
namespace {
namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::WriteBytes;

using List = std::vector<std::string>;

// Sorted because directory_iterator promises no order, and the tests compare with a literal list.
List FilesIn(const fs::path& dir) {
  List names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Two Mark cells set up by hand, as the world loader would leave them.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/tolvarin-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    game_.paths.saveDir = dir_.string();
    AddMarks(game_);
    game_.Tiles.set(0, 4, 3, "!Red Key");
    game_.Tiles.set(104, 89, 119, "/");
  }
  void TearDown() override {
    std::error_code ec;
    // The read-only test takes the owner's write permission away, and remove_all could not empty
    // the folder without it. The error_code overloads keep a failed clean-up from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // A Mark is {column, row, map} while Tiles.set takes (map, row, column), so {3, 4, 0} is the
  // cell set as (0, 4, 3). The order of the Marks is the order of their lines in the file.
  static void AddMarks(Game& game) {
    game.Marks[0] = {3, 4, 0};
    game.Marks[1] = {119, 89, 104};
    game.MarkCount = 2;
  }
  void SetNumbers(int32_t frames, int16_t score, float x, float y, int16_t map) {
    game_.FrameCount = frames;
    game_.Score = score;
    game_.Player = {x, y};
    game_.CurMap = map;
  }
  fs::path File(const std::string& name = "hero") const { return dir_ / (name + ".tvs"); }

  fs::path dir_;
  // Declared before game_, which is constructed from it: members are initialised in declaration
  // order.
  HeadlessPlatform platform_;
  Game game_{platform_};
};

TEST_F(SaveFileTest, WritesMarksItemsAndNumbersAsCrLfLines) {
  game_.Items = {"Red Key", "Raft"};
  SetNumbers(1234, 56, 5, 80, 7);
  SaveGame(game_, "hero");
  EXPECT_EQ(ReadBytes(File()),
            "!Red Key\r\n/\r\nRed Key\r\nRaft\r\n0001234\r\n0000056\r\n05\r\n80\r\n007\r\n");

  // An empty inventory gives MarkCount + 5 lines; wide and negative numbers keep every digit.
  game_.Items.clear();
  // The padding is a minimum width that leaves out the sign: -12 becomes a minus and seven digits,
  // and 12345678 keeps its eight.
  SetNumbers(12345678, -12, 119, 0, 104);
  SaveGame(game_, "hero");
  EXPECT_EQ(ReadBytes(File()), "!Red Key\r\n/\r\n12345678\r\n-0000012\r\n119\r\n00\r\n104\r\n");
}

TEST_F(SaveFileTest, SavesUnderTheGamesSaveNameAndNotWithoutOne) {
  game_.SaveName = "";
  SaveGame(game_);
  EXPECT_TRUE(fs::is_empty(dir_));
  LoadGame(game_, "");  // nothing to read, nothing changes
  EXPECT_EQ(game_.Tiles.text(0, 4, 3), "!Red Key");

  game_.SaveName = "hero";
  SaveGame(game_);
  EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SaveFileTest, RoundTripRestoresMarksItemsAndNumbers) {
  // One item looks like a padded number and one occurs twice, so the reader can neither tell by
  // content where the numbers start nor merge equal items.
  game_.Items = {"Red Key", "0000042", "Red Key", "", "N\xf8jabroq", "SFlag 1"};
  game_.Tiles.set(0, 4, 3, "0");  // the pickup taken
  SetNumbers(10000000, -32768, 0, 89, 104);
  SaveGame(game_, "hero");

  HeadlessPlatform otherPlatform;
  Game loaded(otherPlatform);
  loaded.paths = game_.paths;
  AddMarks(loaded);
  loaded.Tiles.set(0, 4, 3, "!Red Key");  // as the map files have them
  loaded.Items = {"left over"};
  LoadGame(loaded, "hero");

  EXPECT_EQ(loaded.Tiles.text(0, 4, 3), "0");
  EXPECT_EQ(loaded.Tiles.text(104, 89, 119), "/");
  EXPECT_EQ(loaded.Items, game_.Items);  // the number-like item stays an item
  EXPECT_EQ(loaded.FrameCount, 10000000);
  EXPECT_EQ(loaded.Score, -32768);
  EXPECT_EQ(loaded.Player.X, 0);
  EXPECT_EQ(loaded.Player.Y, 89);
  EXPECT_EQ(loaded.CurMap, 104);
}

TEST_F(SaveFileTest, SavingTwiceKeepsOnlyTheSecondState) {
  game_.Items = {"Raft", "Pass", "Blue Key"};
  SetNumbers(100, 10, 5, 5, 1);
  SaveGame(game_, "hero");
  // The second save has 8 lines against 10 for the first, so a tail left over from the old file
  // would show in the byte comparison.
  game_.Items = {"Raft"};
  game_.Tiles.set(0, 4, 3, "0");
  SetNumbers(200, 20, 6, 7, 2);
  SaveGame(game_, "hero");
  EXPECT_EQ(ReadBytes(File()), "0\r\n/\r\nRaft\r\n0000200\r\n0000020\r\n06\r\n07\r\n002\r\n");
  EXPECT_EQ(FilesIn(dir_), List{"hero.tvs"});  // no temporary file left behind
}

TEST_F(SaveFileTest, FirstLoadBeforeTheMarksPutsEveryLineInItems) {
  game_.Items = {"Raft", "Pass"};
  SetNumbers(777, 3, 12, 34, 56);
  SaveGame(game_, "hero");

  // At start-up the first read comes before the world exists: no Marks yet.
  HeadlessPlatform otherPlatform;
  Game loaded(otherPlatform);
  loaded.paths = game_.paths;
  LoadGame(loaded, "hero");
  // With MarkCount 0 the nine lines split into 9 - 0 - 5 = 4 items, the two Mark texts first. The
  // numbers are the last five lines either way, so they are already right.
  EXPECT_EQ(loaded.Items, (List{"!Red Key", "/", "Raft", "Pass"}));
  EXPECT_EQ(loaded.CurMap, 56);
  EXPECT_EQ(loaded.Player.X, 12);
  EXPECT_EQ(loaded.Player.Y, 34);
  EXPECT_EQ(loaded.Score, 3);
  EXPECT_EQ(loaded.FrameCount, 777);

  // The world load builds the Marks; the second read puts every line in its place.
  AddMarks(loaded);
  loaded.Tiles.set(0, 4, 3, "!Red Key");
  LoadGame(loaded, "hero");
  // Now 9 - 2 - 5 = 2 items remain, and they replace the four from the first read.
  EXPECT_EQ(loaded.Items, (List{"Raft", "Pass"}));
  EXPECT_EQ(loaded.Tiles.text(0, 4, 3), "!Red Key");
  EXPECT_EQ(loaded.Tiles.text(104, 89, 119), "/");
  EXPECT_EQ(loaded.CurMap, 56);
}

TEST_F(SaveFileTest, ReadsLfLinesAndNumbersOfASignAndDigits) {
  struct Case {
    std::string mapLine;
    int16_t map;
  };
  // The last case has 23 digits but the value 104: the value is limited, not the length.
  const Case cases[] = {{"007", 7}, {"+9", 9}, {"-0", 0}, {"00000000000000000000104", 104}};
  for (const Case& c : cases) {
    // LF line ends, and no line end after the last line.
    WriteBytes(File(), "!Red Key\nm\nitem\n0000099\n-5\n08\n09\n" + c.mapLine);
    LoadGame(game_, "hero");
    EXPECT_EQ(game_.CurMap, c.map) << '"' << c.mapLine << '"';
    EXPECT_EQ(game_.Items, List{"item"});
    EXPECT_EQ(game_.Tiles.text(104, 89, 119), "m");
    EXPECT_EQ(game_.FrameCount, 99);
    EXPECT_EQ(game_.Score, -5);
    EXPECT_EQ(game_.Player.X, 8);
    EXPECT_EQ(game_.Player.Y, 9);
  }
}

TEST_F(SaveFileTest, RefusesAMissingOrShortFileAndChangesNothing) {
  game_.Items = {"Raft"};
  try {
    LoadGame(game_, "nobody");
    FAIL() << "a missing save file was accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), File("nobody").string());
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }

  // Two Marks and five numbers need seven lines; six are there.
  WriteBytes(File(), "0\r\n/\r\n0000001\r\n0000002\r\n03\r\n04\r\n");
  try {
    LoadGame(game_, "hero");
    FAIL() << "a short save file was accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), File().string());
    EXPECT_NE(std::string(e.what()).find("has 6 lines, at least 7"), std::string::npos) << e.what();
  }
  WriteBytes(File(), "");
  EXPECT_THROW(LoadGame(game_, "hero"), DataError);
  EXPECT_EQ(game_.Items, List{"Raft"});
  EXPECT_EQ(game_.Tiles.text(0, 4, 3), "!Red Key");
}

TEST_F(SaveFileTest, RefusesNumbersThatDoNotFitNamingTheLine) {
  struct Case {
    const char* frames;
    const char* score;
    const char* x;
    const char* y;
    const char* map;
    int badLine;  // of 8: two Marks, one item, five numbers
  };
  // Nine cases lie one step outside a range: map 105 and -1, row 90 and -1, column 120, score
  // 32768 and -32769, frame count -1 and 2147483648. The other two, 1e400 and 5.5, show that
  // exponents and fractions are refused.
  const Case cases[] = {
      {"1", "2", "03", "04", "105", 8},          {"1", "2", "03", "04", "-1", 8},
      {"1", "2", "03", "04", "1e400", 8},        {"1", "2", "03", "90", "005", 7},
      {"1", "2", "03", "-1", "005", 7},          {"1", "2", "120", "04", "005", 6},
      {"1", "2", "5.5", "04", "005", 6},         {"1", "32768", "03", "04", "005", 5},
      {"1", "-32769", "03", "04", "005", 5},     {"-0000001", "2", "03", "04", "005", 4},
      {"2147483648", "2", "03", "04", "005", 4},
  };
  game_.Items = {"Raft"};
  for (const Case& c : cases) {
    WriteBytes(File(), std::string("a\r\nb\r\nitem\r\n") + c.frames + "\r\n" + c.score + "\r\n" + c.x +
                           "\r\n" + c.y + "\r\n" + c.map + "\r\n");
    try {
      LoadGame(game_, "hero");
      ADD_FAILURE() << "accepted line " << c.badLine;
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), File().string());
      EXPECT_EQ(e.line(), c.badLine) << e.what();
    }
  }
  // The Mark and item lines were good in each case, so this shows that none of them is stored
  // before the numbers have been checked.
  EXPECT_EQ(game_.Items, List{"Raft"});
  EXPECT_EQ(game_.Tiles.text(0, 4, 3), "!Red Key");
}

TEST_F(SaveFileTest, RefusesNamesThatReachOutsideTheSaveFolder) {
  // The save folder sits one level down, so that "../outside" names a real, well-formed save
  // inside the test's own folder. Were it read, CurMap would become 5.
  const fs::path inner = dir_ / "inner";
  fs::create_directory(inner);
  game_.paths.saveDir = inner.string();
  WriteBytes(dir_ / "outside.tvs", "a\r\nb\r\n1\r\n2\r\n03\r\n04\r\n005\r\n");
  for (const std::string& name :
       List{"../outside", "/tmp/x", "a/b", ".hidden", "*new", std::string(65, 'n')}) {
    EXPECT_THROW(SaveGame(game_, name), SaveError) << name;
    EXPECT_THROW(LoadGame(game_, name), DataError) << name;
  }
  EXPECT_TRUE(fs::is_empty(inner));
  EXPECT_EQ(FilesIn(dir_), (List{"inner", "outside.tvs"}));
  EXPECT_EQ(game_.CurMap, 0);
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousSave) {
  game_.Items = {"Raft"};
  SaveGame(game_, "hero");
  const std::string before = ReadBytes(File());

  // Something that cannot be written in place of the temporary file.
  fs::create_directory(dir_ / "hero.tvs.tmp");
  game_.Items = {"Pass"};
  try {
    SaveGame(game_, "hero");
    FAIL() << "a failed write was reported as a success";
  } catch (const SaveError& e) {
    EXPECT_EQ(e.file(), File().string());
  }
  EXPECT_EQ(ReadBytes(File()), before);

  // A save folder that does not exist.
  game_.paths.saveDir = (dir_ / "gone").string();
  EXPECT_THROW(SaveGame(game_, "hero"), SaveError);
}

TEST_F(SaveFileTest, AReadOnlyFolderKeepsThePreviousSave) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  SaveGame(game_, "hero");
  const std::string before = ReadBytes(File());
  // Without write permission on the folder no file can be created or renamed in it, while the old
  // save can still be read.
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
  game_.Items = {"Pass"};
  EXPECT_THROW(SaveGame(game_, "hero"), SaveError);
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST_F(SaveFileTest, OverwritesATemporaryFileLeftByACrash) {
  WriteBytes(dir_ / "hero.tvs.tmp", "half a save from a crash");
  game_.Items = {"Raft"};
  SaveGame(game_, "hero");
  EXPECT_EQ(FilesIn(dir_), List{"hero.tvs"});
  LoadGame(game_, "hero");
  EXPECT_EQ(game_.Items, List{"Raft"});
}

TEST_F(SaveFileTest, RefusesToWriteATextWithALineBreak) {
  SaveGame(game_, "hero");
  const std::string before = ReadBytes(File());
  // A text takes one line in the file, so this item would read back as two and shift what follows.
  game_.Items = {"two\nlines"};
  EXPECT_THROW(SaveGame(game_, "hero"), SaveError);
  EXPECT_EQ(ReadBytes(File()), before);
}

}  // namespace
}  // namespace tolvarin
