#pragma once
// Small signal-processing pieces for the sound effects.
#include <vector>

namespace tolvarin::audio {

// One-pole low-pass; the cutoff may change from sample to sample.
class LowPass {
 public:
  float Process(float x, float cutoffHz);

 private:
  float y_ = 0.0f;
};

// One-pole high-pass: what the low-pass takes away.
class HighPass {
 public:
  float Process(float x, float cutoffHz) { return x - low_.Process(x, cutoffHz); }

 private:
  LowPass low_;
};

// A resonant band-pass (constant peak gain), for wood and metal resonances.
class BandPass {
 public:
  BandPass(float centreHz, float q);
  float Process(float x);

 private:
  float b0_, b2_, a1_, a2_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

float Seconds(int sample);
int Samples(float seconds);
// exp(-t / tau) for t >= 0, 0 before.
float Decay(float t, float tau);

// Scales the signal so its largest magnitude is peak.
void Normalise(std::vector<float>& left, std::vector<float>& right, float peak);
// Takes away the constant offset that would be left once FadeEdges with the same
// lengths has run: the speaker cone then rests where it started.
void RemoveOffset(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds);
// Raised-cosine fades: from exact zero at the first sample, to exact zero at the last.
void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds);

}  // namespace tolvarin::audio
