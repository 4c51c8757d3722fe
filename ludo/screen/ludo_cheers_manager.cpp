#include "ludo/screen/ludo_cheers_manager.h"

#include "platform/core/log.h"

namespace ludo {

void Ludo_CheersManager::showCheer(const std::string& message, hub::CHEER_TYPE /*type*/) {
  platform::Log::Info(message);
}

}  // namespace ludo
