/*
 * Creates three dots in Awake, then derives their size and opacity from the clock on each Update,
 * with no animation state kept between frames.
 */
#include "app/scenes/splash_mark.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"

namespace hub {

void SplashMark::Awake() {
  for (int i = 0; i < 3; ++i) {
    platform::Image* dot =
        platform::MakePanel(&gameObject(), "Dot" + std::to_string(i),
                            platform::Theme::kTextOnPrimary, platform::Sprite::Circle());
    // The offsets come out as -64, 0 and 64, which centres the row.
    platform::Place(&dot->gameObject(), {0.5f, 0.5f}, {36, 36}, {(i - 1) * 64.0f, 0});
    dots_.push_back(dot);
  }
}

void SplashMark::Update() {
  const double now = platform::Time::unscaledTime();
  for (std::size_t i = 0; i < dots_.size(); ++i) {
    // A cycle lasts 2π / 4, about 1.57 s, and each dot trails the one before it by 0.8 / 4 = 0.2
    // s.
    const float phase = static_cast<float>(now * 4.0 - static_cast<double>(i) * 0.8);
    // Maps the sine to 0..1, so the scale runs from 0.7 to 1.2 and the alpha from 0.45 to 1.
    const float swell = 0.5f + 0.5f * std::sin(phase);
    dots_[i]->transform().SetLocalScale({0.7f + 0.5f * swell, 0.7f + 0.5f * swell, 1});
    dots_[i]->SetColor(platform::Theme::kTextOnPrimary.WithAlpha(0.45f + 0.55f * swell));
  }
}

}  // namespace hub
