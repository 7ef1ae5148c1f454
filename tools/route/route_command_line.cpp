/*
 * Reads the arguments in one pass from left to right, then makes the checks that need the whole
 * command line. The first bad argument ends parsing with a message in error and no options. The
 * caller must pass error in empty, because the final test takes text in it as failure.
 * ReplayCommand goes the other way and writes the options out as a shell command, with Quoted
 * keeping each free text one word.
 */
#include "route_command_line.h"

#include <charconv>

namespace tolvarin::route {
namespace {

// The whole text must be the number: "12x", "+5" and " 5" are refused, and so is a value too large
// for long long.
bool Number(const std::string& text, long long& out) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}

// For "  Raft " the first kept index is 2 and the last 5, so 5 - 2 + 1 = 4 characters remain. Text
// of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A word for a shell command line, quoted when it needs to be.
std::string Quoted(const std::string& s) {
  // An empty word must be quoted too: as '' it still counts as an argument, where nothing at all
  // would make --save-name swallow the next option.
  if (!s.empty() &&
      s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./") ==
          std::string::npos)
    return s;
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

const char* RouteUsage() {
  return "usage: tolvarin-route --data DIR [--seed N] [--save-name TEXT] [--save-dir DIR]\n"
         "                      [--from MAP X Y [--items \"A,B\"]] ROUTE_FILE -o SCRIPT_FILE\n"
         "  --data DIR        the data folder the game is played with\n"
         "  --seed N          the seed of the game (default 1)\n"
         "  --save-name TEXT  as the game's --save-name: empty, \"*name\" or \"name\" (default empty)\n"
         "  --save-dir DIR    where a resumed game's save file is read (default: the data folder)\n"
         "  --from MAP X Y    test only: start with the player on cell (X, Y) of MAP\n"
         "  --items \"A,B\"     test only, with --from: the items held at that start\n"
         "  -o FILE           the headless script to write\n";
}

std::optional<RouteOptions> ParseRouteCommandLine(const std::vector<std::string>& args, std::string& error) {
  RouteOptions o;
  o.setup.seed = 1;
  std::optional<std::string> items;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the option's argument, so the loop does not read it again as an option. The
    // argument is taken as it stands, even with a leading dash. The reference a stays on the
    // option, which is what the messages name.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    // Works in long long so that the range test sees the full value before the caller narrows it.
    auto number = [&](const char* what, long long lo, long long hi, long long& out) {
      const std::string* v = value(what);
      if (!v) return false;
      if (!Number(*v, out) || out < lo || out > hi) {
        error = a + " needs " + what + ", not \"" + *v + "\"";
        return false;
      }
      return true;
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later on still ends in an error instead of
      // the help.
      o.help = true;
    } else if (a == "--data") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.setup.dataDir = *v;
    } else if (a == "--save-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.setup.saveDir = *v;
    } else if (a == "--seed") {
      long long seed = 0;
      // The upper limit is the largest uint32_t, so the cast below loses nothing.
      if (!number("a number from 0 to 4294967295", 0, 4294967295LL, seed)) return std::nullopt;
      o.setup.seed = static_cast<uint32_t>(seed);
    } else if (a == "--save-name") {
      const std::string* v = value("a text");
      if (!v) return std::nullopt;
      o.setup.saveName = *v;
    } else if (a == "--from") {
      long long map = 0, x = 0, y = 0;
      // The || runs left to right and stops at the first failure, which makes the next three
      // arguments MAP, X and Y in that order.
      if (!number("a map from 0 to 104", 0, 104, map) || !number("a column from 0 to 119", 0, 119, x) ||
          !number("a row from 0 to 89", 0, 89, y))
        return std::nullopt;
      o.setup.from = FromStart{static_cast<int>(map), static_cast<int>(x), static_cast<int>(y), {}};
    } else if (a == "--items") {
      const std::string* v = value("a list of items separated by commas");
      if (!v) return std::nullopt;
      // Held back until all arguments are read, so --items may also come before --from.
      items = *v;
    } else if (a == "-o" || a == "--output") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      o.scriptFile = *v;
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + a;
      return std::nullopt;
    } else if (o.routeFile.empty()) {
      o.routeFile = a;
    } else {
      error = "one route file only: " + a;
      return std::nullopt;
    }
  }
  // Help needs no data folder or files, so it leaves before those are demanded.
  if (o.help) return o;
  if (items) {
    if (!o.setup.from) {
      error = "--items goes with --from";
      return std::nullopt;
    }
    std::size_t start = 0;
    // "Raft, Pass," yields Raft and Pass. The last comma leaves start equal to the size, where
    // substr still works and gives an empty piece, which is skipped.
    while (start <= items->size()) {
      const std::size_t comma = items->find(',', start);
      const std::string item =
          Trim(items->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (!item.empty()) o.setup.from->items.push_back(item);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (o.setup.dataDir.empty())
    error = "--data DIR is needed";
  else if (o.routeFile.empty())
    error = "a route file is needed";
  else if (o.scriptFile.empty())
    error = "-o SCRIPT_FILE is needed";
  if (!error.empty()) return std::nullopt;
  return o;
}

std::string ReplayCommand(const RouteOptions& o) {
  // The seed and save name are written even at their defaults, so the replay does not depend on
  // the defaults of the game's own command line.
  std::string command = "tolvarin --headless --data " + Quoted(o.setup.dataDir) + " --seed " +
                        std::to_string(o.setup.seed) + " --save-name " + Quoted(o.setup.saveName);
  if (!o.setup.saveDir.empty()) command += " --save-dir " + Quoted(o.setup.saveDir);
  return command + " --script " + Quoted(o.scriptFile);
}

}  // namespace tolvarin::route
