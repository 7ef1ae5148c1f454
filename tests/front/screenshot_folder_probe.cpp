// Prints the screenshot folder as a new process sees it: GLib reads the
// desktop's folders once per process, so every home needs a process of its own.
#include <cstdio>

#include "fronts/sdl/screenshot.h"

int main() {
  std::puts(tolvarin::ScreenshotFolder().c_str());
  return 0;
}
