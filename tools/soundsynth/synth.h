#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace soundsynth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Mono samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double Seconds(std::size_t samples);
// Equal temperament, A4 (69) = 440 Hz.
double NoteHz(double midi);

// A small reproducible noise source: every clip seeds its own, so a build writes the same
// bytes every time.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}
  static Random ForName(std::string_view name);
  std::uint64_t Next();
  double Uniform();    // 0..1
  double Symmetric();  // -1..1

 private:
  std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// A tone whose frequency glides exponentially from startHz to endHz over its length.
Samples Tone(Wave wave, double seconds, double startHz, double endHz);
// A tone at a frequency given per sample position (seconds from its start).
Samples ToneWith(Wave wave, double seconds, const std::function<double(double)>& hzAt);
Samples WhiteNoise(double seconds, Random& random);

// A sine that dies away exponentially: one mode of a struck object. Computed by rotation, so
// long renders stay cheap.
void AddDampedSine(Samples& target, std::size_t at, double hz, double gain, double decaySeconds,
                   double attackSeconds = 0.001);

// Envelopes, applied in place.
struct Adsr {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.1;  // at the end of the samples
};
void ApplyAdsr(Samples& samples, const Adsr& envelope);
// Rises linearly over attack, then falls as exp(-t / decay).
void ApplyDecay(Samples& samples, double attackSeconds, double decaySeconds);
// Multiplies by a shape given per position in 0..1 of the length.
void ApplyShape(Samples& samples, const std::function<double(double)>& gainAt);

// Filters, in place. The biquads are the usual audio-cookbook ones.
void LowPass(Samples& samples, double cutoffHz, double q = 0.707);
void HighPass(Samples& samples, double cutoffHz, double q = 0.707);
void BandPass(Samples& samples, double centreHz, double q);
// A band-pass whose centre moves over the length (swooshes, sweeps).
void SweptBandPass(Samples& samples, double fromHz, double toHz, double q);
// Runs a filter over a loop so that its end flows into its start without a step: the filter
// first runs over one copy of the loop to reach its settled state.
void FilterLoop(Samples& loop, const std::function<void(Samples&)>& filter);

// Mixing.
void MixInto(Samples& target, const Samples& source, std::size_t at, double gain = 1);
// The same, wrapping past the end to the start: for loops.
void MixWrapped(Samples& target, const Samples& source, std::size_t at, double gain = 1);
Samples Concat(const Samples& first, const Samples& second);

float Peak(const Samples& samples);
// Scales the samples so their peak is at the given level (dB below full scale).
void NormalisePeak(Samples& samples, double peakDb);
// Short fades at both ends, so a one-shot starts and stops without a click.
void FadeEdges(Samples& samples, double seconds);
// A smooth (raised-cosine) fade over the last seconds, so a ringing tail ends gently instead
// of being cut.
void TaperEnd(Samples& samples, double seconds);

}  // namespace soundsynth
