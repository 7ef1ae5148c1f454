/*
 * Parses a route line by line: the comment and outer blanks come off, the rest is split into
 * words, and the first word decides which checks run and which fields are filled. Words and lines
 * are views into the caller's text, so a RouteCommand copies what it keeps into its own strings.
 * Only form and number ranges are checked here, not whether a command can work in the game. The
 * first bad line throws, and the commands read before it are dropped.
 */
#include "route_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "state/data_error.h"
#include "state/tile_grid.h"

namespace tolvarin::route {
namespace {

// Dropping '\r' at the end lets files with Windows line ends parse like the others.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A "#" that starts the line or follows a blank begins a comment.
std::string_view WithoutComment(std::string_view line) {
  // "Key#2" keeps its sign, while "walk 3 4 # door" is cut after the 4. For the same reason "char
  // #" loses its argument; that character has to be written as its code, 35.
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

// The words point into s and live no longer than its text. Trimming before each word makes a run
// of blanks count as one separator.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = Trim(s);
    if (s.empty()) return words;
    const std::size_t end = s.find_first_of(" \t");
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) return words;
    s = s.substr(end);
  }
}

// Refuses trailing characters, a plus sign and values that do not fit an int, so "3a" is an error
// and not 3.
bool Number(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char above 127 can have.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

// Indexed by the numeric value of Direction, so a change to the order of either must be made in
// both.
constexpr const char* kDirectionNames[] = {"left", "up", "right", "down"};  // in the directions' order

std::optional<Direction> DirectionNamed(std::string_view word) {
  const std::string w = Lower(word);
  for (const Direction d : kDirections)
    if (w == kDirectionNames[static_cast<int>(d)]) return d;
  return std::nullopt;
}

const char* DirectionName(std::optional<Direction> dir) {
  return dir ? kDirectionNames[static_cast<int>(*dir)] : "any side";
}

std::vector<RouteCommand> ParseRoute(std::string_view text, const std::string& fileName) {
  std::vector<RouteCommand> route;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // A last line without a newline has end at npos: raw took all that was left, and the empty
    // view ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = Trim(WithoutComment(raw));
    // Skipped after the line was counted, so the numbers in messages match the file. It also
    // guarantees that w[0] exists below.
    if (line.empty()) continue;

    // Throws, so the helpers below carry on only with good values; the optional that direction
    // returns is set for that reason.
    auto fail = [&](const std::string& why) { throw DataError(fileName, lineNumber, why); };
    const std::vector<std::string_view> w = Words(line);
    RouteCommand c;
    c.line = lineNumber;
    c.text = std::string(line);
    const std::string verb = Lower(w[0]);
    // A missing word and a malformed number give the same message, so callers need not test the
    // word count first.
    auto number = [&](std::size_t i, const char* what) {
      int n = 0;
      if (i >= w.size() || !Number(w[i], n)) fail(verb + " needs " + what);
      return n;
    };
    // Reads the column from word i and the row from the next one. Checking them here means that a
    // walk goal or ride-off cell lies on the grid before the planner sees it.
    auto cell = [&](std::size_t i) {
      c.x = number(i, "a column and a row");
      c.y = number(i + 1, "a column and a row");
      if (!TileGrid::inside(c.x, c.y)) {
        std::string why = "there is no cell (";
        why += std::to_string(c.x);
        why += ", ";
        why += std::to_string(c.y);
        why += "): columns are 0 to 119, rows 0 to 89";
        fail(why);
      }
    };
    auto direction = [&](std::size_t i) {
      const std::optional<Direction> d = i < w.size() ? DirectionNamed(w[i]) : std::nullopt;
      if (!d) fail(verb + " needs a direction: left, up, right or down");
      return d;
    };
    auto words = [&](std::size_t n, const char* form) {
      if (w.size() != n) fail(std::string("write it as: ") + form);
    };

    if (verb == "walk") {
      words(3, "walk X Y");
      c.verb = RouteVerb::Walk;
      cell(1);
    } else if (verb == "step") {
      if (w.size() != 2 && w.size() != 3) fail("write it as: step DIR [N]");
      c.verb = RouteVerb::Step;
      c.dir = direction(1);
      // Without N the count keeps its default of 1, so "step left" is one step and "step left 3"
      // is three.
      if (w.size() == 3 && ((c.count = number(2, "a count of 1 or more")) < 1))
        fail("step needs a count of 1 or more");
    } else if (verb == "char") {
      words(2, "char C");
      c.verb = RouteVerb::Char;
      // As in the headless script: one printable character, or a decimal code.
      if (w[1].size() == 1 && w[1][0] > ' ' && w[1][0] < 127) {
        // A single digit is a character, not a code: "char 7" sends '7', which is 55, while "char
        // 07" sends code 7.
        c.code = static_cast<unsigned char>(w[1][0]);
      } else if (!Number(w[1], c.code) || c.code < 1 || c.code > 255) {
        fail("char needs one printable character or a decimal code from 1 to 255");
      }
    } else if (verb == "fire") {
      words(2, "fire I|J|K|M");
      c.verb = RouteVerb::Fire;
      const std::string key = Lower(w[1]);
      if (key != "i" && key != "j" && key != "k" && key != "m") fail("fire needs a weapon key: I, J, K or M");
      // Relies on VirtualKey giving letter keys the codes of their capital letters; the test above
      // limits the key to four of them.
      c.weapon = static_cast<VirtualKey>(std::toupper(static_cast<unsigned char>(key[0])));
    } else if (verb == "wait") {
      words(2, "wait TURNS");
      c.verb = RouteVerb::Wait;
      // Zero is allowed here, unlike for step, and waits no turns.
      if ((c.count = number(1, "a number of turns")) < 0) fail("wait needs a number of turns of 0 or more");
    } else if (verb == "ride") {
      if (w.size() != 2 && w.size() != 3) fail("write it as: ride A|B [DIR]");
      c.verb = RouteVerb::Ride;
      const std::string which = Lower(w[1]);
      if (which != "a" && which != "b") fail("ride needs A or B");
      c.ride = which == "a" ? 'A' : 'B';
      // Without DIR the direction stays empty, which lets the planner board from any side.
      if (w.size() == 3) c.dir = direction(2);
    } else if (verb == "ride-off") {
      words(4, "ride-off DIR X Y");
      c.verb = RouteVerb::RideOff;
      // The direction is the step off the ride; the cell after it is where the player lands, not
      // where the ride stands.
      c.dir = direction(1);
      cell(2);
    } else if (verb == "expect") {
      // A bare "expect" has no second word, so what stays empty and ends at the message that lists
      // the choices.
      const std::string what = w.size() > 1 ? Lower(w[1]) : "";
      if (what == "map") {
        words(3, "expect map M");
        c.verb = RouteVerb::ExpectMap;
        // The map number travels in count, as the number of tries does below.
        c.count = number(2, "a map number");
        if (!TileGrid::validMap(c.count)) fail("maps are numbered 0 to 104");
      } else if (what == "at") {
        words(4, "expect at X Y");
        c.verb = RouteVerb::ExpectAt;
        cell(2);
      } else if (what == "tries") {
        words(3, "expect tries N");
        c.verb = RouteVerb::ExpectTries;
        c.count = number(2, "a number of tries");
      } else if (what == "item") {
        // No word count is checked, since a name may hold several words.
        c.verb = RouteVerb::ExpectItem;
        // The name is the rest of the line, blanks inside it included.
        std::string_view rest = Trim(line.substr(w[0].size()));
        // Both cuts rely on the text starting with the word removed, which trimming ensures:
        // "expect item  Jump Boots" leaves "item  Jump Boots", then "Jump Boots". The name keeps
        // its case, because the planner compares it exactly with the items held.
        rest = Trim(rest.substr(w[1].size()));
        if (rest.empty()) fail("expect item needs an item name");
        c.name = std::string(rest);
      } else {
        fail("expect needs map, item, at or tries");
      }
    } else {
      fail("unknown command \"" + std::string(w[0]) + "\" (walk step char fire wait ride ride-off expect)");
    }
    // Safe to move from, as c is built afresh for each line.
    route.push_back(std::move(c));
  }
  return route;
}

}  // namespace tolvarin::route
