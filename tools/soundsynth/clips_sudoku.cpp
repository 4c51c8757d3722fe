// The Sudoku sound table: soft, bright and short, so rapid play never turns into noise.
#include <cmath>

#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/instruments.h"

namespace soundsynth {
namespace {

// sin(3 * pi * t) is zero at t = 0, 1/3 and 2/3, which cuts the noise into three bursts of about
// 0.107 s, and the exponent 1.8 narrows each one. The middle hump is negative, so the abs is
// needed: std::pow of a negative base with a fractional exponent gives NaN.
Samples Eraser(Random& random) {
  Samples samples = WhiteNoise(0.32, random);
  BandPass(samples, 2600, 0.9);
  LowPass(samples, 5000);
  // Three rubbing strokes.
  ApplyShape(samples, [](double t) { return std::pow(std::abs(std::sin(3 * kPi * t)), 1.8); });
  return samples;
}

// The decay is applied before the blip is mixed in, so it shortens only the noise and the blip
// keeps its own envelope.
Samples Notes(Random& random) {
  Samples samples = WhiteNoise(0.05, random);
  BandPass(samples, 4200, 2.0);
  ApplyDecay(samples, 0.001, 0.008);
  MixInto(samples, Blip(2100, 1800, 0.045, Wave::Triangle), 0, 0.5);
  return samples;
}

// The first buzz ends at 0.13 s and the second runs from 0.18 to 0.33 s, so a gap separates them
// and both fit the 0.34 s buffer. MixInto would silently drop anything longer.
Samples Invalid(Random&) {
  Samples samples(SampleCount(0.34));
  MixInto(samples, Buzz(110, 0.13), 0);
  MixInto(samples, Buzz(104, 0.15), SampleCount(0.18));
  return samples;
}

// The blip glides up to 1320 Hz, the pitch of the bell that joins it at 0.04 s. The bell's 0.28 s
// then ends exactly with the buffer.
Samples Valid(Random&) {
  Samples samples(SampleCount(0.32));
  MixInto(samples, Blip(880, 1320, 0.09), 0);
  MixInto(samples, Bell(1320, 0.28, 0.4), SampleCount(0.04), 0.45);
  return samples;
}

// The arpeggio's notes start at 0, 0.11, 0.22 and 0.33 s, so the chord at 0.44 s lands on the next
// step. The chord ends last, at 1.54 s, inside the 1.6 s buffer.
Samples GameComplete(Random& random) {
  Samples samples(SampleCount(1.6));
  MixInto(samples, Arpeggio(PluckVoice, {72, 76, 79, 84}, 0.11, 0.6), 0, 0.8);
  MixInto(samples, Chord(BellVoice, {72, 76, 79, 84}, 1.1), SampleCount(0.44), 0.45);
  MixInto(samples, Sparkle(NoteHz(96), 5, 0.06, random), SampleCount(0.46), 0.3);
  return samples;
}

// The low-pass comes last so that it darkens the falling notes and the pad together.
Samples GameLost(Random&) {
  Samples samples(SampleCount(1.4));
  MixInto(samples, Arpeggio(PluckVoice, {67, 63, 60}, 0.24, 0.75), 0, 0.8);
  MixInto(samples, Chord(Pad, {48, 55, 60, 63}, 0.9), SampleCount(0.45), 0.12);
  LowPass(samples, 2400);
  return samples;
}

Samples GameStart(Random&) {
  Samples samples(SampleCount(0.8));
  MixInto(samples, Arpeggio(MarimbaVoice, {67, 74}, 0.1, 0.4), 0, 0.8);
  MixInto(samples, Chord(BellVoice, {79, 83, 86}, 0.55), SampleCount(0.2), 0.4);
  return samples;
}

Samples Undo(Random& random) {
  Samples samples = Blip(900, 430, 0.17);
  MixInto(samples, Swoosh(0.17, 2600, 700, random), 0, 0.25);
  return samples;
}

}  // namespace

void AddSudokuClips(std::vector<ClipRecipe>& clips) {
  clips.push_back({"sudoku_click", false, -9, [](Random& r) { return Click(1400, 0.05, r); }});
  clips.push_back({"sudoku_tap", false, -12, [](Random& r) {
                     Samples tap = Click(2000, 0.03, r);
                     LowPass(tap, 4000);
                     return tap;
                   }});
  clips.push_back(
      {"sudoku_whoosh", false, -9, [](Random& r) { return Swoosh(0.35, 350, 2600, r); }});
  clips.push_back({"sudoku_hint", false, -7, [](Random&) {
                     return Arpeggio(BellVoice, {88, 95, 100}, 0.07, 0.45);
                   }});
  clips.push_back({"sudoku_eraser", false, -9, Eraser});
  clips.push_back(
      {"sudoku_grid_tap", false, -10, [](Random& r) {
         // The values fill Strike by position, so its field order matters here. The modes sound at
         // 900 and 2070 Hz.
         return Struck({900, {{1, 1, 0.02}, {2.3, 0.3, 0.01}}, 0.2, 3000, 0.002, 0.06}, r);
       }});
  clips.push_back({"sudoku_row_complete", false, -7, [](Random&) {
                     return Arpeggio(BellVoice, {72, 76, 79}, 0.06, 0.4);
                   }});
  // The same steps as the row clip, two semitones higher; the block clip goes up two more and adds
  // the octave.
  clips.push_back({"sudoku_column_complete", false, -7, [](Random&) {
                     return Arpeggio(BellVoice, {74, 78, 81}, 0.06, 0.4);
                   }});
  clips.push_back({"sudoku_block_complete", false, -7, [](Random&) {
                     return Arpeggio(BellVoice, {76, 80, 83, 88}, 0.06, 0.45);
                   }});
  clips.push_back({"sudoku_game_complete", false, -6, GameComplete});
  clips.push_back({"sudoku_game_lost", false, -7, GameLost});
  clips.push_back({"sudoku_game_start", false, -7, GameStart});
  clips.push_back({"sudoku_undo", false, -9, Undo});
  clips.push_back({"sudoku_notes", false, -10, Notes});
  clips.push_back({"sudoku_invalid", false, -7, Invalid});
  clips.push_back({"sudoku_valid", false, -8, Valid});
}

}  // namespace soundsynth
