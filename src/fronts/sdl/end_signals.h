#pragma once
// SIGTERM, SIGINT and SIGHUP in the window: the run ends at once, as a quit ends it
// but without the final box, and the program exits with 128 + the signal. A desktop
// that logs out sends one of these and waits for no one to answer a box.
namespace tolvarin {

// Thrown out of the window's event pump and its boxes once a signal has come.
struct EndSignal {
  int number = 0;
};

// Takes the three signals from SDL (which would turn two of them into a window
// close); call before SDL starts its video.
void CatchEndSignals();

// The signal that came, or 0.
int EndSignalCaught();

// Throws EndSignal when one has come.
void ThrowIfEndSignal();

// "SIGTERM" and the like.
const char* EndSignalName(int number);

}  // namespace tolvarin
