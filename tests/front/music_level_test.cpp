// The shipped pieces' loudness on the desktop (front/desktop_music.h says how
// they are rendered).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "front/desktop_music.h"

namespace tolvarin::test {
namespace {

// One line a piece, in name order because the map is sorted. snprintf cuts a line that would
// outgrow the buffer.
std::string Table(const std::map<std::string, Level>& levels) {
  std::ostringstream out;
  char line[96];
  for (const auto& [name, level] : levels) {
    std::snprintf(line, sizeof line, "  %-13s RMS %6.1f dBFS  peak %5.1f dBFS  %5.1f s\n", name.c_str(),
                  level.rmsDb, level.peakDb, level.seconds);
    out << line;
  }
  return out.str();
}

class PieceLevelTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PieceLevelTest, StaysBelowFullScaleAtTheLoudestKey) {
  // A null level ends the test here, before anything reads through the pointer.
  const Level* level = DesktopLevel(GetParam());
  ASSERT_TRUE(level);
  // Recorded before the check, so the test report carries the figures of passing pieces too.
  RecordProperty("rms_dbfs", std::to_string(level->rmsDb));
  RecordProperty("peak_dbfs", std::to_string(level->peakDb));
  // A peak of 1.0 is 0 dBFS, full scale, and already fails.
  EXPECT_LT(level->peak, 1.0) << GetParam() << " clips: peak " << level->peakDb << " dBFS";
}

// GoogleTest accepts only letters, digits and underscores in these names, so a file name such as
// fanfare.mid cannot be used as it is.
INSTANTIATE_TEST_SUITE_P(ShippedMusic, PieceLevelTest, ::testing::ValuesIn(kShippedPieces),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return PieceTestName(info.param);
                         });

// Walking from one area to the next never needs the volume keys, and the ending's
// fanfare is not quieter than the music before it.
TEST(ShippedMusic, PiecesAreWithinThreeDecibelsAndTheFanfareIsNotQuieter) {
  std::map<std::string, Level> levels;
  for (const std::string& name : kShippedPieces) {
    const Level* level = DesktopLevel(name);
    ASSERT_TRUE(level) << name;
    levels[name] = *level;
  }
  std::vector<double> rms;
  for (const auto& [name, level] : levels) rms.push_back(level.rmsDb);
  std::sort(rms.begin(), rms.end());
  // Averages the two middle values. With six pieces these are indexes 2 and 3; with five both are
  // index 2, which gives that value itself.
  const double median = (rms[(rms.size() - 1) / 2] + rms[rms.size() / 2]) / 2;
  const std::string table = Table(levels);
  // After the sort this is loudest minus quietest; exactly 3 dB still passes.
  EXPECT_LE(rms.back() - rms.front(), 3.0) << "from " << rms.front() << " to " << rms.back() << " dBFS\n"
                                           << table;
  EXPECT_GE(levels.at("fanfare.mid").rmsDb, median) << "the median is " << median << " dBFS\n" << table;
}

}  // namespace
}  // namespace tolvarin::test
