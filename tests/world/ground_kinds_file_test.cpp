/*
 * Checks the parser that turns ground-kind text into a GroundTable, first on small inline texts
 * and then on real data. The first test reads one valid text and looks up its entries by style and
 * character code. The second feeds in malformed texts and checks the file, line and message
 * carried by the DataError. The last parses the built grounds.txt and walks the maps of each area
 * row, looking up their codes under that area's tile style.
 */
#include "rules/world/ground_kinds_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "art/area_sheet.h"
#include "rules/world/area_table.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

TEST(GroundKindsFile, ReadsKindsAndTiles) {
  // The grass line ends in \r\n, so a carriage return must not become part of the edge word. The
  // tile lines vary the optional tail: a variant count, thing and canopy, alone or combined.
  const GroundTable t = ParseGroundKinds(
      "# a comment\n"
      "kind grass 10 none\r\n"
      "\n"
      "kind forest 55 leaves middle\n"
      "tile 0 34 forest 3\n"
      "tile 4 48 grass\n"
      "tile 1 65 fixed\n"
      "tile 2 49 grass 2 thing\n"
      "tile 3 49 grass thing\n"
      "tile 1 35 forest canopy\n"
      "tile 1 34 forest 1 thing canopy\n",
      "grounds.txt");
  // Two kind lines give three kinds because "fixed" takes index 0 without being declared. This is
  // an ASSERT since kinds[2] is read below.
  ASSERT_EQ(t.kinds.size(), 3u);
  EXPECT_EQ(t.kinds[0].name, "fixed");
  EXPECT_EQ(t.kinds[2].edge, EdgeShape::Leaves);
  EXPECT_TRUE(t.kinds[2].fromMiddle);
  // The character is the tile code: '"' is 34, so this reads "tile 0 34 forest 3", and forest is
  // kind 2 after fixed and grass.
  EXPECT_EQ(t.kindOf[0]['"'], 2);
  EXPECT_EQ(t.variants[0]['"'], 3);
  EXPECT_EQ(t.kindOf[4]['0'], 1);
  // Code 65 is given the kind fixed by name, so only listed tells it from a code the file leaves
  // out, whose kindOf is 0 too.
  EXPECT_TRUE(t.listed[1]['A']);
  EXPECT_FALSE(t.listed[0]['0']);
  EXPECT_EQ(t.kindOf[0]['0'], 0);  // not named: fixed
  EXPECT_TRUE(t.thing[2]['1']);
  EXPECT_EQ(t.variants[2]['1'], 2);
  EXPECT_TRUE(t.thing[3]['1']);
  EXPECT_FALSE(t.thing[0]['"']);
  // Canopies are numbered from 1 in the order the file names them.
  EXPECT_EQ(t.canopy[0]['"'], 0);
  // Code 35 comes before 34 in the text, so it gets canopy 1 and 34 gets 2; 0 means no canopy.
  EXPECT_EQ(t.canopy[1]['#'], 1);
  EXPECT_EQ(t.canopy[1]['"'], 2);
  EXPECT_TRUE(t.thing[1]['"']);
}

TEST(GroundKindsFile, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"kind grass 10 none\nground 0 1 grass\n", 2, "starts with \"kind\" or \"tile\""},
      {"kind grass ten none\n", 1, "the rank must be"},
      {"kind grass 10 waves\n", 1, "the edge must be"},
      {"kind grass 10 none\nkind grass 20 worn\n", 2, "named twice"},
      {"kind grass 10 none top\n", 1, "may only be \"middle\""},
      {"kind grass 10\n", 1, "kind NAME RANK EDGE"},
      {"tile 5 48 fixed\n", 1, "the style must be"},
      {"tile 0 128 fixed\n", 1, "the code must be"},
      {"tile 0 48 grass\n", 1, "no kind line names \"grass\""},
      {"kind grass 10 none\ntile 0 48 grass 4\n", 2, "the variants must be"},
      {"kind grass 10 none\ntile 0 48 grass 1 thing 2\n", 2, "a tile line is"},
      {"kind grass 10 none\ntile 0 48 grass\n\ntile 0 48 fixed\n", 4, "has a kind already"},
      {"kind grass 10 none\ntile 0 48 grass canopy thing\n", 2, "the variants must be"},
      {"kind w 55 leaves\n"
       "tile 0 0 w canopy\ntile 0 1 w canopy\ntile 0 2 w canopy\ntile 0 3 w canopy\ntile 0 4 w canopy\n"
       "tile 0 5 w canopy\ntile 0 6 w canopy\ntile 0 7 w canopy\ntile 0 8 w canopy\ntile 0 9 w canopy\n"
       "tile 0 10 w canopy\ntile 0 11 w canopy\ntile 0 12 w canopy\ntile 0 13 w canopy\ntile 0 14 w canopy\n"
       "tile 0 15 w canopy\ntile 0 16 w canopy\ntile 0 17 w canopy\ntile 0 18 w canopy\ntile 0 19 w canopy\n"
       "tile 0 20 w canopy\ntile 0 21 w canopy\n",
       23, "more than 21 canopies"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseGroundKinds(c.text, "data/grounds.txt");
      // Reached only when the parse returns normally; it does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "data/grounds.txt");
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// The file the art tool draws beside the tile sheet names every picture a shipped
// map uses, in the style its area is drawn with.
TEST(GroundKindsFile, EveryCodeOfTheShippedMapsHasAKind) {
  const std::string dir = TOLVARIN_BUILD_DATA_DIR;
  std::ifstream in(dir + "/grounds.txt", std::ios::binary);
  ASSERT_TRUE(in) << dir << "/grounds.txt";
  const GroundTable table = ParseGroundKinds(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "grounds.txt");
  int checked = 0;
  for (const AreaRow& area : AreaTable())
    for (int m = area.firstMap; m <= area.lastMap; ++m) {
      std::ifstream map(std::string(TOLVARIN_SOURCE_DIR) + "/data/" + MapFileName(m), std::ios::binary);
      ASSERT_TRUE(map) << MapFileName(m);
      for (const int code : art::CodesInMapText(
               std::string((std::istreambuf_iterator<char>(map)), std::istreambuf_iterator<char>()))) {
        // Has to precede the lookup, which uses the code as an array index.
        ASSERT_LT(code, kGroundCodes) << MapFileName(m);
        EXPECT_TRUE(table.listed[area.tileStyle][code])
            << MapFileName(m) << ": code " << code << " in style " << area.tileStyle << " has no kind";
        ++checked;
      }
    }
  // Without this the test would pass if the loops found no codes at all.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tolvarin
