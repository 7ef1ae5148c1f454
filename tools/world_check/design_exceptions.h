#pragma once
// The maps whose design needs what the strict rules refuse elsewhere, each named
// with its reason (design_exceptions.cpp holds the tables).
#include <span>

namespace tolvarin::worldcheck {

struct DesignException {
  int map = -1;
  const char* reason = "";
};

// No more than this many maps may be less walkable than the rest.
inline constexpr int kMaxThinMaps = 5;

struct DesignExceptions {
  std::span<const DesignException> thinMaps;    // under the walkable share
  std::span<const DesignException> holeFields;  // a field of holes past the limit
  std::span<const DesignException> stampRows;   // a row of the same plan the place means
};

// The tables the shipped world is checked with.
DesignExceptions ShippedExceptions();

// The entry for the map, or nothing.
const DesignException* ExceptionFor(std::span<const DesignException> table, int map);

}  // namespace tolvarin::worldcheck
