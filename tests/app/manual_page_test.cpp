// The manual page, the README and --help describe the same command line, the
// same exit statuses and the same version, so none of them can drift alone.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/run.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

const std::string kSourceDir = TOLVARIN_SOURCE_DIR;

// A file that cannot be opened fails the test without stopping it, since ASSERT cannot be used in
// a function that returns a value. The caller then goes on with an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The manual page with roff's escaped hyphens made plain.
std::string ManualPage() {
  // An option written \-\-seed becomes --seed here; LongOptions looks for plain hyphens and would
  // miss it otherwise.
  return std::regex_replace(ReadText(kSourceDir + "/packaging/tolvarin.6"), std::regex(R"(\\-)"), "-");
}

// The text from the line `heading` to the next line that starts with `nextPrefix`.
std::string Section(const std::string& text, const std::string& heading, const std::string& nextPrefix) {
  // The newlines on both sides make the heading match a whole line only, so a mention inside a
  // sentence is passed over, and so is a heading on the very first line of the text.
  const std::size_t start = text.find("\n" + heading + "\n");
  if (start == std::string::npos) return "";
  // A README subheading that starts with "### " does not match "## ", so it stays inside the
  // section.
  const std::size_t end = text.find("\n" + nextPrefix, start + heading.size() + 2);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::set<std::string> LongOptions(const std::string& text) {
  static const std::regex option("--[a-z][a-z-]*[a-z]");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

TEST(ManualPage, ListsExactlyTheOptionsOfTheUsageText) {
  const std::set<std::string> usage = LongOptions(UsageText());
  // Two empty sets are equal, so this floor keeps the comparison below from passing when the
  // pattern finds nothing.
  ASSERT_GE(usage.size(), 10u);
  EXPECT_EQ(LongOptions(Section(ManualPage(), ".SH OPTIONS", ".SH ")), usage);
}

TEST(ManualPage, ReadmeCommandLineListsExactlyTheOptionsOfTheUsageText) {
  const std::string readme = ReadText(kSourceDir + "/README.md");
  EXPECT_EQ(LongOptions(Section(readme, "## Command line", "## ")), LongOptions(UsageText()));
}

TEST(ManualPage, ExitStatusesAreTheProgramsOwn) {
  const std::string section = Section(ManualPage(), ".SH EXIT STATUS", ".SH ");
  // A match uses up the newline after the number, so a line of description must stand between two
  // statuses for both to be found.
  static const std::regex status(R"(\n\.B (\d+)\n)");
  std::set<int> listed;
  for (std::sregex_iterator it(section.begin(), section.end(), status), end; it != end; ++it)
    listed.insert(std::stoi((*it)[1]));
  EXPECT_EQ(listed, (std::set<int>{kExitOk, kExitBadCommandLine, kExitBadData, kExitSaveFailed,
                                   kExitRecordingFailed, kExitDumpFailed}));
}

TEST(ManualPage, NamesTheVersionTheProgramPrints) {
  const testing::RunResult r = testing::RunGame("--version");
  ASSERT_EQ(r.status, kExitOk);
  std::smatch version;
  ASSERT_TRUE(std::regex_search(r.output, version, std::regex(R"(\d+\.\d+\.\d+)")));
  const std::string page = ManualPage();
  // The closing quote keeps 1.2.3 from matching a page that names 1.2.30.
  EXPECT_NE(page.find("\"Tolvarin " + version.str() + "\""), std::string::npos);
  const std::string metainfo = ReadText(kSourceDir + "/packaging/io.github.tolvarin.Tolvarin.metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + version.str() + "\""), std::string::npos);
}

}  // namespace
}  // namespace tolvarin
