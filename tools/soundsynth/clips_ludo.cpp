// Ludo: pegs, dice, captures, cheers and buttons.
#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/instruments.h"

namespace soundsynth {
namespace {

Samples TokenMove(Random& random) {
  // A peg hops one tile: a small wooden tick, short enough to repeat per step.
  return Struck({700, {{1, 1, 0.025}, {2.1, 0.3, 0.01}}, 0.3, 2500, 0.002, 0.09}, random);
}

Samples TokenHome(Random&) {
  Samples samples(SampleCount(0.95));
  MixInto(samples, Arpeggio(MarimbaVoice, {72, 76, 79, 84, 88}, 0.07, 0.4), 0, 0.8);
  // The fifth note starts at 0.28 s, so the chord follows just after the run is complete and ends
  // at 0.9 s.
  MixInto(samples, Chord(BellVoice, {84, 88, 91}, 0.6), SampleCount(0.3), 0.35);
  return samples;
}

Samples DiceRoll(Random& random) {
  // Dice rattling in a cup and on the board: clicks coming faster, then settling.
  Samples samples(SampleCount(0.7));
  double at = 0;
  // Both limits are needed. With the smallest gaps all twelve hits fit, the last at 0.55 s; with
  // larger ones the time test stops the loop first. A knock starting just under 0.6 s lasts 0.06 s
  // and still fits in 0.7 s.
  for (int hit = 0; hit < 12 && at < 0.6; ++hit) {
    const double hz = 1500 + random.Uniform() * 1700;
    // Built in its own statement so its noise is drawn before the gain below. Inside one call, C++
    // would leave the order of those draws open.
    const Samples knock =
        Struck({hz, {{1, 1, 0.012}, {1.9, 0.4, 0.006}}, 0.45, hz * 1.6, 0.0015, 0.06}, random);
    MixInto(samples, knock, SampleCount(at), 0.5 + 0.5 * random.Uniform());
    // The gap grows by 4 ms with each hit, on top of a random part, so the dice slow to rest.
    at += 0.03 + random.Uniform() * 0.03 + hit * 0.004;
  }
  return samples;
}

Samples Capture(Random& random) {
  Samples samples(SampleCount(0.48));
  MixInto(samples, Struck({300, {{1, 1, 0.04}, {2.4, 0.4, 0.015}}, 0.5, 1500, 0.003, 0.2}, random),
          0);
  Samples slide = Tone(Wave::Triangle, 0.35, 700, 180);
  // Only the slide is filtered, before mixing, so the knock keeps its bright attack. The slide
  // ends at 0.43 s of 0.48 s.
  LowPass(slide, 1800);
  ApplyAdsr(slide, {0.01, 0.1, 0.7, 0.12});
  MixInto(samples, slide, SampleCount(0.08), 0.45);
  return samples;
}

Samples HappyWord(Random& random) {
  Samples samples(SampleCount(0.72));
  MixInto(samples, Arpeggio(PluckVoice, {72, 76, 79, 84}, 0.07, 0.45), 0, 0.8);
  // The sparkle enters 30 ms after the last plucked note, an octave above it.
  MixInto(samples, Sparkle(NoteHz(96), 4, 0.04, random), SampleCount(0.24), 0.25);
  return samples;
}

Samples CuteClick(Random& random) {
  Samples samples(SampleCount(0.11));
  MixInto(samples, Blip(700, 1400, 0.09), 0, 0.8);
  MixInto(samples, Click(1800, 0.03, random), 0, 0.4);
  return samples;
}

}  // namespace

void AddLudoClips(std::vector<ClipRecipe>& clips) {
  clips.push_back({"safe_cell", false, -8, [](Random&) {
                     return Chord(BellVoice, {84, 91}, 0.5);
                   }});
  clips.push_back({"token_move", false, -9, TokenMove});
  clips.push_back({"ludo_token_home", false, -6, TokenHome});
  clips.push_back({"diceroll", false, -7, DiceRoll});
  clips.push_back({"opponent_turn", false, -8, [](Random&) {
                     return Arpeggio(MarimbaVoice, {74, 79}, 0.1, 0.35);
                   }});
  clips.push_back({"kill_alter", false, -6, Capture});
  clips.push_back({"sfx2_happyWord", false, -7, HappyWord});
  clips.push_back({"cheer_combo", false, -7, [](Random&) {
                     return Arpeggio(MarimbaVoice, {74, 78, 81, 86}, 0.06, 0.35);
                   }});
  clips.push_back(
      {"ludo_button_click", false, -8, [](Random& r) { return Click(1500, 0.045, r); }});
  clips.push_back({"ludo_button_click_cute", false, -8, CuteClick});
  // The pitch falls for closing, where the cute click rises.
  clips.push_back({"ludo_button_close", false, -8, [](Random&) { return Blip(900, 500, 0.1); }});
}

}  // namespace soundsynth
