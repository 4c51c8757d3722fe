#pragma once

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

// The pre-level popup: the level's title, its black and white targets and its lives.
class WhichTargetView : public platform::Component {
 public:
  platform::Handle<platform::Text> title;
  platform::Handle<platform::GameObject> targetWhite;
  platform::Handle<platform::GameObject> targetBlack;
  platform::Handle<platform::Text> targetWhiteText;
  platform::Handle<platform::Text> targetBlackText;
  platform::Handle<platform::GameObject> lives;
  platform::Handle<platform::Text> livesText;

  // For the level in "_LevelOnTemp" of the campaign given.
  void setWhichTargetView(LEVEL_FROM levelIsFrom);
};

// A campaign's progress bar: the open level's share of the list, refreshed when it changes.
class ProgressFill : public platform::Component {
 public:
  LEVEL_FROM type = LEVEL_FROM::ORIGINAL;
  platform::Handle<platform::Image> progressImg;
  int lastFillLevel = 0;
  int currentFillLevel = -1;

  void Update() override;

 private:
  bool foundDataManager_ = false;
};

// The open level's number ("#7") of a campaign, every frame.
class txtSync_levelOn : public platform::Component {
 public:
  LEVEL_FROM lEVEL_FROM = LEVEL_FROM::ORIGINAL;
  platform::Handle<platform::Text> thisText;

  void Update() override;
};

}  // namespace carrom
