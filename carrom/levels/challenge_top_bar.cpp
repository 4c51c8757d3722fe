/*
 * Drives the star bar and the two number labels of a challenge level. updateStarBar sets a target
 * and draws nothing; updateBarUI then moves the shown fill toward it frame by frame and pops in
 * the stars on the way. resetStarBar puts both values, the flags and the star objects back
 * together, so that the stars can bounce again.
 */
#include "carrom/levels/challenge_top_bar.h"

#include <charconv>

#include "carrom/levels/challenge_rules.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void StarbarLoader::Start() {
  star1Earned = star2Earned = star3Earned = false;
}

void StarbarLoader::updateStarBar(int targetsLeft, int totalTargets, int starsEarned) {
  if (const auto target = challenge::StarBarTarget(targetsLeft, totalTargets, starsEarned)) {
    currentVal = *target;
  }
}

void StarbarLoader::resetStarBar() {
  if (platform::Image* bar = starbarValueBar.Get()) bar->SetFillAmount(0);
  for (const auto* star : {&starMain1, &starMain2, &starMain3}) {
    if (platform::GameObject* live = star->Get()) live->transform().SetLocalScale({0, 0, 0});
  }
  currentVal = 0;
  prevVal = 0;
  star1Earned = star2Earned = star3Earned = false;
}

void StarbarLoader::updateBarUI() {
  if (prevVal == currentVal) return;
  if (currentVal < prevVal) {
    prevVal = currentVal;
  } else {
    // The step is not capped at the target. From 0.39 toward 0.4, a frame of 0.016 s shows 0.406,
    // and the next frame drops back to 0.4. This overshoot lets the strict comparisons below
    // succeed for a target of exactly 0.4 or 0.66.
    prevVal += platform::Time::deltaTime();
  }
  if (platform::Image* bar = starbarValueBar.Get()) bar->SetFillAmount(prevVal);
  const auto bounceOnce = [this](bool& earned, const platform::Handle<platform::GameObject>& star) {
    if (earned) return;
    // Set even when the star object is gone, so the bounce is not tried again on later frames.
    earned = true;
    if (platform::GameObject* live = star.Get()) bounceAnimation(*live);
  };
  if (prevVal > 0.925f) {
    bounceOnce(star3Earned, starMain3);
  } else if (prevVal > 0.66f) {
    bounceOnce(star2Earned, starMain2);
  } else if (prevVal > 0.4f) {
    bounceOnce(star1Earned, starMain1);
  }
}

void StarbarLoader::bounceAnimation(platform::GameObject& star, int, float) {
  platform::Transform& pose = star.transform();
  pose.SetLocalScale({0, 0, 0});
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(pose, 1.3f, 0.1f))
      .Append(platform::DOScale(pose, 1, 0.1f))
      .SetLink(star);
}

int ChallengeTopBar::Strikes() const {
  const platform::Text* label = livesText.Get();
  if (label == nullptr) return 0;
  int strikes = 0;
  const std::string& text = label->text();
  // Text that does not start with a number leaves strikes at its initial 0.
  std::from_chars(text.data(), text.data() + text.size(), strikes);
  return strikes;
}

void ChallengeTopBar::SetStrikes(int strikes) {
  if (platform::Text* label = livesText.Get()) label->SetText(std::to_string(strikes));
}

void ChallengeTopBar::SetTargets(int coins) {
  if (platform::Text* label = targetText.Get()) label->SetText(std::to_string(coins));
}

}  // namespace carrom
