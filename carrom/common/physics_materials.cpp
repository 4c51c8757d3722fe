/*
 * Makes one set of materials per engine on first use and returns that same set on every later
 * call.
 */
#include "carrom/common/physics_materials.h"

#include "platform/core/engine_local.h"

namespace carrom {

PhysicsMaterials& SharedPhysicsMaterials() {
  static platform::EngineLocal<std::shared_ptr<PhysicsMaterials>> materials;
  std::shared_ptr<PhysicsMaterials>& live = materials.Get();
  if (live == nullptr) live = std::make_shared<PhysicsMaterials>();
  return *live;
}

}  // namespace carrom
