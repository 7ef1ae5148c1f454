#pragma once
// The route language: one waypoint or check per line, written by map makers.
// See README.md beside this file.
#include <string>
#include <string_view>
#include <vector>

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
  int line = 0;      // where it stands in the route file
  std::string text;  // the line as written, for messages
  int x = 0, y = 0;  // walk, ride-off, expect at
  int dir = -1;      // step, ride (-1: any side), ride-off: 0 left, 1 up, 2 right, 3 down
  int count = 1;     // step, wait; expect map: the map; expect tries: the tries
  int code = 0;      // char: the character code; fire: the key code
  char ride = 'A';   // ride: 'A' or 'B'
  std::string name;  // expect item
};

// Parses a whole route. Throws DataError naming the file and line of the first bad line.
std::vector<RouteCommand> ParseRoute(std::string_view text, const std::string& fileName);

// "left" "up" "right" "down" (any case) as 0..3, or -1.
int DirectionNamed(std::string_view word);
const char* DirectionName(int dir);

}  // namespace tolvarin::route
