#include "rules/sim/map_events.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "state/swap_text.h"
#include "state/tile_pos.h"

namespace tolvarin {
namespace {

constexpr int kMessageMs = 2000;
constexpr int kRandomizeMs = 250;

// Which EventDone bit keeps each message to the first time.
constexpr int kDoneTimber = 0;    // map 7
constexpr int kDoneSwamp = 1;     // map 43
constexpr int kDoneHistory = 2;   // map 74
constexpr int kDoneRedBlue = 3;   // map 73
constexpr int kDoneShortGap = 4;  // map 92
constexpr int kDoneIsland = 5;    // map 96

bool Done(const Game& game, int which) {
  return (game.EventState.EventDone >> which) & 1;
}

void SetDone(Game& game, int which) {
  game.EventState.EventDone = static_cast<int16_t>(game.EventState.EventDone | (1 << which));
}

// The bottom strip of the event: it shows once the step that ran the event is
// done, with every message said here for its pause, during which the game stands
// still. An event without a message still shows the empty strip.
class Strip {
 public:
  explicit Strip(Game& game) : messages_(game.EventStrip.emplace()) {}
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;

  void say(std::string_view message, int pauseMs) { messages_.push_back({std::string(message), pauseMs}); }

 private:
  std::vector<StripMessage>& messages_;
};

// A message that only the first visit shows.
void SayOnce(Game& game, Strip& strip, int which, std::string_view message) {
  if (Done(game, which)) return;
  strip.say(message, kMessageMs);
  SetDone(game, which);
}

void Put(Game& game, int map, int x, int y, std::string_view text) {
  game.Tiles.set(map, y, x, text);
}

// The event tile the player has just arrived on.
void PutUnderPlayer(Game& game, std::string_view text) {
  if (!InsideGrid(game.Player)) return;
  Put(game, game.CurMap, static_cast<int>(game.Player.X), static_cast<int>(game.Player.Y), text);
}

// Each cell of the area becomes "0" (probability 0.625) or "1", column by column.
void Scramble(Game& game, int map, int x1, int x2, int y1, int y2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      const double r = game.random.next();
      game.Tiles.setChar(map, y, x, static_cast<char>('0' + static_cast<int>(r * 1.6)));
    }
  }
}

void FallenTrees(Game& game, Strip& strip) {
  if (!Done(game, kDoneTimber)) strip.say("Timber!  Some distant trees have fallen.", kMessageMs);
  Put(game, 7, 86, 82, "0");
  Put(game, 7, 86, 83, "0");
  PutUnderPlayer(game, "6");
  SetDone(game, kDoneTimber);
}

void SwampFires(Game& game, Strip& strip) {
  SayOnce(game, strip, kDoneSwamp, "Welcome to Coineque di Pyreth Swamp!  Ha ha ha ha...");
  for (int x = 15; x <= 75; x += 10)
    for (int y = 15; y <= 85; y += 10) Put(game, 43, x, y, "^");
  Put(game, 43, 117, 80, "6");
  PutUnderPlayer(game, "6");
}

void RedTurnsBlue(Game& game, Strip& strip) {
  SayOnce(game, strip, kDoneRedBlue, "Behold!  Red turns blue!");
  SwapText(game.Tiles, 73, 37, 90, "U", "V", true);
}

void TownSecrets(Game& game, Strip& strip) {
  SayOnce(game, strip, kDoneHistory, "Hiacojira Town has a history filled with secrets...");
  Put(game, 74, 73, 65, "8");
  Put(game, 74, 63, 35, " ");
  Put(game, 74, 63, 39, "0");
}

// The bridge is laid on the neighbouring map, where the ride crosses the gap.
void ShorterGap(Game& game, Strip& strip) {
  SayOnce(game, strip, kDoneShortGap, "The gap becomes shorter, the ride becomes easier.");
  Put(game, 91, 62, 41, "=");
  Put(game, 91, 64, 62, "=");
}

void IslandAccess(Game& game, Strip& strip) {
  SayOnce(game, strip, kDoneIsland, "Now you have access to the big island.");
  Put(game, 96, 17, 23, "0");
  Put(game, 96, 18, 23, "0");
}

}  // namespace

void MapEvent(Game& game) {
  Strip strip(game);
  switch (game.CurMap) {
    case 7:
      FallenTrees(game, strip);
      break;
    case 23:
      Scramble(game, 23, 35, 58, 18, 39);
      strip.say("Randomize!", kRandomizeMs);
      break;
    case 43:
      SwampFires(game, strip);
      break;
    case 73:
      RedTurnsBlue(game, strip);
      break;
    case 74:
      TownSecrets(game, strip);
      break;
    case 83:
      Scramble(game, 83, 51, 84, 24, 45);
      strip.say("Randomize!", kRandomizeMs);
      break;
    case 92:
      ShorterGap(game, strip);
      break;
    case 96:
      IslandAccess(game, strip);
      break;
    default:
      break;
  }
}

}  // namespace tolvarin
