#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace carrom {

enum class TOKEN_TYPE { CARROM = 0, POOL = 1 };

// A piece of a board layout nothing builds: on touching a pocket it stops, turns into a trigger
// and glides into the pocket, shrinking to 1/1.2 of its size over the pocketing time, then
// snaps there.
class TokenItem : public platform::Component {
 public:
  TOKEN_TYPE tokenType = TOKEN_TYPE::CARROM;
  platform::Color color;
  int index = 0;

  void OnTriggerEnter(platform::Collider& other) override;
  void Update() override;

  bool gliding() const { return gliding_; }

 private:
  bool gliding_ = false;
  float elapsed_ = 0;
  platform::Vector3 fromPosition_;
  platform::Vector3 toPosition_;
  platform::Vector3 fromScale_;
};

}  // namespace carrom
