/*
 * Turns the text of a ground kinds file into a GroundTable, one line at a time. ParseGroundKinds
 * feeds numbered lines to a Parser, which splits each into words and hands it to the handler for
 * kinds or for tiles. Kinds are stored in file order and tiles refer to them by index, so a kind
 * line must come before the tiles that use it. The first bad line ends the parse with a DataError.
 */
#include "rules/world/ground_kinds_file.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "state/data_error.h"

namespace tolvarin {
namespace {

// Indexed by the value of EdgeShape, so the order here must match the enum.
constexpr const char* kEdgeNames[] = {"none", "shore", "deep", "rim", "cliff", "leaves", "snow", "worn"};
constexpr int kMaxRank = 999;
constexpr std::size_t kMaxKinds = 255;

// The number must fill the whole word: "12" passes, "12a" and "+5" do not. A number out of range
// is still written to out, so out counts only when the answer is true.
bool Whole(const std::string& text, int low, int high, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

class Parser {
 public:
  explicit Parser(const std::string& fileName) : file_(fileName) {
    // Index 0 is taken before any line is read, with rank 1000, above every rank a file can give.
    // A tile line may name "fixed", but a kind line may not.
    table_.kinds.push_back({"fixed", kMaxRank + 1, EdgeShape::None, false});
  }

  void line(const std::string& text, int number) {
    line_ = number;
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A "#" opens a comment only at the start of a line; later on it counts as a word.
    if (words.empty() || words[0][0] == '#') return;
    if (words[0] == "kind")
      kind(words);
    else if (words[0] == "tile")
      tile(words);
    else
      fail("a line starts with \"kind\" or \"tile\", not \"" + words[0] + "\"");
  }

  GroundTable take() { return std::move(table_); }

 private:
  // kind NAME RANK EDGE [middle]
  void kind(const std::vector<std::string>& w) {
    if (w.size() != 4 && w.size() != 5) fail("a kind line is: kind NAME RANK EDGE [middle]");
    if (find(w[1]) >= 0) fail("the kind \"" + w[1] + "\" is named twice");
    // The size includes "fixed", so 255 named kinds fit and the highest index, 255, still fits the
    // uint8_t in kindOf.
    if (table_.kinds.size() > kMaxKinds) fail("more than " + std::to_string(kMaxKinds) + " kinds");
    GroundKind k{w[1], 0, EdgeShape::None, false};
    if (!Whole(w[2], 0, kMaxRank, k.rank))
      fail("the rank must be a whole number from 0 to " + std::to_string(kMaxRank) + ", not \"" + w[2] +
           "\"");
    int edge = -1;
    for (int e = 0; e <= kEdgeShapeCount; ++e)
      if (w[3] == kEdgeNames[e]) edge = e;
    if (edge < 0)
      fail("the edge must be none, shore, deep, rim, cliff, leaves, snow or worn, not \"" + w[3] + "\"");
    k.edge = static_cast<EdgeShape>(edge);
    if (w.size() == 5) {
      if (w[4] != "middle") fail("the last word of a kind line may only be \"middle\", not \"" + w[4] + "\"");
      k.fromMiddle = true;
    }
    table_.kinds.push_back(k);
  }

  // tile STYLE CODE KIND [VARIANTS] [thing] [canopy]
  void tile(std::vector<std::string> w) {
    // Flags come off the end, canopy first, so "thing canopy" is the only order accepted for both.
    // The size test keeps a kind named "canopy" or "thing" from being taken for a flag.
    const bool canopy = w.size() > 4 && w.back() == "canopy";
    if (canopy) w.pop_back();
    const bool thing = w.size() > 4 && w.back() == "thing";
    if (thing) w.pop_back();
    if (w.size() != 4 && w.size() != 5)
      fail("a tile line is: tile STYLE CODE KIND [VARIANTS] [thing] [canopy]");
    int style = 0, code = 0, variants = 0;
    if (!Whole(w[1], 0, kGroundStyles - 1, style))
      fail("the style must be a whole number from 0 to " + std::to_string(kGroundStyles - 1) + ", not \"" +
           w[1] + "\"");
    if (!Whole(w[2], 0, kGroundCodes - 1, code))
      fail("the code must be a whole number from 0 to " + std::to_string(kGroundCodes - 1) + ", not \"" +
           w[2] + "\"");
    const int k = find(w[3]);
    if (k < 0) fail("no kind line names \"" + w[3] + "\" before this line");
    if (w.size() == 5 && !Whole(w[4], 0, kMaxVariants, variants))
      fail("the variants must be a whole number from 0 to " + std::to_string(kMaxVariants) + ", not \"" +
           w[4] + "\"");
    // Needs its own flag, because kindOf is 0 for a tile listed as "fixed" too.
    if (table_.listed[style][code]) fail("style " + w[1] + " code " + w[2] + " has a kind already");
    table_.kindOf[style][code] = static_cast<uint8_t>(k);
    table_.variants[style][code] = static_cast<uint8_t>(variants);
    table_.listed[style][code] = true;
    table_.thing[style][code] = thing;
    if (canopy) {
      if (canopies_ == kMaxCanopies) fail("more than " + std::to_string(kMaxCanopies) + " canopies");
      // Canopies are numbered from 1 in file order.
      table_.canopy[style][code] = static_cast<uint8_t>(++canopies_);
    }
  }

  int find(const std::string& name) const {
    for (std::size_t k = 0; k < table_.kinds.size(); ++k)
      if (table_.kinds[k].name == name) return static_cast<int>(k);
    return -1;
  }

  [[noreturn]] void fail(const std::string& what) const { throw DataError(file_, line_, what); }

  std::string file_;
  int line_ = 0;
  int canopies_ = 0;
  GroundTable table_;
};

}  // namespace

GroundTable ParseGroundKinds(const std::string& text, const std::string& fileName) {
  Parser parser(fileName);
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and comment lines are counted too, so the number in an error matches the file.
    parser.line(line, ++number);
  }
  return parser.take();
}

}  // namespace tolvarin
