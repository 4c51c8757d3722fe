/*
 * Turns the dice and picks its face from the time passed since it was enabled, so the pace does
 * not hang on the frame rate.
 */
#include "ludo/scenes/dice_spin.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace ludo {
namespace {

// A tumbling order: no face follows itself or its neighbour in count.
constexpr std::array<int, 6> kTumble{3, 6, 1, 4, 2, 5};

}  // namespace

void DiceSpin::OnEnable() {
  elapsed_ = 0;
  // No step is -1, so the first Update always has a face to set.
  shown_ = -1;
  transform().SetLocalEulerAngles({0, 0, 0});
}

void DiceSpin::Update() {
  const float dt = platform::Time::deltaTime();
  elapsed_ += dt;
  transform().Rotate({0, 0, degreesPerSecond * dt});
  const int step = static_cast<int>(elapsed_ / secondsPerFace);
  // At 0.15 s the step is 2, kTumble[2] is 1, and faces[0] is shown.
  if (step == shown_ || faces.size() < kTumble.size()) return;
  shown_ = step;
  if (platform::Image* image = face.Get()) {
    image->SetSprite(
        faces[static_cast<std::size_t>(kTumble[static_cast<std::size_t>(step % 6)] - 1)]);
  }
}

}  // namespace ludo
