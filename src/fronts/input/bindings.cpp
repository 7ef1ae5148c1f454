/*
 * Builds the inputs of each action from the built-in defaults and a settings file. Read starts
 * from Defaults, lets ReadSection replace the inputs of the actions the file names, and has
 * TakeFromDefaults remove clashes from the actions it does not name. The named arrays carry that
 * distinction from one step to the next, so a section must be read before its clashes are removed.
 * Problems are collected as messages and do not stop the reading.
 */
#include "fronts/input/bindings.h"

#include <algorithm>
#include <cctype>

#include "fronts/input/settings_file.h"

namespace tolvarin {
namespace {

// Ignores case, so "return" equals "Return". The casts are needed because tolower is undefined for
// negative char values.
bool SameKeyName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Reads one section: for each action it names, the inputs it gives (empty for
// "unbound"); names that do not parse are reported and left out.
template <typename T>
void ReadSection(const SettingsFile& file, std::string_view section,
                 const std::function<bool(std::string_view, T&)>& parse,
                 std::array<std::vector<T>, kActionCount>& out, std::array<bool, kActionCount>& named,
                 std::vector<std::string>& problems) {
  for (const std::string& key : file.keys(section)) {
    // This entry shares the section with the keys but is no action, so it must not be reported as
    // an unknown one.
    if (section == "keys" && key == kLatchTapsKey) continue;
    const SettingsFile::Entry entry = *file.get(section, key);
    const std::string where = file.fileName() + ":" + std::to_string(entry.line) + ": ";
    const auto action = ActionNamed(key);
    if (!action) {
      problems.push_back(where + "no action is called \"" + key + "\"; the line is ignored");
      continue;
    }
    std::vector<T> inputs;
    for (const std::string& name : SplitNames(entry.value)) {
      T input{};
      if (parse(name, input))
        inputs.push_back(input);
      else
        problems.push_back(where + "\"" + name + "\" is not a " +
                           (section == "keys" ? "key name" : "controller button") + "; it is ignored");
    }
    // This replaces the defaults even when inputs is empty, so an action that is unbound, or whose
    // names all failed to parse, ends up with no input.
    out[static_cast<int>(*action)] = std::move(inputs);
    named[static_cast<int>(*action)] = true;
  }
}

// The file's choices win over the defaults of actions it does not name.
template <typename T, typename Same>
void TakeFromDefaults(std::array<std::vector<T>, kActionCount>& inputs,
                      const std::array<bool, kActionCount>& named, Same same) {
  for (int a = 0; a < kActionCount; ++a) {
    if (!named[a]) continue;
    for (int b = 0; b < kActionCount; ++b) {
      // Only unnamed actions give way; two actions that the file names keep a shared input. If the
      // file gives open the key S, save loses its default S, as both are Play, and gets nothing in
      // its place. If it gives open the key N, no and hold_n keep theirs, because MayShare allows
      // it. The named test also keeps an action from being compared with itself.
      if (named[b] || MayShare(static_cast<Action>(a), static_cast<Action>(b))) continue;
      auto& theirs = inputs[b];
      theirs.erase(std::remove_if(theirs.begin(), theirs.end(),
                                  [&](const T& x) {
                                    return std::any_of(inputs[a].begin(), inputs[a].end(),
                                                       [&](const T& y) { return same(x, y); });
                                  }),
                   theirs.end());
    }
  }
}

}  // namespace

// Splits at commas and trims the ends only, so "Return, Keypad Enter" gives "Return" and "Keypad
// Enter" with its inner blank kept.
std::vector<std::string> SplitNames(std::string_view value) {
  std::vector<std::string> names;
  while (!value.empty()) {
    const auto comma = value.find(',');
    std::string_view part = value.substr(0, comma);
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    const auto first = part.find_first_not_of(" \t");
    // Empty parts are dropped: "A,,B" gives two names, and a blank value gives none.
    if (first == std::string_view::npos) continue;
    part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
    names.emplace_back(part);
  }
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

Bindings Bindings::Defaults() {
  Bindings b;
  for (int a = 0; a < kActionCount; ++a) {
    const ActionInfo& info = InfoOf(static_cast<Action>(a));
    for (const char* key : info.keys) b.keys[a].emplace_back(key);
    // Each button name in the action table must be one that PadInputNamed knows, since the result
    // is dereferenced unchecked.
    for (const char* button : info.buttons) b.buttons[a].push_back(*PadInputNamed(button));
  }
  return b;
}

Bindings Bindings::Read(const SettingsFile& file, const std::function<bool(std::string_view)>& knownKey,
                        std::vector<std::string>& problems) {
  Bindings b = Defaults();
  std::array<bool, kActionCount> namedKeys{}, namedButtons{};
  ReadSection<std::string>(
      file, "keys",
      [&](std::string_view name, std::string& out) {
        // The name is kept as the file spells it, which is why key clashes are compared with
        // SameKeyName below.
        out = std::string(name);
        return knownKey(name);
      },
      b.keys, namedKeys, problems);
  ReadSection<PadInput>(
      file, "gamepad",
      [](std::string_view name, PadInput& out) {
        const auto input = PadInputNamed(name);
        if (input) out = *input;
        return input.has_value();
      },
      b.buttons, namedButtons, problems);
  TakeFromDefaults(b.keys, namedKeys, SameKeyName);
  TakeFromDefaults(b.buttons, namedButtons, std::equal_to<PadInput>());
  return b;
}

}  // namespace tolvarin
