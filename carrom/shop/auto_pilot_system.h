#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Transform;
}

namespace carrom {

// A clear line from a token to a pocket.
struct TokenPocket {
  float distance = 0;
  platform::Vector3 direction;
  platform::Handle<platform::Transform> whichPocket;
  platform::Handle<platform::Transform> whichToken;
};

struct FinalShot {
  platform::Vector3 strikerPos;
  platform::Vector3 strikerDirection;
  TokenPocket tokenPocket;
};

// A shot finder nothing calls: from each token toward each pocket, a cast of the token's size
// that reaches an object tagged "Pocket" records that line.
class AutoPilotSystem : public platform::Component {
 public:
  static constexpr float kCastRange = 100;
  std::vector<platform::Handle<platform::Transform>> pocketList;
  std::vector<platform::Handle<platform::Transform>> tokenList;
  std::vector<TokenPocket> tokenPockets;

  void findAutoShot(platform::Vector3 shotFrom);
};

}  // namespace carrom
