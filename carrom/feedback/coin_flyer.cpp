/*
 * Builds a one-off flight from random offsets and durations, then destroys the coin. The opponent
 * kind jumps to a scattered start and flies straight in; the other kind bursts out from the source
 * before heading for the destination.
 */
#include "carrom/feedback/coin_flyer.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"

namespace carrom {

void CoinFlyer::startAnimation() {
  platform::Random& random = platform::Engine::Current().random();
  platform::Transform& own = transform();
  platform::GameObject* self = &gameObject();
  // Read before the coin is moved, so without a destination it returns to where it stood. The end
  // is a fixed point: a destination that moves later is not followed.
  const platform::Vector3 end = destination ? destination->position() : own.position();
  platform::Sequence flight = platform::Tweens::NewSequence();
  if (flyerType == COIN_FLYER_TYPE::FINDING_OPPONENT) {
    const float dx = static_cast<float>(random.Range(-200, 200));
    const float dy = static_cast<float>(random.Range(0, 200));
    own.SetPosition(own.position() + platform::Vector3{dx, dy, 0});
    flight.Append(platform::DOMove(own, end, random.Range(0.2f, 1.0f)));
  } else {
    // Must come before the first tween is built, since its target is an offset from this position.
    if (source) own.SetPosition(source->position());
    own.SetLocalScale({0.8f, 0.8f, 0.8f});
    const float dx = static_cast<float>(random.Range(-400, 400));
    const float dy = static_cast<float>(random.Range(0, 200));
    flight
        .Append(platform::DOMove(own, own.position() + platform::Vector3{dx, dy, 0},
                                 random.Range(0.1f, 0.3f)))
        .Append(platform::DOMove(own, end, random.Range(0.3f, 1.2f))
                    .SetEase(platform::Ease::InOutBack));
  }
  platform::Handle<platform::GameObject> target(self);
  flight.AppendCallback([target] { platform::Destroy(target); }).SetLink(*self);
}

}  // namespace carrom
