#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Collider;
class GameObject;
struct Collision;
}  // namespace platform

namespace carrom {

// One of the room bot's striker spots: a trigger of the striker's size on the baseline. A coin
// over it blocks it, so the bot takes no shot from there.
class Ai_Controller : public platform::Component {
 public:
  bool isBlocked = false;
  // Its child "AI_target".
  platform::Handle<platform::GameObject> targetObj;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;
};

}  // namespace carrom
