#pragma once

#include <string>
#include <vector>

#include "carrom/shop/token_item.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

// Carrom components that no code of the game places, calls or reads. They are kept with their
// fields so that their names keep a meaning for designers; none has behaviour of its own.
namespace carrom {

class AudioManager : public platform::Component {};
class MascotManager : public platform::Component {};
class MultiplayerRooms : public platform::Component {};
class TextSaver : public platform::Component {};
class ReviveController : public platform::Component {};
class ButtonClickManager : public platform::Component {
 public:
  void playClickSound() {}
};

// A designer data record of the levels' experience steps; nothing reads it.
struct Xp {
  int id = 0;
  int pointsRequired = 0;
  int levelRewardType = 0;
  int chestType = 0;
  std::string rewardKey;
  platform::Sprite rewardImage;
};

struct TokenInfo {
  platform::Vector3 coinPos;
  platform::Color tokenColor;
};

// Token layouts that were never filled: its lists stay empty.
class TokenPatternManager : public platform::Component {
 public:
  std::vector<platform::Handle<TokenItem>> tokenList;
  std::vector<platform::Vector3> pattern1;
  std::vector<platform::Vector3> pattern2;
  std::vector<platform::Vector3> pattern3;
  std::vector<platform::Vector3> pattern4;
  std::vector<TokenInfo> pattern5;
};

}  // namespace carrom
