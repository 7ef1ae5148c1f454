#pragma once
// The front that players see: SDL's video opened for a game window, and the five
// sides that serve the game through it, wired to one another where they share
// (the input side takes every event and hands the window's to the video side;
// the boxes are owned by the window).
#include <memory>
#include <string>

#include "fronts/sdl/sdl_audio.h"
#include "fronts/sdl/sdl_clock.h"
#include "fronts/sdl/sdl_dialogs.h"
#include "fronts/sdl/sdl_input.h"
#include "fronts/sdl/sdl_options.h"
#include "fronts/sdl/sdl_video.h"
#include "platform/ports.h"

namespace tolvarin {

class SdlFront {
 public:
  // Opens SDL's video and a hidden game window; null with the reason when the
  // display cannot be used.
  static std::unique_ptr<SdlFront> Open(const SdlOptions& options, std::string& error);
  SdlFront(const SdlFront&) = delete;
  SdlFront& operator=(const SdlFront&) = delete;

  Ports ports() { return {&video_, &audio_, &input_, &dialogs_, &clock_}; }

  SdlVideo& video() { return video_; }
  SdlAudio& audio() { return audio_; }
  SdlInput& input() { return input_; }
  SdlDialogs& dialogs() { return dialogs_; }
  SdlClock& clock() { return clock_; }
  const SdlVideo& video() const { return video_; }
  const SdlAudio& audio() const { return audio_; }

 private:
  // SDL's video for as long as the window lives: quit after every side is gone.
  struct VideoSubsystem {
    bool started = false;
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem();
  };

  explicit SdlFront(const SdlOptions& options);
  bool open(std::string& error);

  VideoSubsystem subsystem_;
  SdlVideo video_;
  SdlInput input_;
  SdlAudio audio_;
  SdlDialogs dialogs_;
  SdlClock clock_;
};

}  // namespace tolvarin
