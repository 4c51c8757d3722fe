#pragma once

#include <vector>

#include "tools/soundsynth/synth.h"

namespace soundsynth {

enum class Lead { Pluck, Bell, Marimba };

// A calm music bed: a chord per bar held by a pad, a soft bass on beats one and three, and a
// lead picking the chord's notes in eighths. Rendered around a circle, so every tail that runs
// past the end sounds again at the start and the loop point has no seam.
struct MusicLoop {
  double rootMidi = 48;                  // the key's note in the bass octave
  std::vector<std::vector<int>> chords;  // semitones above the root, one chord per bar
  double bpm = 80;
  int beatsPerBar = 4;
  Lead lead = Lead::Pluck;
  // Per eighth note, which note of the chord the lead plays (counting up through octaves
  // past the chord's size), -1 for a rest. The second pattern plays on every fourth bar.
  std::vector<int> pattern;
  std::vector<int> turnPattern;
  double leadOctaves = 2;  // how far above the root the lead plays
  double leadGain = 0.45;
  double padGain = 0.22;
  double bassGain = 0.5;
  double shakerGain = 0;  // light offbeat shaker when above zero
};

Samples RenderLoop(const MusicLoop& loop, Random& random);

}  // namespace soundsynth
