// The few maps that keep their shape although a strict rule would refuse it. An entry
// names the map and says why its design needs it, one line each, for example
//   {16, "the harbour's sea wall: ..."},
// Every other map keeps the rule.
#include "tools/world_check/design_exceptions.h"

#include <algorithm>
#include <vector>

namespace tolvarin::worldcheck {
namespace {

// Less walkable than the share the rule asks: a mine shaft, a tower's roof. At most
// kMaxThinMaps entries.
const std::vector<DesignException>& ThinMaps() {
  static const std::vector<DesignException> table = {};
  return table;
}

// A field of holes larger than the limit, where a table of the game needs a whole
// area of holes.
const std::vector<DesignException>& HoleFields() {
  static const std::vector<DesignException> table = {};
  return table;
}

// A repeated plan that the place means: a row of houses along a street.
const std::vector<DesignException>& StampRows() {
  static const std::vector<DesignException> table = {};
  return table;
}

}  // namespace

DesignExceptions ShippedExceptions() {
  return {ThinMaps(), HoleFields(), StampRows()};
}

const DesignException* ExceptionFor(std::span<const DesignException> table, int map) {
  const auto found =
      std::find_if(table.begin(), table.end(), [map](const DesignException& e) { return e.map == map; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace tolvarin::worldcheck
