#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How a surface bounces and rubs. Colliders share one (through a std::shared_ptr), and it may be
// edited while play runs: every collider that holds it follows from the next fixed step. Where
// two surfaces touch, each value is the average of the two materials'.
//
// Bounciness 0 keeps nothing of the speed into the contact, 1 all of it. Friction slows the
// sliding along a contact: a body resting on a surface (the board under a disc) slows by the
// combined dynamic friction times gravity, and starts to slide only when pushed past the
// combined static friction.
class PhysicMaterial {
 public:
  explicit PhysicMaterial(std::string name = {}) : name_(std::move(name)) {}
  PhysicMaterial(std::string name, float bounciness, float staticFriction, float dynamicFriction);

  const std::string& name() const { return name_; }
  float bounciness() const { return bounciness_; }
  // 0..1; a value that is not finite is refused with a logged error, as for the frictions.
  void SetBounciness(float value);
  float staticFriction() const { return static_friction_; }
  // 0 or more.
  void SetStaticFriction(float value);
  float dynamicFriction() const { return dynamic_friction_; }
  void SetDynamicFriction(float value);

  // Grows with every change, so the physics world knows what to copy.
  std::uint64_t version() const { return version_; }

  // The material of a collider that has none.
  static const PhysicMaterial& Default();

 private:
  bool Accept(float value, const char* what) const;

  std::string name_;
  float bounciness_ = 0;
  float static_friction_ = 0.6f;
  float dynamic_friction_ = 0.6f;
  std::uint64_t version_ = 1;
};

}  // namespace platform
