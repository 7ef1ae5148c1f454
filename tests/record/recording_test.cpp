// A session recorded around a front's input plays again headless to the same end,
// and a recording that is broken or cut short is refused with its file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/state_dump.h"
#include "fronts/headless/headless_platform.h"
#include "fronts/headless/script.h"
#include "fronts/record/recording_header.h"
#include "fronts/record/recording_input.h"
#include "game/game.h"
#include "platform/virtual_key.h"
#include "shell/game_loop.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "state/data_error.h"
#include "state/game_over.h"
#include "support/run_game.h"

namespace tolvarin {
namespace {

// The first test looks for this number written out in the header, so the two change together.
constexpr uint32_t kSeed = 20261222;

// A live run: the player's hands are the schedule, applied before each turn to a
// headless front with quick taps on (so presses shorter than a poll count, as in
// the window), and the recorder sits between that front and the game.
struct LiveSession {
  HeadlessPlatform platform;
  std::ostringstream file;
  // Built from the platform's input and the stream, so both must be declared above it: members are
  // built in this order and destroyed in reverse.
  RecordingInput recorder{platform.input(), file};
  // Empty at first, because the game can be built only once the recorder has been put into the
  // ports.
  std::optional<Game> game;

  LiveSession() {
    platform.setSeed(kSeed);
    // Leaves it to play() to decide how many turns run.
    platform.setTurnLimit(INT_MAX);
    platform.setLatchTaps(true);
    Ports ports = platform.ports();
    // Only the input is exchanged; the other ports remain the platform's own. This must come
    // before the game is built from them.
    ports.input = &recorder;
    game.emplace(ports);
    game->paths.dataDir = TOLVARIN_BUILD_DATA_DIR;
    // Written before the game starts, so the header stands ahead of any event the recorder adds.
    file << RecordingHeaderText({kSeed, "", true});
    StartGame(*game);
  }

  // Plays turns until `turns` have run or the game ends; false when it ended.
  template <typename Hands>
  bool play(int turns, Hands hands) {
    try {
      // Turn counts the turns already run, so the hands are given the number of the one about to
      // run: 1 on the first pass.
      while (game->Turn < turns) {
        hands(game->Turn + 1);
        RunTurn(*game);
      }
    } catch (const GameOver&) {
      // Both ways out finish the recorder, since finishing writes the closing lines that a replay
      // needs to reach the same turn.
      recorder.finish();
      return false;
    }
    recorder.finish();
    return true;
  }
};

// The recording, played the way `--headless --script` plays it.
nlohmann::json Replayed(const std::string& recording, int& turns) {
  // The text is read twice: here for the seed, below for the events. The seed has to be set before
  // the game starts, or the replay would draw other numbers.
  const RecordingHeader header = ReadRecordingHeader(recording, "session.txt");
  HeadlessPlatform platform;
  platform.setSeed(header.seed.value_or(0));
  platform.setScript(ParseScript(recording, "session.txt"));
  Game game(platform);
  game.paths.dataDir = TOLVARIN_BUILD_DATA_DIR;
  // The end of the script and the end of the game both count as a normal finish here. The caller
  // learns from `turns` how far the replay came.
  try {
    StartGame(game);
    RunMainLoop(game);
  } catch (const RunComplete&) {
  } catch (const GameOver&) {
  }
  turns = game.Turn;
  return DumpGameState(game);
}

void Press(HeadlessPlatform& platform, VirtualKey key, bool down) {
  platform.holdKey(KeyCode(key), down);
}

TEST(RecordedSession, PlaysAgainHeadlessToTheSameEnd) {
  LiveSession live;
  const bool ranOut = live.play(300, [&](int turn) {
    // Taps of one turn (the latch counts them), a long hold, and commands.
    if (turn % 12 == 0 && turn < 120) Press(live.platform, VirtualKey::Right, true);
    // Nine taps, pressed at turns 12, 24 and so on to 108 and let go one turn later. Both bounds
    // stop short of 120, so no tap is left held. The release at turn 1 comes before any press.
    if (turn % 12 == 1 && turn < 120) Press(live.platform, VirtualKey::Right, false);
    if (turn == 130) Press(live.platform, VirtualKey::Down, true);
    if (turn == 190) Press(live.platform, VirtualKey::Down, false);
    if (turn == 200) live.platform.queueEvent({WindowEventType::KeyPress, 'S'});
    if (turn == 230) live.platform.queueEvent({WindowEventType::KeyPress, '5'});
    if (turn == 240) live.platform.queueEvent({WindowEventType::Click, 0});
  });
  ASSERT_TRUE(ranOut);
  const std::string recording = live.file.str();
  // The recording must hold each kind of input; otherwise live run and replay could agree simply
  // because the input did nothing.
  EXPECT_NE(recording.find("# seed 20261222\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" hold Right\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" char S\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" char 5\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" click\n"), std::string::npos) << recording;

  const nlohmann::json end = DumpGameState(*live.game);
  // Two idle runs would also end alike, so the player must have left this place for the comparison
  // to mean anything.
  EXPECT_NE(end["Player"], nlohmann::json::array({10, 80})) << "the session walked";
  int turns = 0;
  const nlohmann::json replayed = Replayed(recording, turns);
  for (const auto& [name, value] : end.items()) EXPECT_EQ(replayed[name], value) << name << "\n" << recording;
  EXPECT_EQ(turns, 300);
}

TEST(RecordedSession, ACloseEndsTheRecordingWithTheTurnBefore) {
  LiveSession live;
  const bool ranOut = live.play(100, [&](int turn) {
    if (turn == 20) Press(live.platform, VirtualKey::Left, true);
    // Queued before turn 61 runs, so 60 is the last turn played to its end.
    if (turn == 61) live.platform.queueEvent({WindowEventType::Close, 0});
  });
  ASSERT_FALSE(ranOut) << "the close ended the game";
  const std::string recording = live.file.str();
  // Left is held at the end: the closing line may not let it go.
  EXPECT_NE(recording.find("# the session ended after turn 60\n60 release Up\n"), std::string::npos)
      << recording;
  int turns = 0;
  Replayed(recording, turns);
  // The closing line carries turn 60, and that is as far as the replay goes; the turn broken off
  // by the close is not played again.
  EXPECT_EQ(turns, 60);
}

// A front whose events the test hands in at any moment, as a window's arrive.
class ArrivingInput : public Input {
 public:
  std::deque<WindowEvent> arrivals;
  bool isKeyHeld(int) override { return false; }
  void keyPollBegins() override {}
  // Hands out the oldest arrival first and nothing when none waits. The tests push into the queue
  // in the middle of a turn, which the headless schedule above does not do.
  std::optional<WindowEvent> nextWindowEvent() override {
    if (arrivals.empty()) return std::nullopt;
    const WindowEvent ev = arrivals.front();
    arrivals.pop_front();
    return ev;
  }
  void turnBegins(int) override {}
  void turnEnds(int) override {}
  void setWindowEnabled(bool) override {}
};

// The O arrives in turn 1 after that turn has begun, is held back, and is handed over and written
// as an event of turn 2. In turn 3 the close overtakes the click that came before it.
TEST(RecordedSession, WhatArrivesInATurnWaitsForTheNextButACloseDoesNot) {
  ArrivingInput window;
  std::ostringstream file;
  RecordingInput recorder(window, file);
  recorder.turnBegins(1);
  window.arrivals.push_back({WindowEventType::KeyPress, 'O'});
  EXPECT_FALSE(recorder.nextWindowEvent()) << "a script's command joins the queue only as its turn begins";
  recorder.turnEnds(1);
  recorder.turnBegins(2);
  ASSERT_TRUE(recorder.nextWindowEvent());
  recorder.turnEnds(2);
  recorder.turnBegins(3);
  window.arrivals.push_back({WindowEventType::Click, 0});
  window.arrivals.push_back({WindowEventType::Close, 0});
  const std::optional<WindowEvent> close = recorder.nextWindowEvent();
  ASSERT_TRUE(close);
  EXPECT_EQ(close->type, WindowEventType::Close) << "the player can always quit";
  // Turn 3 has begun but not ended, so the file closes with turn 2 and the waiting click is not
  // written. With no key held the closing line releases Left; in the test above, where Left is
  // held, it releases Up.
  recorder.finish();
  EXPECT_EQ(file.str(), "2 char O\n# the session ended after turn 2\n2 release Left\n");
}

TEST(RecordingHeader, ReadsWhatTheRecorderWrites) {
  // An event line follows the header, so the reader also has to cope with what comes after its own
  // lines.
  const RecordingHeader header =
      ReadRecordingHeader(RecordingHeaderText({7, "*hero", false}) + "1 hold Left\n", "r.txt");
  EXPECT_EQ(header.seed, 7u);
  EXPECT_EQ(header.saveName, "*hero");
  EXPECT_EQ(header.musicOff, false);
  // An ordinary script's comments are no header.
  EXPECT_FALSE(ReadRecordingHeader("# seed the garden\n1 hold Left", "s.txt").seed);
}

TEST(RecordingHeader, RefusesBrokenAndCutRecordingsByLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"# tolvarin recording\n# seed twelve\n1 hold Left\n", 2},
      {"# tolvarin recording\n# music loud\n", 2},
      {"# tolvarin recording\n# seed 5\n3 hold Left\n4 hold Ri", 4},
  };
  for (const Case& c : cases) {
    try {
      ReadRecordingHeader(c.text, "r.txt");
      // Reached only when the reader accepts the text, so a missing exception fails the test too.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const DataError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
    }
  }
}

TEST(RecordingHeader, TheGameNamesTheFileAndLineOfABadRecording) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tolvarin_bad_recording_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* text;
    const char* where;
  };
  // The first two are refused for a cut end and a bad seed; the third has a sound header and fails
  // at an event line.
  const Case cases[] = {
      {"# tolvarin recording\n# seed 5\n3 hold Left\n4 hold Ri", "bad.txt:4: the recording breaks off"},
      {"# tolvarin recording\n# seed -5\n", "bad.txt:2: the seed"},
      {"# tolvarin recording\n# seed 5\n3 hop Left\n", "bad.txt:3: unknown event \"hop\""},
  };
  for (const Case& c : cases) {
    const std::string file = (dir / "bad.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it. Opening it again empties it for the next case.
    std::ofstream(file, std::ios::binary) << c.text;
    const testing::RunResult r =
        testing::RunGame("--headless --data " + std::string(TOLVARIN_BUILD_DATA_DIR) + " --script " + file);
    EXPECT_EQ(r.status, 2) << r.output;
    // Only the end of the path is compared, as the directory differs from run to run.
    EXPECT_NE(r.output.find(c.where), std::string::npos) << r.output;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tolvarin
