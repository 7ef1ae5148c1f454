/*
 * Synthesises four sound effects sample by sample and returns each as WAV bytes. Every Make
 * function follows one path: Silence sizes two equal channels, a loop over time fills them from
 * noise, filters and sines, and Finish centres, scales, fades and encodes the result. Filters,
 * noise sources and phases carry state from one sample to the next, so the loops must visit
 * samples in order and feed a filter at most once per sample. Each noise source gets its own fixed
 * seed.
 */
#include "audio/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp.h"
#include "audio/noise.h"
#include "audio/wav_file.h"

namespace tolvarin::audio {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

StereoSignal Silence(float seconds) {
  const auto n = static_cast<std::size_t>(Samples(seconds));
  return {std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
}

// Works on s in place. The offset goes first because removing it moves the peaks that Normalise
// has to measure; the fades come after both so that nothing later disturbs the quiet edges.
std::vector<std::uint8_t> Finish(StereoSignal& s, float peak, float fadeIn, float fadeOut) {
  // Low rumble and uneven noise bursts leave the signal off centre.
  RemoveOffset(s.left, fadeIn, fadeOut);
  RemoveOffset(s.right, fadeIn, fadeOut);
  Normalise(s.left, s.right, peak);
  FadeEdges(s.left, fadeIn, fadeOut);
  FadeEdges(s.right, fadeIn, fadeOut);
  return EncodeWav(s);
}

// A metal latch: a bright noise tick and a short ring.
class Latch {
 public:
  Latch(float at, float level, float ringHz, std::uint64_t seed)
      : at_(at), level_(level), ringHz_(ringHz), noise_(seed), band_(3400.0f, 3.0f) {}

  // Noise is drawn only from at_ onward, so the burst starts at the seed's first value wherever
  // the latch is placed; before that the filter is fed zeros.
  float Sample(float t) {
    const float dt = t - at_;
    const float tick = band_.Process(dt >= 0.0f ? noise_.Signed() * Decay(dt, 0.004f) : 0.0f);
    if (dt < 0.0f) return tick;
    // The second partial lies at 1.51 times the first, not a whole multiple, which gives a
    // metallic sound: 2300 Hz pairs with 3473 Hz. It also dies sooner, 0.018 against 0.03.
    const float ring = 0.35f * std::sin(kTwoPi * ringHz_ * dt) * Decay(dt, 0.03f) +
                       0.2f * std::sin(kTwoPi * ringHz_ * 1.51f * dt) * Decay(dt, 0.018f);
    return level_ * (2.5f * tick + ring);
  }

 private:
  float at_, level_, ringHz_;
  Noise noise_;
  BandPass band_;
};

// A hinge under load: stick-slip pulses ringing the wood of the door.
class Creak {
 public:
  Creak(float from, float to, std::uint64_t seed)
      : from_(from),
        to_(to),
        noise_(seed),
        wood1_(520.0f, 6.0f),
        wood2_(1150.0f, 8.0f),
        wood3_(2350.0f, 10.0f) {}

  float Sample(float t) {
    // Outside its span the creak leaves its filters and phase untouched. The envelope is 0 at both
    // ends, so the cut makes no click. to_ must be greater than from_, as their difference is a
    // divisor.
    if (t < from_ || t > to_) return 0.0f;
    const float progress = (t - from_) / (to_ - from_);
    const float swing = std::sin(std::numbers::pi_v<float> * progress);
    // Stays between 43 and 152 pulses a second. With jitter up to 1.15 that is at most about 0.008
    // of a cycle per sample, so a single subtraction is enough to wrap the phase.
    const float rate = 55.0f + 85.0f * swing + 12.0f * std::sin(kTwoPi * 3.0f * (t - from_));
    phase_ += rate * jitter_ / kEffectRate;
    float pulse = 0.0f;
    if (phase_ >= 1.0f) {
      phase_ -= 1.0f;
      jitter_ = 0.85f + 0.3f * noise_.Unit();
      pulse = 8.0f * (0.7f + 0.3f * noise_.Unit());
    }
    const float scrape = 0.01f * scrapeFilter_.Process(noise_.Signed(), 1800.0f);
    // Rises over the first twelfth of the span and falls over the last sixth; for the 0.73 s creak
    // of MakeDoorOpen that is about 61 ms and 122 ms.
    const float envelope = std::min(1.0f, progress * 12.0f) * std::min(1.0f, (1.0f - progress) * 6.0f);
    const float body = wood1_.Process(pulse) + 0.7f * wood2_.Process(pulse) + 0.35f * wood3_.Process(pulse);
    return envelope * (body + scrape) * (0.6f + 0.4f * swing);
  }

 private:
  float from_, to_;
  float phase_ = 0.0f, jitter_ = 1.0f;
  Noise noise_;
  LowPass scrapeFilter_;
  BandPass wood1_, wood2_, wood3_;
};

}  // namespace

std::vector<std::uint8_t> MakeDoorOpen() {
  StereoSignal s = Silence(0.95f);
  Latch handle(0.02f, 0.8f, 2300.0f, 11), spring(0.10f, 0.45f, 2600.0f, 12);
  // Ends at 0.88 s, just before the 0.06 s closing fade begins at 0.89 s.
  Creak creak(0.15f, 0.88f, 13);
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    const float t = Seconds(static_cast<int>(i));
    const float v = 0.6f * (handle.Sample(t) + spring.Sample(t)) + creak.Sample(t);
    s.left[i] = v;
    s.right[i] = v;
  }
  return Finish(s, 0.85f, 0.004f, 0.06f);
}

std::vector<std::uint8_t> MakeDoorClose() {
  StereoSignal s = Silence(0.75f);
  constexpr float kHit = 0.14f;
  Noise air(21), burst(22);
  LowPass airFilter, burstFilter;
  BandPass panel(190.0f, 3.0f);
  Latch latch(kHit + 0.012f, 0.7f, 2600.0f, 23), rattle(kHit + 0.05f, 0.25f, 3100.0f, 24);
  float thudPhase = 0.0f;
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    const float t = Seconds(static_cast<int>(i));
    // The swish grows with the square of time, 0.25 at 0.07 s and 1 at the hit, then dies away
    // quickly.
    const float rising = t < kHit ? std::pow(t / kHit, 2.0f) : Decay(t - kHit, 0.01f);
    const float swish = 0.25f * rising * airFilter.Process(air.Signed(), 900.0f);
    float thud = 0.0f;
    if (t >= kHit) {
      const float dt = t - kHit;
      // The pitch drops from about 95 Hz towards 50 Hz. Adding up phase sample by sample keeps the
      // sine unbroken while its frequency changes.
      thudPhase += (50.0f + 45.0f * Decay(dt, 0.03f)) / kEffectRate;
      const float knock = burst.Signed() * Decay(dt, 0.02f);
      thud = std::sin(kTwoPi * thudPhase) * Decay(dt, 0.09f) + 1.5f * panel.Process(knock) +
             0.8f * burstFilter.Process(knock, 500.0f);
    }
    const float v = swish + thud + latch.Sample(t) + rattle.Sample(t);
    s.left[i] = v;
    s.right[i] = v;
  }
  return Finish(s, 0.85f, 0.004f, 0.06f);
}

std::vector<std::uint8_t> MakeExplosion() {
  StereoSignal s = Silence(1.4f);
  Noise left(31), right(32), deep(33);
  LowPass leftA, leftB, rightA, rightB, rumbleFilter;
  float brown = 0.0f, boomPhase = 0.0f;
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    const float t = Seconds(static_cast<int>(i));
    // The burst darkens as it spreads: its cutoff falls from bright to dull.
    const float cutoff = 180.0f + 3200.0f * Decay(t, 0.18f);
    const float swell = (1.0f - Decay(t, 0.004f)) * Decay(t, 0.32f);
    const float crack = 0.5f * Decay(t, 0.025f);
    // A leaky sum of noise, heavy in low frequencies. The leak bounds it: with noise in -1 to 1 it
    // cannot pass 0.05 / 0.005 = 10.
    brown = 0.995f * brown + 0.05f * deep.Signed();
    boomPhase += (40.0f + 15.0f * Decay(t, 0.2f)) / kEffectRate;
    const float rumble = 2.5f * rumbleFilter.Process(brown, 110.0f) * Decay(t, 0.55f) +
                         0.25f * std::sin(kTwoPi * boomPhase) * Decay(t, 0.45f);
    // Each channel has its own noise for width, while the rumble is shared and stays centred.
    const float l = left.Signed(), r = right.Signed();
    s.left[i] = crack * l + swell * leftB.Process(leftA.Process(l, cutoff), cutoff) * 2.0f + rumble;
    s.right[i] = crack * r + swell * rightB.Process(rightA.Process(r, cutoff), cutoff) * 2.0f + rumble;
  }
  return Finish(s, 0.95f, 0.003f, 0.2f);
}

std::vector<std::uint8_t> MakeWheeze() {
  StereoSignal s = Silence(1.1f);
  Noise left(41), right(42), pops(43);
  HighPass leftA, leftB, rightA, rightB;
  BandPass leftAir(5200.0f, 1.5f), rightAir(5200.0f, 1.5f), sizzle(3800.0f, 3.0f), puff(1200.0f, 1.2f);
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    const float t = Seconds(static_cast<int>(i));
    const float hiss = std::min(1.0f, t / 0.015f) * (0.7f * Decay(t, 0.2f) + 0.3f * Decay(t, 0.45f));
    // Sparse crackles of the dying embers, fewer as the steam clears.
    float pop = 0.0f;
    // A chance per sample: 0.004 * 22050 is about 88 crackles a second at the start. Size and sign
    // are drawn only when one fires.
    if (pops.Unit() < 0.004f * Decay(t, 0.35f))
      pop = (0.5f + 0.5f * pops.Unit()) * (pops.Unit() < 0.5f ? -1 : 1);
    const float crackle = 3.0f * sizzle.Process(pop);
    const float l = left.Signed(), r = right.Signed();
    const float pfft = 0.4f * puff.Process(l) * Decay(t, 0.06f);
    s.left[i] = hiss * (leftB.Process(leftA.Process(l, 2500.0f), 2500.0f) + 0.5f * leftAir.Process(l)) +
                crackle + pfft;
    s.right[i] = hiss * (rightB.Process(rightA.Process(r, 2500.0f), 2500.0f) + 0.5f * rightAir.Process(r)) +
                 crackle + pfft;
  }
  return Finish(s, 0.8f, 0.005f, 0.12f);
}

}  // namespace tolvarin::audio
