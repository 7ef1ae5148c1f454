#pragma once
// How the window front runs: what the command line and the player's settings say.
#include <cstdint>
#include <optional>
#include <string>

namespace tolvarin {

struct SdlOptions {
  bool windowed = false;
  std::optional<uint32_t> seed;  // instead of the clock
  std::optional<int> turns;      // stop after this many turns (tests run the real front for a while)
  int windowWidth = 0;           // the window's size; 0: twice the frame, or what fits the desktop
  int windowHeight = 0;
  bool pauseOnFocusLoss = false;   // also in a window (full screen always pauses)
  std::string screenshotDir = {};  // empty: the pictures folder
  std::string logFile = {};        // empty: the log in the player's state folder
};

}  // namespace tolvarin
