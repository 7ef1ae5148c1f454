#pragma once
// The command line of tolvarin-route.
#include <optional>
#include <string>
#include <vector>

#include "route_planner.h"

namespace tolvarin::route {

struct RouteOptions {
  RouteSetup setup;
  std::string routeFile;
  std::string scriptFile;
  bool help = false;
};

// Parses the arguments (without the program name); on a bad command line returns
// nothing and sets error.
std::optional<RouteOptions> ParseRouteCommandLine(const std::vector<std::string>& args, std::string& error);

const char* RouteUsage();

// The replay command for a script, as its header states it.
std::string ReplayCommand(const RouteOptions& o);

}  // namespace tolvarin::route
