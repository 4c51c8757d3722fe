#include "services/store/store_front_setup.h"

#include "platform/core/game_object.h"
#include "services/store/purchase_manager.h"

namespace hub {

void AddStoreFront(platform::GameObject* managers) {
  // A duplicate managers object has already removed itself.
  if (managers == nullptr || !managers->IsAlive()) return;
  platform::GameObject* front = platform::CreateGameObject("StoreFront", managers);
  front->AddComponent<PurchaseManager>()->_dataSet = ShopData::Shared();
}

}  // namespace hub
