/*
 * Builds the tweens that move or resize a RectTransform. Each function wraps getters and setters
 * on the transform in a driver, and AnchoredTween registers that driver and binds the tween to the
 * transform. Plain moves use a ValueDriver, punch and shake an OffsetDriver around the position
 * captured at the start, and the jump a JumpDriver wrapped in a sequence.
 */
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/effect_drivers.h"
#include "platform/tween/transform_bind.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_driver.h"

namespace platform {
namespace {

using tween_detail::Bind;
using tween_detail::Register;

// Takes over the driver and is the common last step for every tween here, the size tween included,
// so that none is left unbound.
Tween AnchoredTween(RectTransform& transform, std::unique_ptr<tween_detail::TweenDriver> driver,
                    float duration) {
  return Bind(Register(std::move(driver), duration), transform);
}

std::function<Vector2()> AnchoredGetter(RectTransform& transform) {
  // The closure keeps a bare pointer and does not own the transform, so it must not run after the
  // transform is destroyed. The same holds for the other lambdas that capture t.
  RectTransform* t = &transform;
  return [t] { return t->anchoredPosition(); };
}

std::function<void(Vector2)> AnchoredSetter(RectTransform& transform) {
  RectTransform* t = &transform;
  return [t](Vector2 v) { t->SetAnchoredPosition(v); };
}

}  // namespace

Tween DOAnchorPos(RectTransform& transform, Vector2 endValue, float duration) {
  return AnchoredTween(transform,
                       std::make_unique<tween_detail::ValueDriver<Vector2>>(
                           AnchoredGetter(transform), AnchoredSetter(transform), endValue),
                       duration);
}

Tween DOAnchorPosX(RectTransform& transform, float endValue, float duration) {
  RectTransform* t = &transform;
  return AnchoredTween(transform,
                       std::make_unique<tween_detail::ValueDriver<float>>(
                           [t] { return t->anchoredPosition().x; },
                           [t](float x) {
                             // y is read afresh at each write instead of being captured, so a
                             // tween on y can run at the same time without being overwritten.
                             t->SetAnchoredPosition({x, t->anchoredPosition().y});
                           },
                           endValue),
                       duration);
}

Tween DOAnchorPosY(RectTransform& transform, float endValue, float duration) {
  RectTransform* t = &transform;
  return AnchoredTween(transform,
                       std::make_unique<tween_detail::ValueDriver<float>>(
                           [t] { return t->anchoredPosition().y; },
                           [t](float y) {
                             t->SetAnchoredPosition({t->anchoredPosition().x, y});
                           },
                           endValue),
                       duration);
}

Tween DOSizeDelta(RectTransform& transform, Vector2 endValue, float duration) {
  RectTransform* t = &transform;
  return AnchoredTween(
      transform,
      std::make_unique<tween_detail::ValueDriver<Vector2>>(
          [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, endValue),
      duration);
}

Tween DOPunchAnchorPos(RectTransform& transform, Vector2 punch, float duration, int vibrato,
                       float elasticity) {
  // The swing count is fixed here from the duration given: a vibrato of 10 over 0.5 seconds makes
  // 5 swings.
  const int swings = tween_detail::PunchSwings(vibrato, duration);
  const Vector3 punch3{punch.x, punch.y, 0};
  // Captures by value, because the closure is called long after this function has returned.
  auto shape = [punch3, swings, elasticity](float t) {
    return tween_detail::PunchOffset(punch3, t, swings, elasticity);
  };
  // The punch shape already holds its own timing, so progress must arrive linear; the default ease
  // of a tween would squeeze the early swings together and stretch the late ones.
  return AnchoredTween(transform,
                       std::make_unique<tween_detail::OffsetDriver<Vector2>>(
                           AnchoredGetter(transform), AnchoredSetter(transform), shape),
                       duration)
      .SetEase(Ease::Linear);
}

Tween DOShakeAnchorPos(RectTransform& transform, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut) {
  return DOShakeAnchorPos(transform, duration, Vector2{strength, strength}, vibrato, randomness,
                          fadeOut);
}

Tween DOShakeAnchorPos(RectTransform& transform, float duration, Vector2 strength, int vibrato,
                       float randomness, bool fadeOut) {
  // The random points are drawn now, not when the tween starts, so loops of one tween repeat the
  // same path. std::function needs a copyable callable, and the shared pointer lets all its copies
  // use one path. A z strength of 0 keeps the shake in the plane.
  auto path = std::make_shared<tween_detail::ShakePath>(Vector3{strength.x, strength.y, 0},
                                                        duration, vibrato, randomness, fadeOut,
                                                        Engine::Current().random());
  auto shape = [path](float t) { return path->At(t); };
  return AnchoredTween(transform,
                       std::make_unique<tween_detail::OffsetDriver<Vector2>>(
                           AnchoredGetter(transform), AnchoredSetter(transform), shape),
                       duration)
      .SetEase(Ease::Linear);
}

Sequence DOJumpAnchorPos(RectTransform& transform, Vector2 endValue, float jumpPower, int numJumps,
                         float duration) {
  // From (0, 0) to (100, 0) with power 50 and 2 jumps, a quarter of the way gives (25, 50), the
  // top of the first hop.
  auto driver = std::make_unique<tween_detail::JumpDriver<Vector2>>(
      AnchoredGetter(transform), AnchoredSetter(transform), endValue, jumpPower, numJumps);
  // Linear progress keeps the hops equally long and the sideways speed constant.
  Tween hops = AnchoredTween(transform, std::move(driver), duration).SetEase(Ease::Linear);
  Sequence jump = Tweens::NewSequence();
  jump.Append(hops);
  // The tween was bound in AnchoredTween; the sequence around it is a separate object and needs
  // its own binding.
  Bind(jump, transform);
  return jump;
}

}  // namespace platform
