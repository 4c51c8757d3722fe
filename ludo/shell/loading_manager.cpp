#include "ludo/shell/loading_manager.h"

namespace ludo {

LoadingManager& LoadingManager::Instance() {
  static LoadingManager overlay;
  return overlay;
}

void LoadingManager::Loading(bool /*show*/, bool /*isFull*/) {}

}  // namespace ludo
