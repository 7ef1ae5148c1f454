#pragma once
// The front for tests and scripted runs: no window, no sound device, no dialog.
// Its five sides feed scripted input, record what was played, shown and drawn,
// and wait on a virtual clock; this bundle holds them and answers for all.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fronts/headless/headless_audio.h"
#include "fronts/headless/headless_clock.h"
#include "fronts/headless/headless_dialogs.h"
#include "fronts/headless/headless_input.h"
#include "fronts/headless/headless_video.h"
#include "fronts/headless/script.h"
#include "platform/ports.h"

namespace tolvarin {

class HeadlessPlatform {
 public:
  HeadlessPlatform() = default;
  // A copy goes on from the same point with sides of its own.
  HeadlessPlatform(const HeadlessPlatform& other);
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Ports ports() { return {&video_, &audio_, &input_, &dialogs_, &clock_}; }
  operator Ports() { return ports(); }

  // Configuration of the run.
  void setSeed(uint32_t seed) { clock_.setSeed(seed); }
  void setTurnLimit(std::optional<int> turns) { input_.setTurnLimit(turns); }
  // A script with shots needs pixels drawn.
  void setScript(Script script);
  // Writes the game state to a file; called for the script's dump lines.
  void setDumpWriter(std::function<void(const std::string&)> writer) {
    input_.setDumpWriter(std::move(writer));
  }
  // Saves a presented frame as a picture; called for the script's shot lines.
  void setShotWriter(std::function<void(const std::string&, const Surface&)> writer) {
    input_.setShotWriter(std::move(writer));
  }
  // Always draw pixels, also without shots (tests that compare frames).
  void setWantsPixels(bool wants) { video_.setWantsPixels(wants); }

  // Input directly (tests).
  void holdKey(int code, bool held) { input_.holdKey(code, held); }
  void setLatchTaps(bool on) { input_.setLatchTaps(on); }
  void queueEvent(WindowEvent ev) { input_.queueEvent(ev); }
  // Answer the next message boxes with these results (tests); default Yes/Ok.
  void queueMessageAnswer(MessageResult r) { dialogs_.queueMessageAnswer(r); }
  void queueInputAnswer(std::string s) { dialogs_.queueInputAnswer(std::move(s)); }

  // What the run did.
  const MusicRecord& music() const { return audio_.music(); }
  const std::vector<SoundRecord>& sounds() const { return audio_.sounds(); }
  long long sleptMs() const { return clock_.sleptMs(); }
  int beeps() const { return audio_.beeps(); }
  const std::optional<EndRecord>& ended() const { return dialogs_.ended(); }
  const Surface& lastFrame() const { return video_.lastFrame(); }
  int framesPresented() const { return video_.framesPresented(); }
  using Box = HeadlessDialogs::Box;
  const std::vector<Box>& messageBoxes() const { return dialogs_.messageBoxes(); }
  const std::vector<std::string>& problems() const { return dialogs_.problems(); }

  HeadlessVideo& video() { return video_; }
  HeadlessAudio& audio() { return audio_; }
  HeadlessInput& input() { return input_; }
  HeadlessDialogs& dialogs() { return dialogs_; }
  HeadlessClock& clock() { return clock_; }

 private:
  HeadlessVideo video_;
  HeadlessAudio audio_;
  HeadlessInput input_{video_};
  HeadlessDialogs dialogs_;
  HeadlessClock clock_;
};

}  // namespace tolvarin
