#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "app/widgets/cheer_type.h"

namespace ludo {

// The cheer banners. For now a cheer is a log line of its message; the banners are not drawn.
class Ludo_CheersManager : public hub::InstanceOF<Ludo_CheersManager> {
 public:
  void showCheer(const std::string& message, hub::CHEER_TYPE type);
};

}  // namespace ludo
