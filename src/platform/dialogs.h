#pragma once
// Modal boxes, the end of the game, and faults the player should be able to look up.
#include <string>
#include <string_view>

namespace tolvarin {

enum class MessageIcon { None, Information, Question, Exclamation, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                                   MessageIcon icon) = 0;
  // A single-line input box; cancelling gives an empty answer.
  virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
  // The game is over: the final message has been shown and the run ends.
  virtual void gameEnded(int reason, std::string_view message) = 0;
  // A fault the player should be able to look up later (a save that failed, and
  // why): written where the player's front keeps such things.
  virtual void reportProblem(std::string_view message) = 0;
};

}  // namespace tolvarin
