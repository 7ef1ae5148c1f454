#include "audio/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/wav_file.h"

namespace tolvarin::audio {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float LowPass::Process(float x, float cutoffHz) {
  const float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kEffectRate);
  y_ += a * (x - y_);
  return y_;
}

BandPass::BandPass(float centreHz, float q) {
  const float w = 2.0f * kPi * centreHz / kEffectRate;
  const float alpha = std::sin(w) / (2.0f * q);
  const float a0 = 1.0f + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0f * std::cos(w) / a0;
  a2_ = (1.0f - alpha) / a0;
}

float BandPass::Process(float x) {
  const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float Seconds(int sample) {
  return static_cast<float>(sample) / kEffectRate;
}

int Samples(float seconds) {
  return static_cast<int>(std::lround(seconds * kEffectRate));
}

float Decay(float t, float tau) {
  return t < 0.0f ? 0.0f : std::exp(-t / tau);
}

void Normalise(std::vector<float>& left, std::vector<float>& right, float peak) {
  float largest = 0.0f;
  for (float s : left) largest = std::max(largest, std::fabs(s));
  for (float s : right) largest = std::max(largest, std::fabs(s));
  if (largest <= 0.0f) return;
  const float gain = peak / largest;
  for (float& s : left) s *= gain;
  for (float& s : right) s *= gain;
}

void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
  const int n = static_cast<int>(samples.size());
  if (n == 0) return;
  const int in = std::min(n, std::max(2, Samples(fadeInSeconds)));
  const int out = std::min(n, std::max(2, Samples(fadeOutSeconds)));
  for (int i = 0; i < in; ++i) {
    samples[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
  }
  for (int j = 0; j < out; ++j) {
    const float remaining = static_cast<float>(out - 1 - j) / static_cast<float>(out - 1);
    samples[n - out + j] *= 0.5f - 0.5f * std::cos(kPi * remaining);
  }
  samples.front() = 0.0f;  // exact zero, whatever rounding did
  samples.back() = 0.0f;
}

}  // namespace tolvarin::audio
