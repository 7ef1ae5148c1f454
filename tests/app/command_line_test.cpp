/*
 * Feeds argument lists straight to ParseCommandLine, with no process started, and looks at the
 * ParseResult that comes back. An empty error marks success, so the tests for good input stop at a
 * non-empty one before they read the options. Bad input is judged by a non-empty error alone,
 * whatever its wording.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = ParseCommandLine({"--data", "d", "--save-dir", "s", "--save", "hero", "--no-music",
                                          "--windowed", "--seed", "42", "--headless", "--turns", "0",
                                          "--script", "x.txt", "--dump", "out.json"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.saveDir, "s");
  EXPECT_EQ(o.saveChoice, Options::SaveChoice::Resume);
  EXPECT_EQ(o.saveText, "hero");
  EXPECT_TRUE(o.noMusic);
  EXPECT_TRUE(o.windowed);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.turns, 0);
  EXPECT_EQ(o.scriptFile, "x.txt");
  EXPECT_EQ(o.dumpFile, "out.json");
}

TEST(CommandLine, SaveNameIsHandedOverExactly) {
  // The leading star must come through in saveText as typed; saveChoice is what tells this form
  // from --save, which yields Resume.
  const ParseResult r = ParseCommandLine({"--headless", "--turns", "1", "--save-name", "*walk"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.saveChoice, Options::SaveChoice::Exact);
  EXPECT_EQ(r.options.saveText, "*walk");
}

TEST(CommandLine, WindowRecordsReplaysAndDumps) {
  const ParseResult recorded = ParseCommandLine({"--record", "r.txt", "--dump", "end.json"});
  ASSERT_EQ(recorded.error, "");
  EXPECT_EQ(recorded.options.recordFile, "r.txt");
  EXPECT_EQ(recorded.options.dumpFile, "end.json");
  const ParseResult replayed = ParseCommandLine({"--replay", "r.txt"});
  ASSERT_EQ(replayed.error, "");
  EXPECT_EQ(replayed.options.replayFile, "r.txt");
}

TEST(CommandLine, RefusesBadCommandLines) {
  // Rows fail for an unknown option, a missing value, a malformed or negative number, or options
  // that do not go together: --headless by itself has neither --turns nor --script, and --script
  // comes without --headless.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "12x"},
      {"--turns", "-3", "--headless"},
      {"--headless"},
      {"--script", "x.txt"},
      {"--record"},
      {"--headless", "--turns", "1", "--record", "r.txt"},
      {"--headless", "--turns", "1", "--replay", "r.txt"},
      {"--record", "a.txt", "--replay", "b.txt"},
      {"--save", "a", "--no-save"},
      {"--save-name", "a", "--save", "b"},
  };
  for (const auto& args : bad) {
    // Names the offending arguments when a row is accepted by mistake.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_NE(ParseCommandLine(args).error, "") << joined;
  }
}

}  // namespace
}  // namespace tolvarin
