/*
 * Runs one score label from its creation to its destruction. The template builds the object, Awake
 * collects its components, and Play sets the text and starts the Flight coroutine, which moves,
 * scales and fades the label and then destroys its object. The caller has to position the label
 * before calling Play, because the flight takes its starting point from there.
 */
#include "sudoku/score/score_popup_ui.h"

#include "platform/core/time.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace hub {
namespace {

constexpr platform::Vector2 kPopupSize{420, 96};
constexpr float kPopupFontSize = 56;

}  // namespace

void ScorePopupUI::Awake() {
  label = GetComponent<platform::Text>();
  if (!label) label = GetComponentInChildren<platform::Text>(true);
  _canvasGroup = GetComponent<platform::CanvasGroup>();
  _rect = dynamic_cast<platform::RectTransform*>(&transform());
}

void ScorePopupUI::Play(const std::string& text, platform::Color colour, float duration,
                        float distance, const platform::AnimationCurve& scaleCurve,
                        const platform::AnimationCurve& fadeCurve, float delay) {
  if (platform::Text* found = label.Get()) {
    found->SetText(text);
    found->SetColor(colour);
  }
  StartCoroutine(Flight(duration, distance, scaleCurve, fadeCurve, delay));
}

void ScorePopupUI::SetAlpha(float alpha) {
  if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

// The curves are taken by value: the coroutine runs on after Play returns, when references to the
// caller's curves might no longer be valid.
platform::Routine ScorePopupUI::Flight(float duration, float distance,
                                       platform::AnimationCurve scaleCurve,
                                       platform::AnimationCurve fadeCurve, float delay) {
  // Hidden before the wait, so a delayed popup does not show at full alpha until its turn.
  SetAlpha(0);
  if (delay > 0) co_await platform::WaitForSeconds(delay);
  const platform::Vector2 origin = _rect ? _rect->anchoredPosition() : platform::Vector2{};
  float elapsed = 0;
  // A duration of zero or less skips the loop, and with it the division, and goes straight to
  // Destroy.
  while (elapsed < duration) {
    const float t = elapsed / duration;
    if (platform::RectTransform* rect = _rect.Get()) {
      rect->SetAnchoredPosition({origin.x, origin.y + t * distance});
    }
    SetAlpha(fadeCurve.Evaluate(t));
    // Growth uses its own clock: with a duration of 1.4 s it ends after 0.21 s, so at 0.105 s the
    // curve is read at 0.5, and later frames read it at 1.
    const float scale = scaleCurve.Evaluate(t < kGrowPart ? t / kGrowPart : 1.0f);
    transform().SetLocalScale({scale, scale, scale});
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  platform::Destroy(&gameObject());
}

ScorePopupTemplate ScorePopupTemplate::Standard() {
  return {[](platform::GameObject* parent) -> ScorePopupUI* {
    platform::Text* text = platform::MakeText(parent, "ScorePopup", "", kPopupFontSize);
    text->SetFontStyle(platform::FontStyle::Bold);
    platform::GameObject* object = &text->gameObject();
    platform::Place(object, {0.5f, 0.5f}, kPopupSize);
    object->AddComponent<platform::CanvasGroup>()->SetBlocksRaycasts(false);
    return object->AddComponent<ScorePopupUI>();
  }};
}

}  // namespace hub
