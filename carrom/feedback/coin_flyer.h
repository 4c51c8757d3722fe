#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Transform;
}

namespace carrom {

enum class COIN_FLYER_TYPE { FINDING_OPPONENT = 0, COLLECTING_REWARD = 1 };

// A coin that flies between two places on screen and then destroys its own object. Whoever
// makes it sets the ends and the kind before it starts; several made at once spread out by
// their random timings.
class CoinFlyer : public platform::Component {
 public:
  platform::Handle<platform::Transform> source;
  platform::Handle<platform::Transform> destination;
  COIN_FLYER_TYPE flyerType = COIN_FLYER_TYPE::FINDING_OPPONENT;
  float timeToAnimate = 0.2f;  // not read

  void Start() override { startAnimation(); }
  void startAnimation();
};

}  // namespace carrom
