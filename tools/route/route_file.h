#pragma once
// The route language: one waypoint or check per line, written by map makers.
// See README.md beside this file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/virtual_key.h"
#include "state/direction.h"

namespace tolvarin::route {

enum class RouteVerb {
  Walk,
  Step,
  Char,
  Fire,
  Wait,
  Ride,
  RideOff,
  ExpectMap,
  ExpectItem,
  ExpectAt,
  ExpectTries
};

struct RouteCommand {
  RouteVerb verb = RouteVerb::Wait;
  int line = 0;                       // where it stands in the route file
  std::string text;                   // the line as written, for messages
  int x = 0, y = 0;                   // walk, ride-off, expect at
  std::optional<Direction> dir;       // step, ride (nothing: any side), ride-off
  int count = 1;                      // step, wait; expect map: the map; expect tries: the tries
  int code = 0;                       // char: the character code
  VirtualKey weapon = VirtualKey::J;  // fire
  char ride = 'A';                    // ride: 'A' or 'B'
  std::string name;                   // expect item
};

// Parses a whole route. Throws DataError naming the file and line of the first bad line.
std::vector<RouteCommand> ParseRoute(std::string_view text, const std::string& fileName);

// "left" "up" "right" "down" (any case), or nothing.
std::optional<Direction> DirectionNamed(std::string_view word);
// Nothing is "any side".
const char* DirectionName(std::optional<Direction> dir);

}  // namespace tolvarin::route
