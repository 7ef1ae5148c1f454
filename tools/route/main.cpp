// tolvarin-route: turns a route file of waypoints into a headless script that
// plays the same game in the real executable.
#include <malloc.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "route_command_line.h"
#include "route_file.h"
#include "route_planner.h"
#include "state/data_error.h"

using namespace tolvarin;
using namespace tolvarin::route;

int main(int argc, char** argv) {
  // Every move copies the whole game a few times: keep those blocks in the heap
  // for reuse instead of mapping fresh pages for each copy.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  std::string error;
  const std::optional<RouteOptions> o = ParseRouteCommandLine({argv + 1, argv + argc}, error);
  if (!o) {
    std::cerr << "tolvarin-route: " << error << '\n' << RouteUsage();
    return 2;
  }
  if (o->help) {
    std::cout << RouteUsage();
    return 0;
  }
  try {
    std::ifstream in(o->routeFile, std::ios::binary);
    if (!in) throw DataError(o->routeFile, 0, "cannot read the route");
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<RouteCommand> route = ParseRoute(text.str(), o->routeFile);

    RoutePlanner planner(o->setup);
    planner.follow(route, o->routeFile);

    std::vector<std::string> header{"Made by tolvarin-route from " + o->routeFile + "."};
    if (o->setup.from)
      header.push_back(
          "A test start (--from): the game cannot start like this, so this script replays nothing.");
    else
      header.push_back("Replay: " + ReplayCommand(*o));
    std::ofstream out(o->scriptFile, std::ios::binary | std::ios::trunc);
    out << planner.script(header);
    if (!out.flush()) {
      std::cerr << "tolvarin-route: " << o->scriptFile << ": cannot write the script\n";
      return 3;
    }
    const Game& g = planner.game();
    std::cout << o->routeFile << ": " << g.Turn << " turns; map " << g.CurMap << ", player at (" << g.Player.X
              << ", " << g.Player.Y << "), " << static_cast<int>(g.Tries) << " tries left\n";
    return 0;
  } catch (const RouteError& e) {
    std::cerr << "tolvarin-route: " << e.what() << '\n';
    return 1;
  } catch (const DataError& e) {
    std::cerr << "tolvarin-route: " << e.what() << '\n';
    return 3;
  }
}
