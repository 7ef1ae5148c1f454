/*
 * Relays platform calls to whichever HeadlessPlatform was last given to setTarget. Each override
 * fetches that platform through target(), passes its arguments on and returns any result
 * unchanged, so the target pointer is the only state. Whoever switches between games has to call
 * setTarget before the next game runs, or its calls reach the previous game's platform.
 */
#pragma once
// A Game holds its Platform by reference for life, so copies of a game share it.
// The route planner tries moves on copies of the game, each with a headless
// platform of its own: every game talks to this one forwarder, which passes each
// call on to the platform of the game that is running now.
#include <cassert>

#include "fronts/headless/headless_platform.h"

namespace tolvarin::route {

class ForwardingPlatform : public Platform {
 public:
  // Stores the pointer without taking ownership, so the platform must stay alive for as long as it
  // is the target. Null is accepted here and matters only at the next call to target().
  void setTarget(HeadlessPlatform* target) { target_ = target; }
  // The overrides all go through here, so a call made before the first setTarget stops at this
  // assert and not inside some platform method. The assert is compiled out under NDEBUG, so
  // setting a target first is the caller's duty in every build.
  HeadlessPlatform& target() {
    assert(target_ != nullptr);
    return *target_;
  }

  // A virtual method added to Platform needs its own line here to reach the running game. The
  // override keyword makes the compiler reject a line whose signature no longer matches the base.
  bool isKeyHeld(int keyCode) override { return target().isKeyHeld(keyCode); }
  std::optional<WindowEvent> nextWindowEvent() override { return target().nextWindowEvent(); }
  void turnBegins(int turn) override { target().turnBegins(turn); }
  void turnEnds(int turn) override { target().turnEnds(turn); }
  void paceFrame() override { target().paceFrame(); }
  void paceTurn() override { target().paceTurn(); }
  void sleepMs(int ms) override { target().sleepMs(ms); }
  uint32_t clockSeed() override { return target().clockSeed(); }
  void reportProblem(std::string_view message) override { target().reportProblem(message); }
  void beep() override { target().beep(); }
  MessageResult messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                           MessageIcon icon) override {
    return target().messageBox(text, title, buttons, icon);
  }
  std::string inputBox(std::string_view prompt, std::string_view title) override {
    return target().inputBox(prompt, title);
  }
  void gameEnded(int reason, std::string_view message) override { target().gameEnded(reason, message); }
  bool openDisplay() override { return target().openDisplay(); }
  void closeDisplay() override { target().closeDisplay(); }
  bool exclusiveModeActive() override { return target().exclusiveModeActive(); }
  bool gammaSupported() override { return target().gammaSupported(); }
  void present(const Surface& frame, const GammaRamp& ramp) override { target().present(frame, ramp); }
  bool wantsPixels() override { return target().wantsPixels(); }
  bool loadBitmap(const std::string& path, Surface& out) override { return target().loadBitmap(path, out); }
  void drawText(Surface& surface, int x, int y, std::string_view latin1, uint32_t rgb) override {
    target().drawText(surface, x, y, latin1, rgb);
  }
  void setWindowEnabled(bool enabled) override { target().setWindowEnabled(enabled); }
  void musicLoad(const std::string& path) override { target().musicLoad(path); }
  void musicSetRepeats(int repeats) override { target().musicSetRepeats(repeats); }
  void musicPlay() override { target().musicPlay(); }
  void musicStop() override { target().musicStop(); }
  void musicClose() override { target().musicClose(); }
  void musicSetVolume(int centibels) override { target().musicSetVolume(centibels); }
  void soundInit() override { target().soundInit(); }
  void soundLoad(const std::string& path, int slot) override { target().soundLoad(path, slot); }
  void soundPlay(int slot, int flags, int volume, int frequency, int pan) override {
    target().soundPlay(slot, flags, volume, frequency, pan);
  }

 private:
  HeadlessPlatform* target_ = nullptr;
};

}  // namespace tolvarin::route
