#pragma once
// The window's boxes: GTK's over the game's window where GTK serves this
// desktop, SDL's own message boxes otherwise; faults go to standard error and
// the player's log.
#include <string>
#include <string_view>
#include <utility>

#include "fronts/sdl/sdl_event_pump.h"
#include "fronts/sdl/sdl_video.h"
#include "platform/dialogs.h"

namespace tolvarin {

class SdlDialogs : public Dialogs {
 public:
  // logFile: where faults are kept; empty for the log in the player's state folder.
  SdlDialogs(const SdlVideo& video, SdlEventPump& events, std::string logFile)
      : video_(video), events_(events), logFile_(std::move(logFile)) {}

  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void gameEnded(int reason, std::string_view message) override;
  // On standard error and in the log file.
  void reportProblem(std::string_view message) override;

 private:
  const SdlVideo& video_;  // its window owns the boxes while it is shown
  SdlEventPump& events_;
  std::string logFile_;
};

}  // namespace tolvarin
