/*
 * Provides the sample-level groundwork: oscillators and noise fill buffers, envelopes and filters
 * reshape them in place, and mixing adds them together. Times are given in seconds and turned into
 * sample counts by SampleCount, so buffers and offsets round alike. Filter state lives only within
 * one call, which is why continuous filtering over a loop needs FilterLoop. Nothing here clips, so
 * sums may pass 1 until NormalisePeak scales them.
 */
#include "tools/soundsynth/synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {
namespace {

// floor rounds towards minus infinity, so negative phases wrap properly too: -0.25 becomes 0.75.
double Fraction(double value) {
  return value - std::floor(value);
}

// Phase counts cycles, not radians. The sine starts at 0, while the triangle starts at -1 and
// peaks at half a cycle.
float WaveAt(Wave wave, double phase) {
  const double t = Fraction(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * kPi * t));
    case Wave::Triangle:
      return static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
    case Wave::Square:
      return t < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * t - 1);
  }
  return 0;
}

// A second-order filter holding its coefficients and the last two inputs and outputs. The defaults
// pass the signal unchanged.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  float Process(float input) {
    const double y = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must move first, or x1 and y1 would be overwritten before being saved.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
  }
  // Dividing by a0 lets Process omit that term. The history is left alone, so a filter can be
  // retuned in mid-signal without restarting.
  void Set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
  }
};

enum class FilterKind { Low, High, Band };

void Design(Biquad& filter, FilterKind kind, double hz, double q) {
  // The clamp keeps the frequency between 10 and 19845 Hz, below half the sample rate, where
  // sin(w) would reach zero and the design break down.
  const double w = 2 * kPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  switch (kind) {
    case FilterKind::Low:
      filter.Set((1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
      break;
    case FilterKind::High:
      filter.Set((1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
      break;
    case FilterKind::Band:
      // These coefficients give a gain of 1 at the centre whatever q is, so a narrower band is
      // quieter on noise but not at its centre.
      filter.Set(alpha, 0, -alpha, 1 + alpha, -2 * cosw, 1 - alpha);
      break;
  }
}

void Run(Samples& samples, FilterKind kind, double hz, double q) {
  Biquad filter;
  Design(filter, kind, hz, q);
  for (float& sample : samples)
    sample = filter.Process(sample);
}

}  // namespace

// Rounds to the nearest sample, so 0.05 s gives 2205. Negative times become 0 before the cast,
// which could not represent them.
std::size_t SampleCount(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double Seconds(std::size_t samples) {
  return static_cast<double>(samples) / kSampleRate;
}

double NoteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The cast to unsigned char makes bytes above 127 hash alike whether char is signed or not, so a
// name gives the same seed across platforms.
Random Random::ForName(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return Random(hash);
}

// A xorshift step. Zero would map to itself for ever, which is why the constructor replaces a zero
// seed.
std::uint64_t Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return state_;
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result can
// be 0 but never 1.
double Random::Uniform() {
  return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

double Random::Symmetric() {
  return Uniform() * 2 - 1;
}

Samples ToneWith(Wave wave, double seconds, const std::function<double(double)>& hzAt) {
  Samples samples(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = WaveAt(wave, phase);
    // Adding up phase, rather than multiplying frequency by time, keeps the wave continuous when
    // the frequency changes.
    phase += hzAt(Seconds(i)) / kSampleRate;
  }
  return samples;
}

// Both frequencies must be above zero for the ratio to work. From 880 to 1320 Hz over 0.09 s, 3969
// samples each multiply hz by about 1.000102; endHz itself would fall one sample past the end.
Samples Tone(Wave wave, double seconds, double startHz, double endHz) {
  Samples samples(SampleCount(seconds));
  // An exponential glide is a constant ratio per sample.
  const double step_ratio =
      samples.empty() ? 1.0 : std::pow(endHz / startHz, 1.0 / static_cast<double>(samples.size()));
  double hz = startHz;
  double phase = 0;
  for (float& sample : samples) {
    sample = WaveAt(wave, phase);
    phase += hz / kSampleRate;
    if (phase >= 1) phase -= std::floor(phase);
    hz *= step_ratio;
  }
  return samples;
}

Samples WhiteNoise(double seconds, Random& random) {
  Samples samples(SampleCount(seconds));
  for (float& sample : samples)
    sample = static_cast<float>(random.Symmetric());
  return samples;
}

void AddDampedSine(Samples& target, std::size_t at, double hz, double gain, double decaySeconds,
                   double attackSeconds) {
  // Partials at or above 22050 Hz would fold back as false lower tones, so they are dropped.
  // Instruments can thus ask for high multiples of any note.
  if (hz <= 0 || hz >= kSampleRate / 2.0) return;
  const double step = 2 * kPi * hz / kSampleRate;
  const double cos_step = std::cos(step);
  const double sin_step = std::sin(step);
  const double fall = std::exp(-1.0 / (decaySeconds * kSampleRate));
  // At least one sample of attack avoids a division by zero.
  const double attack = std::max(1.0, attackSeconds * kSampleRate);
  // (x, y) is a point on the unit circle, turned by one step per sample. Its y is the sine, so the
  // sound starts from zero.
  double x = 1, y = 0, level = gain;
  for (std::size_t i = at; i < target.size(); ++i) {
    const double n = static_cast<double>(i - at);
    const double rise = n < attack ? n / attack : 1.0;
    target[i] += static_cast<float>(y * level * rise);
    const double next_x = x * cos_step - y * sin_step;
    y = x * sin_step + y * cos_step;
    x = next_x;
    level *= fall;
    // At a hundred-thousandth of the gain, about 11.5 decay times in, the rest is inaudible and
    // not worth computing.
    if (level < gain * 1e-5) break;
  }
}

void ApplyAdsr(Samples& samples, const Adsr& envelope) {
  const double length = Seconds(samples.size());
  const double release_start = std::max(0.0, length - envelope.release);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = Seconds(i);
    double gain;
    // With a zero attack or decay its branch is never entered, so neither division can be by zero.
    if (t < envelope.attack) {
      gain = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
      gain = 1 - (1 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    } else {
      gain = envelope.sustain;
    }
    // The release multiplies the current stage's gain instead of replacing it, so it may overlap
    // attack or decay without a jump.
    if (t > release_start && envelope.release > 0) {
      gain *= std::max(0.0, 1 - (t - release_start) / envelope.release);
    }
    samples[i] *= static_cast<float>(gain);
  }
}

void ApplyDecay(Samples& samples, double attackSeconds, double decaySeconds) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = Seconds(i);
    const double gain =
        t < attackSeconds ? t / attackSeconds : std::exp(-(t - attackSeconds) / decaySeconds);
    samples[i] *= static_cast<float>(gain);
  }
}

void ApplyShape(Samples& samples, const std::function<double(double)>& gainAt) {
  if (samples.empty()) return;
  // Dividing by the size, not size - 1, means the position approaches 1 but never reaches it.
  const double last = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(gainAt(static_cast<double>(i) / last));
  }
}

void LowPass(Samples& samples, double cutoffHz, double q) {
  Run(samples, FilterKind::Low, cutoffHz, q);
}

void HighPass(Samples& samples, double cutoffHz, double q) {
  Run(samples, FilterKind::High, cutoffHz, q);
}

void BandPass(Samples& samples, double centreHz, double q) {
  Run(samples, FilterKind::Band, centreHz, q);
}

void SweptBandPass(Samples& samples, double fromHz, double toHz, double q) {
  Biquad filter;
  const double ratio = toHz / fromHz;
  const double count = static_cast<double>(std::max<std::size_t>(samples.size(), 1));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Retuning every 32 samples, about 0.7 ms, spares a design per sample. The centre moves by
    // equal ratios: halfway from 350 to 2600 Hz it is near 954 Hz.
    if (i % 32 == 0) {
      Design(filter, FilterKind::Band, fromHz * std::pow(ratio, static_cast<double>(i) / count), q);
    }
    samples[i] = filter.Process(samples[i]);
  }
}

// The second copy is filtered with the state left by the first, and only it is kept. The filter
// must not change the length, or the copy back would not fit.
void FilterLoop(Samples& loop, const std::function<void(Samples&)>& filter) {
  Samples twice = Concat(loop, loop);
  filter(twice);
  std::copy(twice.begin() + static_cast<std::ptrdiff_t>(loop.size()), twice.end(), loop.begin());
}

// The target never grows: whatever runs past its end is dropped, and an offset beyond the end adds
// nothing.
void MixInto(Samples& target, const Samples& source, std::size_t at, double gain) {
  for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i) {
    target[at + i] += static_cast<float>(source[i] * gain);
  }
}

// With a target of 100 samples, 20 samples placed at 90 fill 90 to 99 and then 0 to 9. Longer
// sources may go round several times; the empty check prevents a modulo by zero.
void MixWrapped(Samples& target, const Samples& source, std::size_t at, double gain) {
  if (target.empty()) return;
  for (std::size_t i = 0; i < source.size(); ++i) {
    target[(at + i) % target.size()] += static_cast<float>(source[i] * gain);
  }
}

Samples Concat(const Samples& first, const Samples& second) {
  Samples joined = first;
  joined.insert(joined.end(), second.begin(), second.end());
  return joined;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples)
    peak = std::max(peak, std::abs(sample));
  return peak;
}

void NormalisePeak(Samples& samples, double peakDb) {
  const float peak = Peak(samples);
  // Silence has no peak to scale and would cause a division by zero. Otherwise -6 dB, for example,
  // gives a peak of about 0.501.
  if (peak <= 0) return;
  const double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& sample : samples)
    sample = static_cast<float>(sample * gain);
}

void FadeEdges(Samples& samples, double seconds) {
  // Capping the fade at half the length keeps the two ends from overlapping on short sounds. The
  // outermost samples get a gain of 0.
  const std::size_t fade = std::min(SampleCount(seconds), samples.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

void TaperEnd(Samples& samples, double seconds) {
  const std::size_t taper = std::min(SampleCount(seconds), samples.size());
  const std::size_t start = samples.size() - taper;
  for (std::size_t i = 0; i < taper; ++i) {
    // Counting from i + 1 makes t exactly 1 on the last sample, where the gain reaches 0.
    const double t = static_cast<double>(i + 1) / static_cast<double>(taper);
    samples[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * t));
  }
}

}  // namespace soundsynth
