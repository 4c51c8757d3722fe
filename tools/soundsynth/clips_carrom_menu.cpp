// Carrom menus, results, rooms, chat and cheers.
#include <cmath>

#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/instruments.h"

namespace soundsynth {
namespace {

// Layers are placed by start time in a buffer sized to hold them: the blip starts at 0.02 s, lasts
// 0.12 s and so ends at 0.14 s of 0.16 s.
Samples ClickLong(Random& random) {
  Samples samples(SampleCount(0.16));
  MixInto(samples, Click(1100, 0.05, random), 0);
  MixInto(samples, Blip(700, 1000, 0.12), SampleCount(0.02), 0.5);
  return samples;
}

Samples Button2(Random& random) {
  Samples samples(SampleCount(0.09));
  MixInto(samples, Click(1300, 0.05, random), 0);
  MixInto(samples, Blip(500, 750, 0.06), SampleCount(0.01), 0.4);
  return samples;
}

Samples LevelStart(Random&) {
  Samples samples(SampleCount(0.95));
  MixInto(samples, Arpeggio(MarimbaVoice, {67, 72, 76}, 0.09, 0.4), 0, 0.8);
  // The three notes start 0.09 s apart, so 0.27 s is where a fourth would fall; the bell chord
  // takes that beat.
  MixInto(samples, Chord(BellVoice, {79, 84}, 0.65), SampleCount(0.27), 0.45);
  return samples;
}

Samples CardPlace(Random& random) {
  // A popup lands like a card on the table: a short swish and a soft tap.
  Samples samples(SampleCount(0.26));
  MixInto(samples, Swoosh(0.14, 800, 3000, random), 0, 0.6);
  MixInto(samples, Struck({500, {{1, 1, 0.02}, {2.2, 0.3, 0.008}}, 0.4, 2200, 0.002, 0.12}, random),
          SampleCount(0.1));
  return samples;
}

Samples Won(Random& random) {
  Samples samples(SampleCount(1.5));
  MixInto(samples, Arpeggio(PluckVoice, {72, 76, 79, 84}, 0.1, 0.5), 0, 0.8);
  // Four notes at 0.1 s steps put the chord on the next step, 0.4 s. Change the step or the number
  // of notes and this start has to move with it. The chord then ends at 1.45 s, inside the 1.5 s
  // buffer.
  MixInto(samples, Chord(BellVoice, {72, 76, 79, 84, 88}, 1.05), SampleCount(0.4), 0.35);
  MixInto(samples, Sparkle(NoteHz(96), 5, 0.05, random), SampleCount(0.42), 0.3);
  return samples;
}

Samples SadSlide(double midi, double seconds) {
  // A soft, wobbling triangle note for the "try again" jingles.
  const double hz = NoteHz(midi);
  // The pitch swings by 1.2 percent either way, 5.5 times a second, while the last factor lets it
  // sag by 2 percent a second.
  Samples note = ToneWith(Wave::Triangle, seconds, [hz](double t) {
    return hz * (1 + 0.012 * std::sin(2 * kPi * 5.5 * t)) * (1 - 0.02 * t);
  });
  LowPass(note, 1600);
  // The release is a share of the note, so short and long notes die away alike: 0.09 s of a 0.3 s
  // note, 0.186 s of a 0.62 s one.
  ApplyAdsr(note, {0.02, 0.1, 0.8, seconds * 0.3});
  return note;
}

Samples LevelFail(Random&) {
  Samples samples(SampleCount(1.5));
  const double notes[] = {67, 66, 65, 64};
  // Four falling semitones start 0.28 s apart but last 0.3 s, so each overlaps the next by 20 ms
  // and the line has no holes. The held last note starts at 0.84 s and ends at 1.46 s.
  for (int i = 0; i < 4; ++i) {
    MixInto(samples, SadSlide(notes[i], i == 3 ? 0.62 : 0.3), SampleCount(0.28 * i));
  }
  return samples;
}

Samples QueenPotted(Random&) {
  Samples samples(SampleCount(0.85));
  Samples glide = Tone(Wave::Sine, 0.25, 600, 1800);
  ApplyAdsr(glide, {0.01, 0.1, 0.7, 0.08});
  MixInto(samples, glide, 0, 0.4);
  // The chord enters at 0.2 s, while the 0.25 s glide is already in its 0.08 s release, so the
  // rise melts into the bells.
  MixInto(samples, Chord(BellVoice, {84, 88, 91}, 0.62), SampleCount(0.2), 0.45);
  return samples;
}

// A G major chord moves to C major, the plain dominant to tonic cadence, so the sound feels
// resolved. The second chord enters before the first has ended at 0.3 s.
Samples QueenCovered(Random&) {
  Samples samples(SampleCount(0.95));
  MixInto(samples, Chord(PluckVoice, {67, 71, 74}, 0.3), 0, 0.6);
  MixInto(samples, Chord(BellVoice, {72, 76, 79, 84}, 0.75), SampleCount(0.18), 0.4);
  return samples;
}

Samples Fireworks(Random& random) {
  Samples samples(SampleCount(1.35));
  Samples whistle = Tone(Wave::Sine, 0.35, 900, 2600);
  ApplyAdsr(whistle, {0.05, 0.1, 0.8, 0.05});
  MixInto(samples, whistle, 0, 0.15);
  Samples burst = WhiteNoise(0.5, random);
  LowPass(burst, 1500);
  ApplyDecay(burst, 0.003, 0.12);
  // The burst starts exactly where the 0.35 s whistle ends.
  MixInto(samples, burst, SampleCount(0.35), 1.0);
  for (int crackle = 0; crackle < 28; ++crackle) {
    // The position is drawn before the noise from the same generator, so adding or reordering a
    // draw changes everything rendered after it in this clip.
    const double at = 0.45 + random.Uniform() * 0.8;
    Samples pop = WhiteNoise(0.01, random);
    HighPass(pop, 2500);
    ApplyDecay(pop, 0.0005, 0.002);
    // Later pops are quieter. A draw of 0 gives 0.45 s and a gain of 0.6; a draw of 1 would give
    // 1.25 s and a gain of 0.2.
    MixInto(samples, pop, SampleCount(at), 0.5 * (1.2 - (at - 0.45)));
  }
  return samples;
}

// The sparkle sits 12 semitones, one octave, above the bell. The three star clips pass 88, 91 and
// 96, so each star earned sounds higher than the last.
Samples Star(double midi, Random& random) {
  Samples samples(SampleCount(0.6));
  MixInto(samples, Bell(NoteHz(midi), 0.55, 0.8), 0, 0.8);
  MixInto(samples, Sparkle(NoteHz(midi + 12), 3, 0.04, random), SampleCount(0.03), 0.25);
  return samples;
}

Samples WinMusic(Random&) {
  Samples samples(SampleCount(1.4));
  MixInto(samples, Arpeggio(MarimbaVoice, {72, 74, 76, 79, 84}, 0.09, 0.5), 0, 0.8);
  MixInto(samples, Chord(BellVoice, {76, 79, 84}, 0.9), SampleCount(0.45), 0.4);
  return samples;
}

Samples Rain(Random& random) {
  // Rain on a window; a loop, so the hiss is filtered around the circle and drops wrap.
  Samples samples = WhiteNoise(2.0, random);
  FilterLoop(samples, [](Samples& all) {
    LowPass(all, 2500);
    HighPass(all, 300);
  });
  // Only the balance between hiss and drops matters here, because the final peak is set later for
  // the whole clip.
  for (float& sample : samples)
    sample *= 0.25f;
  for (int drop = 0; drop < 40; ++drop) {
    const double hz = 2000 + random.Uniform() * 3000;
    Samples drip(SampleCount(0.05));
    AddDampedSine(drip, 0, hz, 0.3 + 0.4 * random.Uniform(), 0.006, 0.0005);
    // A 0.05 s drip that starts at 1.98 s carries its last 0.03 s to the start of the loop. Mixed
    // without wrapping, it would be cut at the seam.
    MixWrapped(samples, drip, SampleCount(random.Uniform() * 2.0));
  }
  return samples;
}

// The overtones lie at 2.7 and 5.1 times the pitch, not at whole multiples, which makes the ring
// metallic.
Samples CoinClink(double hz, Random& random) {
  return Struck({hz, {{1, 1, 0.08}, {2.7, 0.5, 0.05}, {5.1, 0.25, 0.03}}, 0.3, 6000, 0.001, 0.3},
                random);
}

Samples Coins(int clinks, double spread, double seconds, Random& random) {
  Samples samples(SampleCount(seconds));
  for (int i = 0; i < clinks; ++i) {
    // Clinks are spread evenly, then nudged by a random amount scaled to 20 ms so they don't sound
    // mechanical. Six over 0.42 s are 0.07 s apart, the last near 0.35 s.
    const double at = spread * i / clinks + random.Uniform() * 0.02;
    // The gain falls in a line and stays above 0.4: with six clinks the last one gets 1 - 0.6 * 5
    // / 6 = 0.5.
    MixInto(samples, CoinClink(2400 + random.Uniform() * 900, random), SampleCount(at),
            1.0 - 0.6 * i / clinks);
  }
  return samples;
}

Samples MatchMakingStart(Random& random) {
  Samples samples(SampleCount(0.45));
  MixInto(samples, Swoosh(0.3, 300, 2000, random), 0, 0.6);
  MixInto(samples, Blip(500, 1000, 0.15), SampleCount(0.22), 0.6);
  return samples;
}

Samples OpponentFinding(Random&) {
  // A sonar ping twice per loop while the search runs.
  Samples samples(SampleCount(1.6));
  for (int ping = 0; ping < 2; ++ping) {
    // The second ping starts at 0.8 s and lasts 0.9 s, so its final 0.1 s passes the 1.6 s end and
    // wraps under the first ping.
    MixWrapped(samples, Bell(NoteHz(84), 0.9, 0.3), SampleCount(0.8 * ping), 0.8);
  }
  return samples;
}

Samples OpponentFound(Random& random) {
  Samples samples(SampleCount(0.75));
  MixInto(samples, Arpeggio(BellVoice, {76, 83}, 0.1, 0.5), 0, 0.8);
  // Note 95 is an octave above the second bell note, 83, which starts at 0.1 s, just before the
  // sparkle.
  MixInto(samples, Sparkle(NoteHz(95), 4, 0.04, random), SampleCount(0.12), 0.3);
  return samples;
}

Samples MatchWin(Random&) {
  Samples samples(SampleCount(1.35));
  MixInto(samples, Arpeggio(PluckVoice, {67, 72, 76, 79}, 0.11, 0.5), 0, 0.8);
  MixInto(samples, Chord(BellVoice, {72, 76, 79, 84}, 0.85), SampleCount(0.44), 0.4);
  return samples;
}

Samples GameOver(Random&) {
  Samples samples(SampleCount(1.1));
  MixInto(samples, Arpeggio(PluckVoice, {69, 65}, 0.25, 0.8), 0);
  // The filter runs after the mix, so it dulls both notes alike.
  LowPass(samples, 2200);
  return samples;
}

Samples ChatBubble(Random&) {
  Samples samples(SampleCount(0.13));
  MixInto(samples, Blip(400, 1200, 0.08), 0);
  MixInto(samples, Blip(900, 1500, 0.05), SampleCount(0.06), 0.5);
  return samples;
}

Samples ChatOpen(Random& random) {
  Samples samples(SampleCount(0.2));
  MixInto(samples, Swoosh(0.15, 1000, 3500, random), 0, 0.5);
  MixInto(samples, Blip(700, 1100, 0.08), SampleCount(0.1), 0.6);
  return samples;
}

Samples UhOh(Random&) {
  Samples samples(SampleCount(0.52));
  MixInto(samples, Blip(392, 370, 0.18, Wave::Triangle), 0);
  // The lower blip starts 20 ms after the first has ended, which keeps the two syllables apart.
  MixInto(samples, Blip(311, 290, 0.3, Wave::Triangle), SampleCount(0.2));
  return samples;
}

}  // namespace

// A clip's name also seeds its random generator, so renaming one changes its noise as well as its
// load path. The entries marked true get no edge fades and must join their own ends.
void AddCarromMenuClips(std::vector<ClipRecipe>& clips) {
  clips.push_back({"sfx3_clickShort", false, -8, [](Random& r) { return Click(1600, 0.04, r); }});
  clips.push_back({"sfx3_clickLong", false, -8, ClickLong});
  clips.push_back({"sfx2_button2", false, -8, Button2});
  clips.push_back({"sfx2_levelstart", false, -7, LevelStart});
  clips.push_back({"sfx_cardplace", false, -8, CardPlace});
  clips.push_back({"sfx2_won", false, -6, Won});
  clips.push_back({"sfx2_levelfail", false, -7, LevelFail});
  clips.push_back({"sfx2_queenpotted", false, -6, QueenPotted});
  clips.push_back({"sfx2_queencovered", false, -6, QueenCovered});
  clips.push_back({"sfx_fireworks", false, -7, Fireworks});
  clips.push_back({"sfx_starEarned1", false, -7, [](Random& r) { return Star(88, r); }});
  clips.push_back({"sfx_starEarned2", false, -7, [](Random& r) { return Star(91, r); }});
  clips.push_back({"sfx_starEarned3", false, -7, [](Random& r) { return Star(96, r); }});
  clips.push_back({"sfx_WinMusic", false, -6, WinMusic});
  clips.push_back({"sfx_LoseRain", true, -10, Rain});
  clips.push_back({"coin_sfx_1", false, -7, [](Random& r) { return Coins(6, 0.42, 0.75, r); }});
  clips.push_back(
      {"sfx_coinsCollected", false, -7, [](Random& r) { return Coins(12, 0.6, 0.95, r); }});
  clips.push_back({"MatchMakingStart", false, -7, MatchMakingStart});
  clips.push_back({"OpponentFinding", true, -9, OpponentFinding});
  clips.push_back({"OpponentFound", false, -7, OpponentFound});
  clips.push_back({"mWin", false, -6, MatchWin});
  clips.push_back({"sfx2_gameover", false, -7, GameOver});
  clips.push_back({"chat_sound", false, -8, ChatBubble});
  clips.push_back({"sfx_chatOpen", false, -8, ChatOpen});
  clips.push_back({"cheer_foul", false, -7, UhOh});
  clips.push_back({"cheer_happyword", false, -7, [](Random&) {
                     return Arpeggio(BellVoice, {79, 83, 86, 91}, 0.07, 0.4);
                   }});
  clips.push_back({"sfx_streak2", false, -7, [](Random&) {
                     Samples combo = Arpeggio(MarimbaVoice, {72, 76, 79, 84}, 0.06, 0.3);
                     // With 0.06 s steps the fourth note starts at 0.18 s, and the rising blip
                     // lands on it.
                     MixInto(combo, Blip(1000, 2000, 0.08), SampleCount(0.18), 0.2);
                     return combo;
                   }});
}

}  // namespace soundsynth
