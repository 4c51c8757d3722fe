#pragma once

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"

namespace carrom {

// One room list (regular or elite). The rooms come with online play; until then the list
// shows no room.
class MultiplayerScript : public platform::Component {
 public:
  ONLINE_MODE type = ONLINE_MODE::ORIGINAL;

  void setRoomsData() {}
};

}  // namespace carrom
