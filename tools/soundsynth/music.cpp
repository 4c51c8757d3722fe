/*
 * Renders a chord progression into a buffer exactly as long as its bars, adding pad, bass, lead
 * and optional shaker bar by bar. Each layer is placed with MixWrapped, so bar order does not
 * limit how long a note may ring. The closing low-pass goes through FilterLoop, since a filter
 * starting from silence would leave a step at the loop point. Lead and shaker draw from the same
 * Random, so editing a pattern also changes the noise after it.
 */
#include "tools/soundsynth/music.h"

#include <cmath>

#include "tools/soundsynth/instruments.h"

namespace soundsynth {
namespace {

// Indexes past the chord climb by octaves: with {0, 4, 7}, index 4 gives 4 + 12 = 16. The chord
// must not be empty and the index must not be negative.
double ChordNote(const std::vector<int>& chord, int index) {
  const int size = static_cast<int>(chord.size());
  return chord[static_cast<std::size_t>(index % size)] + 12.0 * (index / size);
}

Samples LeadNote(Lead lead, double hz, double seconds) {
  switch (lead) {
    case Lead::Bell:
      return Bell(hz, seconds, 0.5);
    case Lead::Marimba:
      return Marimba(hz, seconds);
    case Lead::Pluck:
      break;
  }
  return Pluck(hz, seconds, 0.8);
}

}  // namespace

Samples RenderLoop(const MusicLoop& loop, Random& random) {
  const double beat = 60.0 / loop.bpm;
  const double bar = beat * loop.beatsPerBar;
  const double eighth = beat / 2;
  Samples samples(SampleCount(bar * static_cast<double>(loop.chords.size())));

  for (std::size_t index = 0; index < loop.chords.size(); ++index) {
    const std::vector<int>& chord = loop.chords[index];
    const double start = bar * static_cast<double>(index);

    // The pad overlaps the next bar a little, so the chords hand over smoothly.
    for (const int tone : chord) {
      const double hz = NoteHz(loop.rootMidi + 12 + tone);
      MixWrapped(samples, Pad(hz, bar + 0.8), SampleCount(start), loop.padGain);
    }

    // The bass takes the chord's first entry, not its lowest, so the order of the tones matters.
    const double bass_hz = NoteHz(loop.rootMidi - 12 + chord.front());
    for (int half = 0; half < 2; ++half) {
      MixWrapped(samples, SoftBass(bass_hz, bar / 2 + 0.1), SampleCount(start + half * bar / 2),
                 loop.bassGain);
    }

    // Bars count from zero, so index 3 is the fourth bar. An empty turnPattern falls back to the
    // normal one.
    const std::vector<int>& pattern =
        (index % 4 == 3 && !loop.turnPattern.empty()) ? loop.turnPattern : loop.pattern;
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      // A rest skips the random draw as well as the note.
      if (pattern[step] < 0) continue;
      const double midi = loop.rootMidi + 12 * loop.leadOctaves + ChordNote(chord, pattern[step]);
      // A touch of random loudness keeps the repetition from sounding mechanical.
      const double gain = loop.leadGain * (0.8 + 0.2 * random.Uniform()) * (step % 2 ? 0.8 : 1.0);
      // Odd steps play at 0.64 to 0.8 of leadGain and even ones at 0.8 to 1.0. Notes last 1.2 s
      // whatever the tempo, so they can ring over later steps.
      MixWrapped(samples, LeadNote(loop.lead, NoteHz(midi), 1.2),
                 SampleCount(start + eighth * static_cast<double>(step)), gain);
    }

    if (loop.shakerGain > 0) {
      const int eighths = loop.beatsPerBar * 2;
      for (int step = 0; step < eighths; ++step) {
        Samples shake = WhiteNoise(0.08, random);
        HighPass(shake, 5000);
        ApplyDecay(shake, 0.004, 0.02);
        MixWrapped(samples, shake, SampleCount(start + eighth * step),
                   loop.shakerGain * (step % 2 ? 1.0 : 0.45));
      }
    }
  }
  FilterLoop(samples, [](Samples& all) { LowPass(all, 6500); });
  return samples;
}

}  // namespace soundsynth
