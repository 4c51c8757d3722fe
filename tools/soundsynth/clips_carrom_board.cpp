// Carrom on the board: wooden coins and frame, the striker, the pockets and the turn clock.
#include <cmath>
#include <string>

#include "tools/soundsynth/clips.h"
#include "tools/soundsynth/instruments.h"

namespace soundsynth {
namespace {

// Each coin has its own variant of the contact sounds (its coinIndex); neighbours differ by a
// small step of pitch so a break of many coins sounds like many objects, not one repeated.
constexpr int kCoinVariants = 20;

double VariantPitch(int variant) {
  return 1.0 + 0.012 * (variant - kCoinVariants / 2);
}

Samples EdgeKnock(int variant, Random& random) {
  // A coin against the wooden frame: a low, dry knock.
  return Struck({260 * VariantPitch(variant),
                 {{1, 1, 0.045}, {2.4, 0.45, 0.02}, {4.1, 0.2, 0.008}},
                 0.35,
                 1200,
                 0.003,
                 0.25},
                random);
}

Samples CoinClack(int variant, Random& random) {
  // Coin on coin: a short, higher woody clack.
  return Struck({1150 * VariantPitch(variant),
                 {{1, 1, 0.025}, {1.7, 0.5, 0.015}, {2.9, 0.25, 0.006}},
                 0.5,
                 3500,
                 0.002,
                 0.15},
                random);
}

Samples StrikerClack(int variant, Random& random) {
  // The striker is heavier than a coin: lower and fuller.
  return Struck({820 * VariantPitch(variant),
                 {{0.5, 0.35, 0.03}, {1, 1, 0.035}, {1.6, 0.6, 0.02}, {2.6, 0.3, 0.01}},
                 0.55,
                 2800,
                 0.0025,
                 0.2},
                random);
}

Samples StrikerShot(int variant, Random& random) {
  // A finger flicks the striker: a snap and a knock.
  Samples samples = Struck({165.0 + 15 * variant,
                            {{1, 0.6, 0.05}, {2.7, 0.3, 0.02}, {5.3, 0.12, 0.008}},
                            0.6,
                            1600.0 + 250 * variant,
                            0.006,
                            0.28},
                           random);
  MixInto(samples, Swoosh(0.12, 600, 2400, random), SampleCount(0.01), 0.12);
  return samples;
}

Samples StrikerBoardLoop(Random& random) {
  // The striker sliding on the board; looped, with a slow wobble of whole cycles per loop.
  Samples samples = WhiteNoise(1.0, random);
  FilterLoop(samples, [](Samples& all) {
    BandPass(all, 700, 0.7);
    LowPass(all, 1800);
  });
  ApplyShape(samples, [](double t) { return 1 + 0.15 * std::sin(2 * kPi * 3 * t); });
  return samples;
}

Samples Pocket(Random& random) {
  // A coin drops into a pocket: a hollow, low thud with the pocket's own ring.
  Samples samples = Thud(130, 70, 0.42, random);
  MixInto(samples, Struck({190, {{1, 0.5, 0.09}, {2.1, 0.15, 0.03}}, 0.1, 500, 0.01, 0.42}, random),
          0, 0.8);
  LowPass(samples, 1500);
  return samples;
}

Samples Foul(Random& random) {
  Samples samples(SampleCount(0.52));
  MixInto(samples, Thud(120, 60, 0.35, random), 0);
  MixInto(samples, Blip(330, 220, 0.36, Wave::Square), SampleCount(0.14), 0.35);
  return samples;
}

Samples Obstacle(Random& random) {
  // A hard, bright body: more modes, ringing a little longer than wood.
  return Struck({620,
                 {{1, 1, 0.05}, {2.32, 0.5, 0.035}, {4.25, 0.3, 0.02}, {6.8, 0.15, 0.01}},
                 0.4,
                 3000,
                 0.002,
                 0.3},
                random);
}

Samples TimeRunningOut(Random& random) {
  // Tick-tock, four to the second: the turn is nearly over.
  Samples samples(SampleCount(1.0));
  for (int tick = 0; tick < 4; ++tick) {
    const double hz = tick % 2 == 0 ? 2200 : 1700;
    MixInto(samples,
            Struck({hz, {{1, 1, 0.012}, {2.6, 0.4, 0.006}}, 0.4, hz * 1.5, 0.0015, 0.12}, random),
            SampleCount(0.25 * tick));
  }
  return samples;
}

}  // namespace

void AddCarromBoardClips(std::vector<ClipRecipe>& clips) {
  for (int variant = 1; variant <= 4; ++variant) {
    clips.push_back({"sfx_striker_shoot_" + std::to_string(variant), false, -6,
                     [variant](Random& r) { return StrikerShot(variant, r); }});
  }
  clips.push_back({"sfx_strikerboard", true, -9, StrikerBoardLoop});
  for (int variant = 1; variant <= kCoinVariants; ++variant) {
    const std::string suffix = std::to_string(variant);
    clips.push_back({"sfx_puck_hits_edge_" + suffix, false, -6,
                     [variant](Random& r) { return EdgeKnock(variant, r); }});
    clips.push_back({"sfx_puck_hits_puck_" + suffix, false, -6,
                     [variant](Random& r) { return CoinClack(variant, r); }});
    clips.push_back({"sfx_striker_hits_puck_" + suffix, false, -6,
                     [variant](Random& r) { return StrikerClack(variant, r); }});
  }
  clips.push_back({"sfx_goal", false, -6, Pocket});
  clips.push_back({"sfx_foul", false, -7, Foul});
  clips.push_back({"obstacle", false, -6, Obstacle});
  clips.push_back({"sfx_TimeRunningOut", false, -8, TimeRunningOut});
  clips.push_back({"sfx_TurnChange", false, -8, [](Random&) {
                     return Arpeggio(BellVoice, {79, 84}, 0.12, 0.45);
                   }});
}

}  // namespace soundsynth
