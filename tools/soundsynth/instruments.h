#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/soundsynth/synth.h"

namespace soundsynth {

// One vibrating mode of a struck object: frequency as a ratio of the fundamental.
struct Mode {
  double ratio = 1;
  double gain = 1;
  double decay = 0.1;  // seconds to fall to 1/e
};

// A struck object: its modes plus a short band-passed noise burst for the contact itself.
// Wood has few, quickly damped modes; a hollow body has a low, ringing one.
struct Strike {
  double hz = 400;
  std::vector<Mode> modes;
  double noiseGain = 0.3;
  double noiseHz = 2000;  // centre of the contact noise
  double noiseDecay = 0.004;
  double seconds = 0.2;
};
Samples Struck(const Strike& strike, Random& random);

// Tuned voices, each of the given length with its own natural decay.
Samples Bell(double hz, double seconds, double brightness = 1);
Samples Pluck(double hz, double seconds, double brightness = 1);
Samples Marimba(double hz, double seconds);
Samples Pad(double hz, double seconds);
Samples SoftBass(double hz, double seconds);
// A glassy sparkle: a few quick high bell notes.
Samples Sparkle(double baseHz, int notes, double spacing, Random& random);

// The tuned voices as the jingles play them (two arguments, to pass as a Voice).
Samples BellVoice(double hz, double seconds);
Samples PluckVoice(double hz, double seconds);
Samples MarimbaVoice(double hz, double seconds);

// A sequence of notes on one voice, note i starting at i x step seconds.
using Voice = std::function<Samples(double hz, double seconds)>;
Samples Arpeggio(const Voice& voice, std::initializer_list<double> midiNotes, double step,
                 double noteSeconds);
// Notes sounding together.
Samples Chord(const Voice& voice, std::initializer_list<double> midiNotes, double seconds);

// A soft click: the contact noise of a tap on glass or plastic, with a tiny tone under it.
Samples Click(double hz, double seconds, Random& random);
// Band-passed noise sweeping between two centres with a rise and fall.
Samples Swoosh(double seconds, double fromHz, double toHz, Random& random);
// A low buzz of two slightly detuned squares: the sound of a refusal.
Samples Buzz(double hz, double seconds);
// A falling low sine with a soft noise puff: a hollow thud.
Samples Thud(double fromHz, double toHz, double seconds, Random& random);
// A short pitch glide on a sine: blips, pops and bubble sounds.
Samples Blip(double fromHz, double toHz, double seconds, Wave wave = Wave::Sine);

}  // namespace soundsynth
