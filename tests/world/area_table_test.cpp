/*
 * Checks the table that gives each run of consecutive maps its music, tile style and display name,
 * and the lookups by map number. AreaFor answers null for -1 and 105, while MapFileName throws for
 * 105.
 */
#include "rules/world/area_table.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(AreaTable, RowsCoverEveryMapOnceInOrder) {
  int next = 0;
  for (const AreaRow& row : AreaTable()) {
    EXPECT_EQ(row.firstMap, next);
    EXPECT_LE(row.firstMap, row.lastMap);
    // Carrying the end of one row into the check of the next finds a gap or an overlap.
    next = row.lastMap + 1;
  }
  EXPECT_EQ(next, 105);
  EXPECT_EQ(AreaFor(-1), nullptr);
  EXPECT_EQ(AreaFor(105), nullptr);
}

TEST(AreaTable, MapFileNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "null3A.tvm"},  {1, "null3B.tvm"},  {2, "juskA.tvm"},   {9, "juskH.tvm"},   {10, "grierA.tvm"},
      {15, "grierF.tvm"}, {16, "grierG.tvm"}, {17, "grierH.tvm"}, {18, "wallsA.tvm"}, {63, "dboutO.tvm"},
      {94, "nicL.tvm"},   {102, "caveH.tvm"}, {103, "sfgA.tvm"},  {104, "sfgB.tvm"},
  };
  for (const auto& [map, name] : cases) EXPECT_EQ(MapFileName(map), name) << map;
  EXPECT_THROW(MapFileName(105), std::out_of_range);
}

TEST(AreaTable, MusicStyleAndLatin1Names) {
  EXPECT_EQ(AreaFor(0)->music, "adventure.mid");
  EXPECT_EQ(AreaFor(15)->tileStyle, 1);
  EXPECT_EQ(AreaFor(16)->tileStyle, 2);  // same "grier" files, other tiles
  EXPECT_EQ(AreaFor(16)->music, "blizz.mid");
  EXPECT_EQ(AreaFor(55)->music, "boutit~1.mid");
  EXPECT_EQ(AreaFor(104)->name, "SFlag Shrine");
  const std::string_view noja = AreaFor(22)->name;
  // Eight letters, a space and eight letters make 17 bytes only if the second letter is a single
  // Latin-1 byte; in UTF-8 it would take two and give 18.
  EXPECT_EQ(noja.size(), 17u);
  EXPECT_EQ(static_cast<unsigned char>(noja[1]), 0xF8);
  EXPECT_EQ(noja,
            "N\xF8"
            "jabroq Mountain");
}

}  // namespace
}  // namespace tolvarin
