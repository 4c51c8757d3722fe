#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "app/rewards/resource_type.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

// One booster button: undo, eraser or hint, with the player's count. Without any left it
// offers a rewarded video that grants two.
class YV_BoosterBtn : public platform::Component {
 public:
  static constexpr int kRewardedAmount = 2;

  RESOURCE_TYPE _type = RESOURCE_TYPE::HINT;
  platform::Handle<platform::GameObject> _withAds;
  platform::Handle<platform::Text> _textCount;
  platform::Handle<platform::Image> _icon;
  bool hasPower = false;

  // The profile count of this kind (0 for a kind that is not a booster).
  static int CountOf(RESOURCE_TYPE type);

  void SetUI();
  void Click_Action();
  void ShowRewarded();
};

// The booster row.
class YV_BoosterBar : public InstanceOF<YV_BoosterBar> {
 public:
  std::vector<platform::Handle<YV_BoosterBtn>> boosterBtns;

  void Start() override { SetUI(); }
  void SetUI();
};

}  // namespace hub
