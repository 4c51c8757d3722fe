#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/handle.h"

namespace platform {

// Base of everything the engine can destroy: game objects and components. Its life token is
// what weak handles watch.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  // False from the moment Destroy was called; the memory stays until the end of the frame.
  bool IsAlive() const { return life_->alive; }
  std::int64_t GetInstanceID() const { return instance_id_; }

 private:
  friend class Engine;
  void MarkDestroyed() { life_->alive = false; }

  std::shared_ptr<LifeToken> life_;
  std::int64_t instance_id_;
};

}  // namespace platform
