#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/animation_curve.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace hub {

// One floating score label: it waits its delay unseen, then grows in, rises and fades out, and
// is destroyed at the end of its flight.
class ScorePopupUI : public platform::Component {
 public:
  // While the flight's first part runs the label grows to its full size.
  static constexpr float kGrowPart = 0.15f;

  platform::Handle<platform::Text> label;
  platform::Handle<platform::CanvasGroup> _canvasGroup;
  platform::Handle<platform::RectTransform> _rect;

  // Takes the label, the alpha group and the layout rectangle on its own object.
  void Awake() override;

  void Play(const std::string& text, platform::Color colour, float duration, float distance,
            const platform::AnimationCurve& scaleCurve, const platform::AnimationCurve& fadeCurve,
            float delay);

 private:
  platform::Routine Flight(float duration, float distance, platform::AnimationCurve scaleCurve,
                           platform::AnimationCurve fadeCurve, float delay);
  void SetAlpha(float alpha);
};

// The popup as the designer made it: each call builds a fresh copy under a parent. An empty
// template shows no popup.
struct ScorePopupTemplate {
  std::function<ScorePopupUI*(platform::GameObject* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }

  // Our popup: a bold label over nothing, taking no pointers.
  static ScorePopupTemplate Standard();
};

}  // namespace hub
