/*
 * Builds each instrument as a new buffer out of the synth primitives. Struck and plucked sounds
 * sum damped sines into silence, sustained ones run oscillator tones through a filter and an
 * envelope, and noise sounds filter and shape white noise. Arpeggio and Chord sit on top and call
 * a voice once per note, mixing the results. Functions that take a Random advance its state, so
 * changing the order of such calls changes the samples that follow.
 */
#include "tools/soundsynth/instruments.h"

#include <cmath>

namespace soundsynth {

Samples Struck(const Strike& strike, Random& random) {
  Samples samples(SampleCount(strike.seconds));
  for (const Mode& mode : strike.modes) {
    AddDampedSine(samples, 0, strike.hz * mode.ratio, mode.gain, mode.decay, 0.0005);
  }
  if (strike.noiseGain > 0) {
    // Eight decay times bring the burst down to about exp(-8), or 0.0003, so its end is inaudible.
    // A decay of 0.002 s needs only 0.016 s of noise.
    Samples noise = WhiteNoise(std::min(strike.seconds, strike.noiseDecay * 8), random);
    BandPass(noise, strike.noiseHz, 1.2);
    ApplyDecay(noise, 0.0003, strike.noiseDecay);
    MixInto(samples, noise, 0, strike.noiseGain * 2.5);
  }
  return samples;
}

// The partials above the octave are not whole multiples of hz, which gives the metallic colour,
// and the higher ones die sooner. Brightness scales all but the fundamental. With a decay time of
// 0.45 of the length, the fundamental is still near 11% at the end, so the taper is needed to
// avoid a cut.
Samples Bell(double hz, double seconds, double brightness) {
  Samples samples(SampleCount(seconds));
  const double tail = seconds * 0.45;
  AddDampedSine(samples, 0, hz, 1.0, tail, 0.002);
  AddDampedSine(samples, 0, hz * 2.0, 0.35 * brightness, tail * 0.5, 0.002);
  AddDampedSine(samples, 0, hz * 2.76, 0.25 * brightness, tail * 0.35, 0.001);
  AddDampedSine(samples, 0, hz * 4.07, 0.12 * brightness, tail * 0.2, 0.001);
  AddDampedSine(samples, 0, hz * 5.4, 0.06 * brightness, tail * 0.12, 0.001);
  TaperEnd(samples, seconds * 0.3);
  return samples;
}

Samples Pluck(double hz, double seconds, double brightness) {
  Samples samples(SampleCount(seconds));
  const double tail = seconds * 0.35;
  for (int harmonic = 1; harmonic <= 6; ++harmonic) {
    // At brightness 1 the gains run 1, 0.225, 0.0675 and so on; the zero exponent keeps the
    // fundamental at 1 for any brightness.
    const double gain = std::pow(0.45 * brightness, harmonic - 1) / harmonic;
    AddDampedSine(samples, 0, hz * harmonic, gain, tail / harmonic, 0.003);
  }
  TaperEnd(samples, seconds * 0.3);
  return samples;
}

Samples Marimba(double hz, double seconds) {
  Samples samples(SampleCount(seconds));
  // Only the fundamental follows the note length, up to a 0.45 s decay reached at 1.125 s. The
  // fixed upper decays keep the strike alike on short and long notes.
  AddDampedSine(samples, 0, hz, 1.0, std::min(0.45, seconds * 0.4), 0.002);
  AddDampedSine(samples, 0, hz * 3.93, 0.22, 0.06, 0.001);
  AddDampedSine(samples, 0, hz * 9.2, 0.05, 0.015, 0.0005);
  TaperEnd(samples, seconds * 0.3);
  return samples;
}

// The 1.004 detune makes a slow beat, 0.8 Hz at 200 Hz. The cutoff follows the pitch up to 350 Hz
// and then stays at 1400 Hz.
Samples Pad(double hz, double seconds) {
  Samples low = Tone(Wave::Triangle, seconds, hz, hz);
  const Samples detuned = Tone(Wave::Triangle, seconds, hz * 1.004, hz * 1.004);
  const Samples under = Tone(Wave::Sine, seconds, hz / 2, hz / 2);
  MixInto(low, detuned, 0, 1.0);
  MixInto(low, under, 0, 0.6);
  LowPass(low, std::min(1400.0, hz * 4));
  ApplyAdsr(low, {seconds * 0.3, seconds * 0.2, 0.8, seconds * 0.35});
  return low;
}

Samples SoftBass(double hz, double seconds) {
  Samples bass = Tone(Wave::Sine, seconds, hz, hz);
  const Samples body = Tone(Wave::Triangle, seconds, hz, hz);
  MixInto(bass, body, 0, 0.3);
  LowPass(bass, 500);
  ApplyAdsr(bass, {0.015, seconds * 0.4, 0.55, std::min(0.25, seconds * 0.4)});
  return bass;
}

Samples Sparkle(double baseHz, int notes, double spacing, Random& random) {
  Samples samples(SampleCount(spacing * notes + 0.4));
  for (int i = 0; i < notes; ++i) {
    // Pitches fall anywhere within the octave above baseHz, not on semitones. With five notes the
    // gain steps down from 0.5 to 0.26.
    const double hz = baseHz * std::pow(2.0, (random.Uniform() * 12) / 12.0);
    MixInto(samples, Bell(hz, 0.35, 0.6), SampleCount(spacing * i), 0.5 - 0.3 * i / notes);
  }
  return samples;
}

Samples Arpeggio(const Voice& voice, std::initializer_list<double> midiNotes, double step,
                 double noteSeconds) {
  // The last note starts at step * (count - 1), so this length holds it whole. The list must not
  // be empty, because size() - 1 is unsigned.
  Samples samples(SampleCount(step * static_cast<double>(midiNotes.size() - 1) + noteSeconds));
  std::size_t index = 0;
  for (const double note : midiNotes) {
    MixInto(samples, voice(NoteHz(note), noteSeconds), SampleCount(step * index), 1.0);
    ++index;
  }
  return samples;
}

// Voices add at full gain, so the peak can grow with the number of notes; callers scale the result
// when they mix it.
Samples Chord(const Voice& voice, std::initializer_list<double> midiNotes, double seconds) {
  Samples samples(SampleCount(seconds));
  for (const double note : midiNotes)
    MixInto(samples, voice(NoteHz(note), seconds), 0, 1.0);
  return samples;
}

Samples Click(double hz, double seconds, Random& random) {
  Samples samples = WhiteNoise(seconds, random);
  BandPass(samples, hz * 2.2, 1.5);
  ApplyDecay(samples, 0.0005, seconds * 0.12);
  AddDampedSine(samples, 0, hz, 0.35, seconds * 0.2, 0.0008);
  LowPass(samples, 7000);
  return samples;
}

Samples Swoosh(double seconds, double fromHz, double toHz, Random& random) {
  Samples samples = WhiteNoise(seconds, random);
  SweptBandPass(samples, fromHz, toHz, 1.8);
  ApplyShape(samples, [](double t) { return std::pow(std::sin(kPi * t), 1.5); });
  return samples;
}

Samples Buzz(double hz, double seconds) {
  // The second square lies 6% higher, so a 110 Hz buzz beats at about 6.6 Hz. Two low-passes in a
  // row then roll the harsh harmonics off more steeply than one.
  Samples samples = Tone(Wave::Square, seconds, hz, hz);
  const Samples beat = Tone(Wave::Square, seconds, hz * 1.06, hz * 1.06);
  MixInto(samples, beat, 0, 0.8);
  LowPass(samples, 900);
  LowPass(samples, 1400);
  ApplyAdsr(samples, {0.008, 0.05, 0.75, std::min(0.06, seconds * 0.3)});
  return samples;
}

Samples Thud(double fromHz, double toHz, double seconds, Random& random) {
  Samples samples = Tone(Wave::Sine, seconds, fromHz, toHz);
  ApplyDecay(samples, 0.002, seconds * 0.28);
  Samples puff = WhiteNoise(seconds * 0.5, random);
  LowPass(puff, 420);
  LowPass(puff, 420);
  ApplyDecay(puff, 0.001, seconds * 0.08);
  MixInto(samples, puff, 0, 1.6);
  return samples;
}

Samples Blip(double fromHz, double toHz, double seconds, Wave wave) {
  Samples samples = Tone(wave, seconds, fromHz, toHz);
  // A sine has no harmonics to soften. For the other waves the cutoff comes from the higher end of
  // the glide, so the fundamental passes throughout: 2100 to 1800 Hz gives 6300 Hz.
  if (wave != Wave::Sine) LowPass(samples, std::max(fromHz, toHz) * 3);
  ApplyAdsr(samples, {0.003, seconds * 0.3, 0.6, seconds * 0.45});
  return samples;
}

// A default argument is not part of a function's type, so Bell itself cannot serve as a
// two-argument Voice.
Samples BellVoice(double hz, double seconds) {
  return Bell(hz, seconds);
}
Samples PluckVoice(double hz, double seconds) {
  return Pluck(hz, seconds, 1.1);
}
Samples MarimbaVoice(double hz, double seconds) {
  return Marimba(hz, seconds);
}

}  // namespace soundsynth
