#pragma once
// Plans a route through the real game: every waypoint of a route file is reached
// by feeding the game held keys and characters turn by turn, as the headless
// executable feeds them from a script, and every move is first tried on a copy of
// the game so that a move that would cost a try waits for a safe moment instead.
// The input given is then written out as a headless script that replays the same
// game.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "route_file.h"
#include "route_session.h"

namespace tolvarin::route {

// A route that cannot be followed: the message names the route file and line.
class RouteError : public std::runtime_error {
 public:
  explicit RouteError(const std::string& what) : std::runtime_error(what) {}
};

// A test start for map makers: the player put on a cell of a map with some items.
struct FromStart {
  int map = 0;
  int x = 0, y = 0;
  std::vector<std::string> items;
};

struct RouteSetup {
  std::string dataDir;
  // Where a resumed game's save file is read from; empty: the data folder.
  std::string saveDir;
  uint32_t seed = 1;
  // Handed over exactly as the game's --save-name: empty, "*name" or "name".
  std::string saveName;
  std::optional<FromStart> from;
};

class RoutePlanner {
 public:
  // Starts the game as the command line would. Throws DataError for bad data and
  // RouteError for a save name or a test start that cannot be used.
  explicit RoutePlanner(const RouteSetup& setup);
  ~RoutePlanner();
  RoutePlanner(const RoutePlanner&) = delete;
  RoutePlanner& operator=(const RoutePlanner&) = delete;

  // Follows the route to its end; throws RouteError at the first line that fails.
  // Ends with every key let go.
  void follow(const std::vector<RouteCommand>& route, const std::string& routeFile);

  // The input given so far as a headless script, after the given comment lines.
  // Its last line is the last turn played, so a replay stops where the planner did.
  std::string script(const std::vector<std::string>& comments) const;

  const Game& game() const { return session_.game(); }

 private:
  template <class Judge>
  bool tryKey(VirtualKey key, Judge judge);
  template <class Judge>
  void keyWhenSafe(const RouteCommand& c, VirtualKey key, const std::string& what, Judge judge);
  void waitTurns(const RouteCommand& c, int turns);
  [[noreturn]] void fail(const RouteCommand& c, const std::string& why) const;

  void walk(const RouteCommand& c);
  void step(const RouteCommand& c);
  void character(const RouteCommand& c);
  void ride(const RouteCommand& c);
  void rideOff(const RouteCommand& c);
  void expect(const RouteCommand& c) const;
  void finish();

  Session session_;
  std::string scratchSaveDir_;
  std::string routeFile_;
};

}  // namespace tolvarin::route
