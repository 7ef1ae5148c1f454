/*
 * Feeds SaveNameProblem names it must accept, answered by an empty text, and names it must refuse,
 * whose message is compared only by a piece so that the rest of the wording stays free.
 */
#include "rules/world/save_name.h"

#include <gtest/gtest.h>

namespace tolvarin {
namespace {

TEST(SaveNameProblem, AcceptsPlainFileNameParts) {
  for (const std::string& name :
       std::vector<std::string>{"hero", "My Save 2", "a.b-c_d", "x.", "x..y", "0", std::string(64, 'z')})
    EXPECT_EQ(SaveNameProblem(name), "") << '"' << name << '"';
}

TEST(SaveNameProblem, RefusesAnythingThatIsNotOneHarmlessName) {
  struct Case {
    std::string name;
    std::string why;  // a piece of the message
  };
  // "../escape" also holds a slash yet expects the leading-dot message, so that check has to win.
  // The explicit length 5 keeps code 0 inside its name.
  const Case cases[] = {
      {"", "empty"},
      {std::string(65, 'z'), "65 characters"},
      {".hidden", "start with '.'"},
      {"..", "start with '.'"},
      {"../escape", "start with '.'"},
      {"a/b", "'/'"},
      {"/etc/passwd", "'/'"},
      {"a\\b", "'\\'"},
      {"*star", "'*'"},
      {"c:drive", "':'"},
      {"tab\there", "code 9"},
      {"new\nline", "code 10"},
      {std::string("nul\0x", 5), "code 0"},
      {"N\xf8jabroq", "code 248"},
  };
  for (const Case& c : cases) {
    const std::string problem = SaveNameProblem(c.name);
    EXPECT_NE(problem.find(c.why), std::string::npos) << '"' << c.name << "\" gave: " << problem;
  }
}

}  // namespace
}  // namespace tolvarin
