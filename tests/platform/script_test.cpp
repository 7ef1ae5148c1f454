/*
 * Feeds short scripts to ParseScript as plain text and checks the events it returns. An event's
 * file name is looked up through the script that holds it. A bad line ends parsing with a
 * DataError that carries the name passed in and the line number.
 */
#include "fronts/headless/script.h"

#include <gtest/gtest.h>

#include "platform/virtual_key.h"
#include "state/data_error.h"

namespace tolvarin {
namespace {

TEST(Script, ReadsEveryVerbAndSkipsComments) {
  const Script script = ParseScript(
      "# a walk\n\n3 hold Left\r\n5 release Left\n6 char o\n6 char 13\n7 click\n8 shot a.bmp\n9 dump "
      "b.json\n",
      "walk.txt");
  const std::vector<ScriptEvent>& events = script.events;
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].turn, 3);
  EXPECT_EQ(events[0].verb, ScriptVerb::Hold);
  EXPECT_EQ(events[0].code, KeyCode(VirtualKey::Left));
  EXPECT_EQ(events[1].verb, ScriptVerb::Release);
  EXPECT_EQ(events[2].code, 'o');
  EXPECT_EQ(events[3].code, 13);
  EXPECT_EQ(events[4].verb, ScriptVerb::Click);
  EXPECT_EQ(script.file(events[5]), "a.bmp");
  EXPECT_EQ(script.file(events[6]), "b.json");
  EXPECT_EQ(events[6].verb, ScriptVerb::Dump);
  EXPECT_EQ(events[6].line, 9);
}

TEST(Script, KeepsTheWrittenOrderWithinATurn) {
  // Events are ordered by turn, but b stays before a within turn 5 because it was written first.
  const std::vector<ScriptEvent> events = ParseScript("5 char b\n2 hold Up\n5 char a\n", "s.txt").events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].turn, 2);
  EXPECT_EQ(events[1].code, 'b');
  EXPECT_EQ(events[2].code, 'a');
}

TEST(Script, BadLinesNameTheFileAndLine) {
  const std::vector<std::string> bad = {"x hold Left", "0 hold Left", "3 hold Q",    "3 jump",   "3 char",
                                        "3 char 300",  "3 shot",      "3 click now", "3 char ab"};
  for (const auto& line : bad) {
    try {
      ParseScript("# ok\n" + line + "\n", "bad.txt");
      ADD_FAILURE() << "accepted: " << line;
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "bad.txt");
      EXPECT_EQ(e.line(), 2) << line;
    }
  }
}

}  // namespace
}  // namespace tolvarin
