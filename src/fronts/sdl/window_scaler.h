#pragma once
// Where the finished frame goes in a window of any size: scaled by the largest
// whole factor that fits, centred, the rest left black.
namespace tolvarin {

struct FrameRect {
  int factor = 0;  // 0: the window is smaller than the frame, which is shrunk to fit
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

FrameRect FitFrame(int outputW, int outputH, int frameW = 640, int frameH = 480);

}  // namespace tolvarin
