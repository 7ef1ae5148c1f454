#pragma once
// The platform for tests and scripted runs: no window, no sound device, no dialog.
// It feeds scripted input, records what was played, shown and drawn, and sleeps on
// a virtual clock.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fronts/headless/script.h"
#include "platform/platform.h"

namespace tolvarin {

// Thrown when a headless run has done the turns it was asked for.
struct RunComplete {};

struct SoundRecord {
  std::string file;
  int slot = 0;
  int volume = 0;
  int frequency = 0;
  int pan = 0;
};

struct MusicRecord {
  std::string piece;  // file name of the loaded piece
  bool playing = false;
  int repeats = 0;
  int volume = 0;  // hundredths of a decibel
};

struct EndRecord {
  int reason = 0;
  std::string message;
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform() = default;

  // Configuration of the run.
  void setSeed(uint32_t seed) { seed_ = seed; }
  void setTurnLimit(std::optional<int> turns) { turnLimit_ = turns; }
  void setScript(std::vector<ScriptEvent> events);
  // Writes the game state to a file; called for the script's dump lines.
  void setDumpWriter(std::function<void(const std::string&)> writer) { dumpWriter_ = std::move(writer); }
  // Saves a presented frame as a picture; called for the script's shot lines.
  void setShotWriter(std::function<void(const std::string&, const Surface&)> writer) {
    shotWriter_ = std::move(writer);
  }
  // Queue input directly (tests).
  void holdKey(int code, bool held);
  void queueEvent(WindowEvent ev) { events_.push_back(ev); }
  // Answer the next message boxes with these results (tests); default Yes/Ok.
  void queueMessageAnswer(MessageResult r) { answers_.push_back(r); }
  void queueInputAnswer(std::string s) { inputs_.push_back(std::move(s)); }

  // What the run did.
  const MusicRecord& music() const { return music_; }
  const std::vector<SoundRecord>& sounds() const { return sounds_; }
  long long sleptMs() const { return sleptMs_; }
  int beeps() const { return beeps_; }
  const std::optional<EndRecord>& ended() const { return ended_; }
  const Surface& lastFrame() const { return lastFrame_; }
  int framesPresented() const { return framesPresented_; }
  struct Box {
    std::string text, title;
    MessageButtons buttons;
    MessageIcon icon;
  };
  const std::vector<Box>& messageBoxes() const { return boxes_; }

  // Platform.
  bool isKeyHeld(int keyCode) override { return held_.count(keyCode) != 0; }
  std::optional<WindowEvent> nextWindowEvent() override;
  void turnBegins(int turn) override;
  void turnEnds(int turn) override;
  void paceFrame() override {}
  void paceTurn() override {}
  void sleepMs(int ms) override { sleptMs_ += ms > 0 ? ms : 0; }
  uint32_t clockSeed() override { return seed_; }
  void beep() override { ++beeps_; }
  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override;
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  void gameEnded(int reason, std::string_view message) override {
    ended_ = EndRecord{reason, std::string(message)};
  }
  // On standard error, and kept for tests.
  void reportProblem(std::string_view message) override;
  const std::vector<std::string>& problems() const { return problems_; }
  bool openDisplay() override { return true; }
  void closeDisplay() override {}
  bool exclusiveModeActive() override { return true; }
  bool gammaSupported() override { return true; }
  void present(const Surface& frame, const GammaRamp& ramp) override;
  bool wantsPixels() override { return wantsPixels_; }
  bool loadBitmap(const std::string& path, Surface& out) override;
  void drawText(Surface& target, int x, int y, std::string_view latin1, uint32_t rgb) override;
  void setWindowEnabled(bool) override {}
  void musicLoad(const std::string& path) override;
  void musicSetRepeats(int repeats) override { music_.repeats = repeats; }
  void musicPlay() override { music_.playing = true; }
  void musicStop() override { music_.playing = false; }
  void musicClose() override { music_.playing = false; }
  void musicSetVolume(int centibels) override { music_.volume = centibels; }
  void soundInit() override {}
  void soundLoad(const std::string& path, int slot) override;
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override;

  // Always draw pixels, also without shots (tests that compare frames).
  void setWantsPixels(bool wants) { wantsPixels_ = wants; }

 private:
  uint32_t seed_ = 0;
  std::optional<int> turnLimit_;
  std::vector<ScriptEvent> script_;
  std::size_t nextScript_ = 0;
  std::function<void(const std::string&)> dumpWriter_;
  std::function<void(const std::string&, const Surface&)> shotWriter_;
  std::set<int> held_;
  std::deque<WindowEvent> events_;
  std::deque<MessageResult> answers_;
  std::deque<std::string> inputs_;
  MusicRecord music_;
  std::string slotFiles_[3];
  std::vector<SoundRecord> sounds_;
  long long sleptMs_ = 0;
  int beeps_ = 0;
  std::optional<EndRecord> ended_;
  Surface lastFrame_;
  int framesPresented_ = 0;
  bool wantsPixels_ = false;
  std::vector<Box> boxes_;
  std::vector<std::string> problems_;
};

}  // namespace tolvarin
