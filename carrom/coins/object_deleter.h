#pragma once

#include "platform/core/component.h"

namespace carrom {

// A catch zone beyond the walls: destroys whatever collides with it or enters it.
class ObjectDeleter : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace carrom
