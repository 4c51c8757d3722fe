/*
 * Builds the tweens that move, scale, turn, punch, shake and hop a transform. Each shortcut picks
 * a getter and setter pair or a rotation driver, wraps it in a tween and passes it through Bind,
 * which sets the target and the link to the game object. The drivers and lambdas keep a plain
 * pointer to the transform and don't own it. Punches and shakes are offset shapes fed through
 * OffsetTween, and jumps are the one kind returned as a Sequence. DOKill finds the tweens again by
 * the same target id that Bind gave them.
 */
#include "platform/tween/transform_tweens.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/effect_drivers.h"
#include "platform/tween/transform_bind.h"
#include "platform/tween/value_driver.h"

namespace platform {
namespace {

using tween_detail::Bind;
using tween_detail::JumpDriver;
using tween_detail::OffsetDriver;
using tween_detail::Register;

// Brings an angle into -180..180, the shorter way round. fmod keeps the sign, so both sides need a
// correction: 270 becomes -90, -270 becomes 90 and 540 becomes 180. Exactly 180 and -180 stay as
// they are.
float WrapDegrees180(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}

// Turns a transform by interpolating its three Euler angles separately. Capture has to run before
// Apply, since it fills start_ and change_, from which each frame's angles are worked out.
class EulerDriver final : public tween_detail::TweenDriver {
 public:
  EulerDriver(Transform* transform, bool local, Vector3 endValue, RotateMode mode)
      : transform_(transform), local_(local), end_(endValue), mode_(mode) {}

  void Capture(bool relative) override {
    start_ = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
    // A relative end value is the change itself, so it is neither measured from the start nor
    // wrapped, whatever the mode: a relative 720 makes two full turns.
    if (relative) {
      change_ = end_;
    } else if (mode_ == RotateMode::FastBeyond360) {
      // Without wrapping, the full difference is travelled: from 0 to 720 is two turns, and from
      // 350 to 10 is 340 degrees backwards.
      change_ = end_ - start_;
    } else {
      // Each axis takes its own shorter way: from 350 to 10 the difference of -340 wraps to 20, so
      // the angle runs up to 370, the same direction as 10.
      const Vector3 difference = end_ - start_;
      change_ = {WrapDegrees180(difference.x), WrapDegrees180(difference.y),
                 WrapDegrees180(difference.z)};
    }
  }
  void Apply(float progress, int incrementalLoops) override {
    // Loops already added up count as whole changes. With a change of 90, two such loops and a
    // progress of 0.5, the angle is the start plus 225. Working from start_ each time, not from
    // the current angle, keeps errors from building up.
    const Vector3 angles = start_ + change_ * (static_cast<float>(incrementalLoops) + progress);
    if (local_) {
      transform_->SetLocalEulerAngles(angles);
    } else {
      transform_->SetEulerAngles(angles);
    }
  }

 private:
  Transform* transform_;
  bool local_;
  Vector3 end_;
  RotateMode mode_;
  Vector3 start_;
  Vector3 change_;
};

// Turns a transform along the arc between two rotations, so the axes move together, unlike in
// EulerDriver. Here too Capture must come before Apply, as it sets start_ and target_.
class QuaternionDriver final : public tween_detail::TweenDriver {
 public:
  QuaternionDriver(Transform* transform, bool local, Quaternion endValue)
      : transform_(transform), local_(local), end_(endValue) {}

  void Capture(bool relative) override {
    start_ = local_ ? transform_->localRotation() : transform_->rotation();
    // The result goes into target_ and end_ stays as given, so a repeated Capture would apply a
    // relative turn to the new start once, not on top of the last one.
    target_ = relative ? start_ * end_ : end_;
  }
  void Apply(float progress, int /*incrementalLoops*/) override {
    // Unclamped, so an ease that overshoots carries the rotation past the target and back: a
    // progress of 1.1 goes a tenth of the arc too far.
    const Quaternion rotation = Quaternion::SlerpUnclamped(start_, target_, progress);
    if (local_) {
      transform_->SetLocalRotation(rotation);
    } else {
      transform_->SetRotation(rotation);
    }
  }

 private:
  Transform* transform_;
  bool local_;
  Quaternion end_;
  Quaternion start_;
  Quaternion target_;
};

// One axis of a vector property, the other axes read afresh each time.
template <typename Get, typename Set>
Tween AxisTween(Transform& transform, Get get, Set set, int axis, float endValue, float duration) {
  Transform* t = &transform;
  auto read = [t, get, axis] {
    // An axis of 0 is x, 1 is y and anything else is z; write picks its component by the same
    // rule, and the two must agree.
    const Vector3 v = get(*t);
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
  };
  auto write = [t, get, set, axis](float value) {
    // The setter takes a whole vector, so the current one is read first and a single component
    // replaced: writing 5 to y of (1, 2, 3) sets (1, 5, 3), with x and z as other tweens left
    // them.
    Vector3 v = get(*t);
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    set(*t, v);
  };
  return Bind(tween_detail::MakeDriven<float>(read, write, endValue, duration), transform);
}

// Writes all three components each time. Run together with an AxisTween on the same property,
// whichever is applied later in the frame decides that axis.
template <typename Get, typename Set>
Tween VectorTween(Transform& transform, Get get, Set set, Vector3 endValue, float duration) {
  Transform* t = &transform;
  return Bind(
      tween_detail::MakeDriven<Vector3>([t, get] { return get(*t); },
                                        [t, set](Vector3 v) { set(*t, v); }, endValue, duration),
      transform);
}

// Getter and setter pairs for the templates in this file. A pair has to name the same property in
// the same space; reading the world position and writing the local one would shift a transform
// that has a parent.
const auto kPosition = [](const Transform& t) { return t.position(); };
const auto kSetPosition = [](Transform& t, Vector3 v) { t.SetPosition(v); };
const auto kLocalPosition = [](const Transform& t) { return t.localPosition(); };
const auto kSetLocalPosition = [](Transform& t, Vector3 v) { t.SetLocalPosition(v); };
const auto kScale = [](const Transform& t) { return t.localScale(); };
const auto kSetScale = [](Transform& t, Vector3 v) { t.SetLocalScale(v); };
// Used for punches and shakes, which add an offset in degrees to the local angles. The rotate
// shortcuts go through the drivers instead, which handle the way round.
const auto kEuler = [](const Transform& t) { return t.localEulerAngles(); };
const auto kSetEuler = [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); };

// Plays a shape, a function from progress to an offset, on top of a property. The ease is set to
// linear because the shape already holds the timing of the motion; another ease would stretch and
// squeeze its swings.
template <typename Get, typename Set>
Tween OffsetTween(Transform& transform, Get get, Set set, std::function<Vector3(float)> shape,
                  float duration) {
  Transform* t = &transform;
  auto driver = std::make_unique<OffsetDriver<Vector3>>(
      [t, get] { return get(*t); }, [t, set](Vector3 v) { set(*t, v); }, std::move(shape));
  return Bind(Register(std::move(driver), duration).SetEase(Ease::Linear), transform);
}

// Works out the number of swings once, from vibrato and duration, and captures it by value, so the
// returned function depends on nothing outside itself.
std::function<Vector3(float)> PunchShape(Vector3 punch, float duration, int vibrato,
                                         float elasticity) {
  const int swings = tween_detail::PunchSwings(vibrato, duration);
  return [punch, swings, elasticity](float t) {
    return tween_detail::PunchOffset(punch, t, swings, elasticity);
  };
}

std::function<Vector3(float)> ShakeShape(Vector3 strength, float duration, int vibrato,
                                         float randomness, bool fadeOut) {
  // Built when the tween is made, so this needs a current engine. std::function must be copyable,
  // and the shared pointer lets its copies use one path instead of each holding its own.
  auto path = std::make_shared<tween_detail::ShakePath>(strength, duration, vibrato, randomness,
                                                        fadeOut, Engine::Current().random());
  return [path](float t) { return path->At(t); };
}

template <typename Get, typename Set>
Sequence JumpTween(Transform& transform, Get get, Set set, Vector3 endValue, float jumpPower,
                   int numJumps, float duration) {
  Transform* t = &transform;
  auto driver = std::make_unique<JumpDriver<Vector3>>([t, get] { return get(*t); },
                                                      [t, set](Vector3 v) { set(*t, v); }, endValue,
                                                      jumpPower, numJumps);
  // Linear for the same reason as in OffsetTween: the driver forms the hops itself.
  Tween hops = Bind(Register(std::move(driver), duration).SetEase(Ease::Linear), transform);
  Sequence jump = Tweens::NewSequence();
  jump.Append(hops);
  // Bind takes a Tween by value, but the copy shares its state with jump, so the target and link
  // are set on the sequence too and the returned handle can be dropped. Both the inner tween and
  // the sequence carry the target.
  tween_detail::Bind(jump, transform);
  return jump;
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
  return VectorTween(transform, kPosition, kSetPosition, endValue, duration);
}
Tween DOMoveX(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kPosition, kSetPosition, 0, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kPosition, kSetPosition, 1, endValue, duration);
}
Tween DOMoveZ(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kPosition, kSetPosition, 2, endValue, duration);
}
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
  return VectorTween(transform, kLocalPosition, kSetLocalPosition, endValue, duration);
}
Tween DOLocalMoveX(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kLocalPosition, kSetLocalPosition, 0, endValue, duration);
}
Tween DOLocalMoveY(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kLocalPosition, kSetLocalPosition, 1, endValue, duration);
}
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kLocalPosition, kSetLocalPosition, 2, endValue, duration);
}

// Building the Vector3 selects the overload below, so this doesn't call itself.
Tween DOScale(Transform& transform, float endValue, float duration) {
  return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}
Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
  return VectorTween(transform, kScale, kSetScale, endValue, duration);
}
Tween DOScaleX(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kScale, kSetScale, 0, endValue, duration);
}
Tween DOScaleY(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kScale, kSetScale, 1, endValue, duration);
}
Tween DOScaleZ(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, kScale, kSetScale, 2, endValue, duration);
}

// The false selects world angles; DOLocalRotate passes true and is otherwise the same. The mode
// matters only for end values that aren't relative.
Tween DORotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
  return Bind(Register(std::make_unique<EulerDriver>(&transform, false, endValue, mode), duration),
              transform);
}
Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
  return Bind(Register(std::make_unique<EulerDriver>(&transform, true, endValue, mode), duration),
              transform);
}
Tween DORotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
  return Bind(Register(std::make_unique<QuaternionDriver>(&transform, false, endValue), duration),
              transform);
}
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
  return Bind(Register(std::make_unique<QuaternionDriver>(&transform, true, endValue), duration),
              transform);
}

// The duration goes in twice, to the shape for its number of swings and to the tween for its
// length. The two must be equal, or the swings per second would no longer match vibrato. The other
// punches and the shakes follow the same rule.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity) {
  return OffsetTween(transform, kLocalPosition, kSetLocalPosition,
                     PunchShape(punch, duration, vibrato, elasticity), duration);
}
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
  return OffsetTween(transform, kScale, kSetScale, PunchShape(punch, duration, vibrato, elasticity),
                     duration);
}
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity) {
  return OffsetTween(transform, kEuler, kSetEuler, PunchShape(punch, duration, vibrato, elasticity),
                     duration);
}

// One strength for all three axes; the explicit Vector3 leads to the overload that does the work.
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut);
}
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  return OffsetTween(transform, kLocalPosition, kSetLocalPosition,
                     ShakeShape(strength, duration, vibrato, randomness, fadeOut), duration);
}
Tween DOShakeScale(Transform& transform, float duration, float strength, int vibrato,
                   float randomness, bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato,
                      randomness, fadeOut);
}
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut) {
  return OffsetTween(transform, kScale, kSetScale,
                     ShakeShape(strength, duration, vibrato, randomness, fadeOut), duration);
}
Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
  return DOShakeRotation(transform, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut);
}
// The strength is in degrees per axis and is added to the local Euler angles.
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                      float randomness, bool fadeOut) {
  return OffsetTween(transform, kEuler, kSetEuler,
                     ShakeShape(strength, duration, vibrato, randomness, fadeOut), duration);
}

Sequence DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                float duration) {
  return JumpTween(transform, kPosition, kSetPosition, endValue, jumpPower, numJumps, duration);
}
Sequence DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                     float duration) {
  return JumpTween(transform, kLocalPosition, kSetLocalPosition, endValue, jumpPower, numJumps,
                   duration);
}

// Must use TargetOf as Bind does, since tweens are matched by that address. A tween whose target
// was later changed with SetTarget isn't found here.
int DOKill(Transform& transform, bool complete) {
  return Tweens::Kill(tween_detail::TargetOf(transform), complete);
}

}  // namespace platform
