#include "rules/world/save_name.h"

namespace tolvarin {
namespace {

bool AllowedInSaveName(unsigned char c) {
  // ASCII letters only: the name becomes a file name, and other bytes are not
  // valid file-name text on every system.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
         c == '_' || c == '.';
}

std::string Describe(unsigned char c) {
  if (c > 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
  return "the character with code " + std::to_string(c);
}

}  // namespace

std::string SaveNameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxSaveNameLength)
    return "the name has " + std::to_string(name.size()) + " characters, at most " +
           std::to_string(kMaxSaveNameLength) + " are allowed";
  if (name.front() == '.') return "the name must not start with '.'";
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (!AllowedInSaveName(c))
      return Describe(c) + " is not allowed; use only letters, digits, space, '-', '_' and '.'";
  }
  return {};
}

}  // namespace tolvarin
