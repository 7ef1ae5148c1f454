#include "route_planner.h"

#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "path_search.h"
#include "rules/player/arrow_keys.h"
#include "rules/player/movement.h"
#include "rules/sim/rides_hazards.h"
#include "rules/view/view_origin.h"
#include "rules/world/save_name.h"
#include "shell/key_input.h"
#include "shell/startup.h"
#include "state/game_over.h"

namespace tolvarin::route {
namespace {

// How long a move may wait for a safe moment (or a ride) before the route fails:
// longer than the slowest ride or hazard cycle of the tables.
constexpr int kPatienceTurns = 4000;
// After a move, the turns of the copy that must pass without a lost try.
constexpr int kSafetyTurns = 10;
// How often a walk may be put off its way (a push, a teleporter) and plan again.
constexpr int kMaxReplans = 50;
// A banner shows in one turn; a chain of them still ends.
constexpr int kMaxBannerTurns = 20;

// Every key the poll reads.
constexpr VirtualKey kKeys[] = {VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down,
                                VirtualKey::I,    VirtualKey::J,  VirtualKey::K,     VirtualKey::L,
                                VirtualKey::M,    VirtualKey::N};

std::string Cell(const TilePos& p) {
  std::ostringstream s;
  s << '(' << p.X << ", " << p.Y << ')';
  return s.str();
}

// Runs the turns of a pending banner (and of one set while it showed).
void SettleBanner(Session& s) {
  for (int i = 0; i < kMaxBannerTurns && s.game().State == DisplayState::Banner; ++i) s.turn();
}

// One key through the key poll: held from the next turn until a poll has seen it,
// then let go. An arrow whose first step the poll still remembers would only
// repeat, so the poll must first see it let go.
void Tap(Session& s, VirtualKey key) {
  for (const VirtualKey k : kKeys)
    if (k != key) s.release(KeyCode(k));
  const int code = KeyCode(key);
  const bool arrow = ArrowDirection(key).has_value();
  if (arrow && (s.game().HeldKey == HeldKeyAfterFirstStep(key) || s.game().HeldKey == code || s.held(code))) {
    s.release(code);
    s.untilPoll();
  }
  s.press(code);
  s.untilPoll();
  s.release(code);
  // An edge crossing has played its scroll transition inside the step and left
  // its banner pending: the move is done once the banner has shown.
  SettleBanner(s);
}

// Whether the game runs on for some turns without losing a try or ending.
bool StaysSafe(const Session& s, int turns) {
  Session ahead = s.copy();
  const int tries = ahead.game().Tries;
  try {
    for (int i = 0; i < turns; ++i) ahead.turn();
  } catch (const GameOver&) {
    return false;
  }
  return ahead.game().Tries >= tries;
}

// The frame of the next key poll, and the one after.
int NextPollFrame(const Game& g) {
  int f = g.FrameCount + 1;
  while (f % 5 != 2) ++f;
  return f;
}

TilePos RidePos(const Game& g, char ride, int frame) {
  return ride == 'A' ? RideAPos(g, frame, g.CurMap) : RideBPos(g, frame, g.CurMap);
}

bool OnRide(const Game& g, char ride) {
  return ride == 'A' ? g.OnRideA : g.OnRideB;
}

// Whether the ride stands on `cell` at one of the next two polls.
bool RideComesTo(const Game& g, char ride, const TilePos& cell) {
  const int poll = NextPollFrame(g);
  return SamePos(RidePos(g, ride, poll), cell) || SamePos(RidePos(g, ride, poll + 5), cell);
}

}  // namespace

RoutePlanner::RoutePlanner(const RouteSetup& setup) : session_(setup.seed) {
  const std::string& name = setup.saveName;
  const std::string plain = !name.empty() && name.front() == '*' ? name.substr(1) : name;
  if (!name.empty())
    if (const std::string problem = SaveNameProblem(plain); !problem.empty())
      throw RouteError("the save name \"" + plain + "\" cannot be used: " + problem);

  // Whatever the route saves goes to a folder of its own, so planning never
  // touches the player's saves; a resumed game gets a copy of its save file there.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvarin-route-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw RouteError("cannot make a temporary folder for the saves");
  scratchSaveDir_ = pattern;
  if (!name.empty() && name.front() != '*') {
    const std::filesystem::path saved =
        std::filesystem::path(setup.saveDir.empty() ? setup.dataDir : setup.saveDir) / (plain + ".tvs");
    std::error_code ec;
    if (std::filesystem::exists(saved))
      std::filesystem::copy_file(saved, std::filesystem::path(scratchSaveDir_) / (plain + ".tvs"), ec);
  }

  Game& game = session_.game();
  game.paths = {setup.dataDir, scratchSaveDir_};
  game.SaveName = name;
  // As the executable's headless run starts.
  StartGame(game);

  if (setup.from) {
    const FromStart& f = *setup.from;
    if (!TileGrid::validMap(f.map) || !TileGrid::inside(f.x, f.y))
      throw RouteError("--from needs a map 0 to 104, a column 0 to 119 and a row 0 to 89");
    game.CurMap = static_cast<int16_t>(f.map);
    game.Player = {static_cast<float>(f.x), static_cast<float>(f.y)};
    game.Checkpoint = {game.Player.X, game.Player.Y, static_cast<float>(f.map)};
    game.Items = f.items;
    RecalibrateLargeTile(game);
  }
}

RoutePlanner::~RoutePlanner() {
  std::error_code ec;
  if (!scratchSaveDir_.empty()) std::filesystem::remove_all(scratchSaveDir_, ec);
}

void RoutePlanner::fail(const RouteCommand& c, const std::string& why) const {
  const Game& g = session_.game();
  std::ostringstream s;
  s << routeFile_ << ':' << c.line << ": " << c.text << ": " << why << " (turn " << g.Turn << ", map "
    << g.CurMap << ", player at " << Cell(g.Player) << ')';
  throw RouteError(s.str());
}

// Tries the key on a copy; when the copy comes through safe and the judge likes
// the outcome, the real game takes it over. True when it did.
template <class Judge>
bool RoutePlanner::tryKey(VirtualKey key, Judge judge) {
  Session attempt = session_.copy();
  const int tries = attempt.game().Tries;
  try {
    Tap(attempt, key);
  } catch (const GameOver&) {
    return false;
  }
  if (attempt.game().Tries < tries || !judge(attempt.game()) || !StaysSafe(attempt, kSafetyTurns))
    return false;
  session_.adopt(std::move(attempt));
  return true;
}

template <class Judge>
void RoutePlanner::keyWhenSafe(const RouteCommand& c, VirtualKey key, const std::string& what, Judge judge) {
  const int deadline = session_.game().Turn + kPatienceTurns;
  while (!tryKey(key, judge)) {
    if (session_.game().Turn >= deadline)
      fail(c, "found no safe moment to " + what + " in " + std::to_string(kPatienceTurns) + " turns");
    waitTurns(c, 5);
  }
}

void RoutePlanner::waitTurns(const RouteCommand& c, int turns) {
  const int tries = session_.game().Tries;
  try {
    for (int i = 0; i < turns; ++i) session_.turn();
  } catch (const GameOver& over) {
    fail(c, "the game ended (reason " + std::to_string(static_cast<int>(over.reason)) + ")");
  }
  if (session_.game().Tries < tries) fail(c, "the player lost a try while waiting");
}

void RoutePlanner::follow(const std::vector<RouteCommand>& route, const std::string& routeFile) {
  routeFile_ = routeFile;
  for (const RouteCommand& c : route) {
    const int tries = session_.game().Tries;
    try {
      switch (c.verb) {
        case RouteVerb::Walk:
          walk(c);
          break;
        case RouteVerb::Step:
          step(c);
          break;
        case RouteVerb::Char:
          character(c);
          break;
        case RouteVerb::Fire:
          keyWhenSafe(c, c.weapon, "fire " + ScriptKeyName(KeyCode(c.weapon)),
                      [](const Game&) { return true; });
          break;
        case RouteVerb::Wait:
          waitTurns(c, c.count);
          break;
        case RouteVerb::Ride:
          ride(c);
          break;
        case RouteVerb::RideOff:
          rideOff(c);
          break;
        case RouteVerb::ExpectMap:
        case RouteVerb::ExpectItem:
        case RouteVerb::ExpectAt:
        case RouteVerb::ExpectTries:
          expect(c);
          break;
      }
    } catch (const GameOver& over) {
      fail(c, "the game ended (reason " + std::to_string(static_cast<int>(over.reason)) + ")");
    } catch (const NoKeyPoll&) {
      fail(c, session_.game().State == DisplayState::QuitPrompt
                  ? "the quit prompt is up: the keys do nothing until it is answered"
              : session_.game().State == DisplayState::Credits
                  ? "the credits are rolling: the keys do nothing any more"
                  : "the game does not poll the keys");
    }
    if (session_.game().Tries < tries) fail(c, "the player lost a try");
  }
  finish();
}

void RoutePlanner::walk(const RouteCommand& c) {
  if (game().OnRideA || game().OnRideB)
    fail(c, "the player is carried by a ride: leave it with ride-off first");
  const TilePos goal{static_cast<float>(c.x), static_cast<float>(c.y)};
  const int map = game().CurMap;
  std::set<int> refused;
  auto notBoarded = [](const Game& after) { return !after.OnRideA && !after.OnRideB; };
  for (int plans = 0; !SamePos(game().Player, goal); ++plans) {
    if (plans == kMaxReplans) fail(c, "the player keeps being moved off the way");
    const std::optional<std::vector<Direction>> path = FindPath(game(), goal, DangerCosts(game()), refused);
    if (!path)
      fail(c,
           Cell(goal) + " cannot be reached from " + Cell(game().Player) + " on map " + std::to_string(map));
    for (std::size_t i = 0; i < path->size(); ++i) {
      const Direction d = (*path)[i];
      const bool last = i + 1 == path->size();
      const TilePos before = game().Player;
      // The map may have changed since the plan (a door, a switch, fire).
      const std::optional<TilePos> target = StepTarget(game(), before, d);
      if (!target) break;
      const TilePos expected = *target;
      keyWhenSafe(c, ArrowKey(d), "step " + std::string(DirectionName(d)) + " from " + Cell(before),
                  notBoarded);
      // The goal itself may take the player on: a warp, stairs, a teleporter.
      if (last && (game().CurMap != map || !SamePos(game().Player, before))) return;
      if (game().CurMap != map) fail(c, "the walk left map " + std::to_string(map) + " on the way");
      if (SamePos(game().Player, expected)) continue;
      if (SamePos(game().Player, before)) refused.insert(StepIndex(CellIndex(before), d));
      break;  // refused or moved elsewhere: plan again from here
    }
  }
}

void RoutePlanner::step(const RouteCommand& c) {
  for (int i = 0; i < c.count; ++i)
    keyWhenSafe(c, ArrowKey(*c.dir), "step " + std::string(DirectionName(c.dir)),
                [](const Game&) { return true; });
}

void RoutePlanner::character(const RouteCommand& c) {
  const int tries = session_.game().Tries;
  session_.character(c.code);
  session_.turn();
  SettleBanner(session_);
  if (session_.game().Tries < tries) fail(c, "the player lost a try");
}

void RoutePlanner::ride(const RouteCommand& c) {
  if (game().OnRideA || game().OnRideB) fail(c, "the player is already carried by a ride");
  const char which = c.ride;
  bool onMap = false;
  for (int f = game().FrameCount; f < game().FrameCount + kPatienceTurns && !onMap; f += 5)
    onMap = InsideGrid(RidePos(game(), which, f));
  if (!onMap) fail(c, std::string("map ") + std::to_string(game().CurMap) + " has no ride " + which);

  const int deadline = game().Turn + kPatienceTurns;
  auto boarded = [which](const Game& after) { return OnRide(after, which); };
  while (true) {
    for (const Direction d : kDirections) {
      if (c.dir && d != *c.dir) continue;
      if (RideComesTo(game(), which, StepPos(game().Player, d)) && tryKey(ArrowKey(d), boarded)) return;
    }
    if (game().Turn >= deadline)
      fail(c, std::string("ride ") + which + " came to no cell next to the player (" + DirectionName(c.dir) +
                  ") where it could be boarded safely in " + std::to_string(kPatienceTurns) + " turns");
    waitTurns(c, 5);
  }
}

void RoutePlanner::rideOff(const RouteCommand& c) {
  if (!game().OnRideA && !game().OnRideB) fail(c, "the player is not carried by a ride");
  const char which = game().OnRideA ? 'A' : 'B';
  const TilePos goal{static_cast<float>(c.x), static_cast<float>(c.y)};
  const TilePos from = StepPos(goal, Opposite(*c.dir));  // where the ride must stand
  const int deadline = game().Turn + kPatienceTurns;
  auto landed = [&goal](const Game& after) {
    return !after.OnRideA && !after.OnRideB && SamePos(after.Player, goal);
  };
  while (true) {
    if (RideComesTo(game(), which, from) && tryKey(ArrowKey(*c.dir), landed)) return;
    if (game().Turn >= deadline)
      fail(c, std::string("ride ") + which + " never stood at " + Cell(from) + " at a moment when stepping " +
                  DirectionName(c.dir) + " to " + Cell(goal) + " was safe, in " +
                  std::to_string(kPatienceTurns) + " turns");
    waitTurns(c, 5);
    if (!game().OnRideA && !game().OnRideB) fail(c, "the player was put off the ride while waiting");
  }
}

void RoutePlanner::expect(const RouteCommand& c) const {
  const Game& g = session_.game();
  switch (c.verb) {
    case RouteVerb::ExpectMap:
      if (g.CurMap != c.count) fail(c, "the player is on map " + std::to_string(g.CurMap));
      break;
    case RouteVerb::ExpectAt:
      if (!SamePos(g.Player, {static_cast<float>(c.x), static_cast<float>(c.y)}))
        fail(c, "the player is at " + Cell(g.Player));
      break;
    case RouteVerb::ExpectTries:
      if (g.Tries != c.count) fail(c, "the player has " + std::to_string(g.Tries) + " tries");
      break;
    case RouteVerb::ExpectItem: {
      std::string held;
      for (const std::string& item : g.Items) {
        if (item == c.name) return;
        held += (held.empty() ? "" : ", ") + item;
      }
      fail(c, "the player holds no \"" + c.name + "\" (items: " + (held.empty() ? "none" : held) + ")");
    }
    default:
      break;
  }
}

void RoutePlanner::finish() {
  // Every key let go, and at least one turn played, so that the script can end
  // on a line of the last turn.
  session_.releaseAll();
  if (session_.hasPending() || session_.game().Turn == 0) session_.turn();
}

std::string RoutePlanner::script(const std::vector<std::string>& comments) const {
  std::ostringstream out;
  for (const std::string& line : comments) out << "# " << line << '\n';
  for (const ScriptEvent& ev : session_.record()) {
    out << ev.turn << ' ';
    switch (ev.verb) {
      case ScriptVerb::Hold:
        out << "hold " << ScriptKeyName(ev.code);
        break;
      case ScriptVerb::Release:
        out << "release " << ScriptKeyName(ev.code);
        break;
      case ScriptVerb::Char:
        if (ev.code > ' ' && ev.code < 127)
          out << "char " << static_cast<char>(ev.code);
        else
          out << "char " << ev.code;
        break;
      default:
        break;
    }
    out << '\n';
  }
  // The replay stops after the turn of the last line: end on the last turn played.
  // Letting go of a key that nobody holds changes nothing.
  const int last = session_.game().Turn;
  if (session_.record().empty() || session_.record().back().turn != last) out << last << " release Left\n";
  return out.str();
}

}  // namespace tolvarin::route
