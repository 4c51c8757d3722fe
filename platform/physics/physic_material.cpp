/*
 * Holds the bounce and friction values of a surface and keeps them finite and in range. The
 * constructor goes through the same setters as later changes, so both follow the same rules, and
 * each accepted change raises the version number.
 */
#include "platform/physics/physic_material.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

PhysicMaterial::PhysicMaterial(std::string name, float bounciness, float staticFriction,
                               float dynamicFriction)
    : name_(std::move(name)) {
  // A refused argument leaves the field at its initial value; the name is already set for the
  // error message.
  SetBounciness(bounciness);
  SetStaticFriction(staticFriction);
  SetDynamicFriction(dynamicFriction);
}

bool PhysicMaterial::Accept(float value, const char* what) const {
  if (std::isfinite(value)) return true;
  Log::Errorf("Physic material '{}' keeps its {}: {} is not a number it can take", name_, what,
              value);
  return false;
}

void PhysicMaterial::SetBounciness(float value) {
  if (!Accept(value, "bounciness")) return;
  // 1.5 is stored as 1 and -0.2 as 0, without a log line.
  bounciness_ = std::clamp(value, 0.0f, 1.0f);
  // Raised even when the stored value stays the same.
  ++version_;
}

void PhysicMaterial::SetStaticFriction(float value) {
  if (!Accept(value, "static friction")) return;
  // Friction has no upper limit, only a floor at zero.
  static_friction_ = std::max(0.0f, value);
  ++version_;
}

void PhysicMaterial::SetDynamicFriction(float value) {
  if (!Accept(value, "dynamic friction")) return;
  dynamic_friction_ = std::max(0.0f, value);
  ++version_;
}

const PhysicMaterial& PhysicMaterial::Default() {
  // Built on the first call and shared by all callers, hence const.
  static const PhysicMaterial material("Default");
  return material;
}

}  // namespace platform
