#include "route_session.h"

#include <climits>

#include "shell/main_loop.h"

namespace tolvarin::route {

Session::Session(uint32_t seed) : platform_(std::make_unique<HeadlessPlatform>()) {
  platform_->setSeed(seed);
  // The planner decides when the run ends, not the script.
  platform_->setTurnLimit(INT_MAX);
  game_ = std::make_unique<Game>(platform_->ports());
}

Session::Session(std::unique_ptr<HeadlessPlatform> platform, std::unique_ptr<Game> game, std::set<int> held,
                 std::vector<ScriptEvent> pending)
    : platform_(std::move(platform)),
      game_(std::move(game)),
      held_(std::move(held)),
      pending_(std::move(pending)) {
  // The copied game talks to its own copy of the platform.
  game_->attach(platform_->ports());
}

Session Session::copy() const {
  return Session(std::make_unique<HeadlessPlatform>(*platform_), std::make_unique<Game>(*game_), held_,
                 pending_);
}

void Session::adopt(Session&& other) {
  record_.insert(record_.end(), other.record_.begin(), other.record_.end());
  platform_ = std::move(other.platform_);
  game_ = std::move(other.game_);
  held_ = std::move(other.held_);
  pending_ = std::move(other.pending_);
}

bool Session::turn() {
  const int next = game_->Turn + 1;
  for (ScriptEvent& ev : pending_) ev.turn = next;
  // The input goes in through the script, exactly as the executable feeds it.
  platform_->setScript({pending_, {}});
  const bool polls = PlaysFrame(game_->State) && (game_->FrameCount + 1) % 5 == 2;
  record_.insert(record_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  RunTurn(*game_);
  return polls;
}

void Session::untilPoll() {
  // A poll comes every fifth frame; a banner or two may hold it up a little.
  for (int i = 0; i < 100; ++i) {
    if (!PlaysFrame(game_->State)) throw NoKeyPoll{};
    if (turn()) return;
  }
  throw NoKeyPoll{};
}

void Session::press(int code) {
  if (!held_.insert(code).second) return;
  pending_.push_back({0, ScriptVerb::Hold, code});
}

void Session::release(int code) {
  if (held_.erase(code) == 0) return;
  pending_.push_back({0, ScriptVerb::Release, code});
}

void Session::releaseAll() {
  const std::set<int> keys = held_;
  for (const int code : keys) release(code);
}

void Session::character(int code) {
  pending_.push_back({0, ScriptVerb::Char, code});
}

}  // namespace tolvarin::route
