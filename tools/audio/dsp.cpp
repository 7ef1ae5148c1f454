/*
 * Filters, time conversions and edge shaping for effects sampled at kEffectRate. The filters
 * remember earlier output, so each signal needs its own filter object, fed in sample order.
 * RemoveOffset has to run before FadeEdges and with equal lengths, because both take their weights
 * from FadeGain.
 */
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
  // Recomputed for each sample because the cutoff may move. A cutoff of 0 gives a = 0 and holds
  // the last output; a very high one brings a near 1 and lets the input through.
  const float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kEffectRate);
  y_ += a * (x - y_);
  return y_;
}

// Coefficients are divided by a0 once here, so Process needs no division. The x1 coefficient of
// this filter is zero, hence no b1_. A larger q narrows the band; q must not be 0.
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

// One gain for both channels keeps their balance. Silence returns early, as there is no peak to
// divide by.
void Normalise(std::vector<float>& left, std::vector<float>& right, float peak) {
  float largest = 0.0f;
  for (float s : left) largest = std::max(largest, std::fabs(s));
  for (float s : right) largest = std::max(largest, std::fabs(s));
  if (largest <= 0.0f) return;
  const float gain = peak / largest;
  for (float& s : left) s *= gain;
  for (float& s : right) s *= gain;
}

namespace {

// The raised-cosine gain FadeEdges gives sample i of n.
float FadeGain(int i, int n, int in, int out) {
  float gain = 1.0f;
  if (i < in) gain *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
  // Dividing by out - 1 makes the last sample reach exactly 0: with n = 100 and out = 5, sample 95
  // has remaining = 1 and sample 99 has 0.
  if (i >= n - out) {
    const float remaining = static_cast<float>(n - 1 - i) / static_cast<float>(out - 1);
    gain *= 0.5f - 0.5f * std::cos(kPi * remaining);
  }
  return gain;
}

struct FadeLengths {
  int in, out;
};

FadeLengths Lengths(int n, float fadeInSeconds, float fadeOutSeconds) {
  return {std::min(n, std::max(2, Samples(fadeInSeconds))),
          std::min(n, std::max(2, Samples(fadeOutSeconds)))};
}

}  // namespace

void RemoveOffset(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
  const int n = static_cast<int>(samples.size());
  if (n == 0) return;
  const FadeLengths f = Lengths(n, fadeInSeconds, fadeOutSeconds);
  // Solves for the offset that makes the faded sum zero: sum(gain * (s - offset)) = 0 gives
  // sum(gain * s) / sum(gain). A plain mean would leave a remainder after the fades.
  double weighted = 0, weights = 0;
  for (int i = 0; i < n; ++i) {
    const double gain = FadeGain(i, n, f.in, f.out);
    weighted += gain * samples[i];
    weights += gain;
  }
  if (weights <= 0) return;
  const auto offset = static_cast<float>(weighted / weights);
  for (float& s : samples) s -= offset;
}

void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
  const int n = static_cast<int>(samples.size());
  if (n == 0) return;
  const FadeLengths f = Lengths(n, fadeInSeconds, fadeOutSeconds);
  for (int i = 0; i < f.in; ++i) samples[i] *= FadeGain(i, n, f.in, f.out);
  // Starts past the fade-in so no sample is scaled twice; FadeGain already combines both fades
  // where they overlap. With n = 10 and both lengths 6, the first loop does 0 to 5 and this one 6
  // to 9.
  for (int i = std::max(f.in, n - f.out); i < n; ++i) samples[i] *= FadeGain(i, n, f.in, f.out);
  samples.front() = 0.0f;  // exact zero, whatever rounding did
  samples.back() = 0.0f;
}

}  // namespace tolvarin::audio
