#pragma once

#include <limits>
#include <vector>

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace carrom {

// One card of a level map: its number, lock, stars and special marks.
class LevelCardBtn : public platform::Component {
 public:
  platform::Handle<platform::GameObject> star1;
  platform::Handle<platform::GameObject> star2;
  platform::Handle<platform::GameObject> star3;
  platform::Handle<platform::GameObject> specialBg;
  platform::Handle<platform::GameObject> specialImg;
  platform::Handle<platform::GameObject> levelNumber;  // with a Text
  platform::Handle<platform::GameObject> lockImage;
  platform::Handle<platform::GameObject> star1Holder;
  platform::Handle<platform::GameObject> star2Holder;
  platform::Handle<platform::GameObject> star3Holder;
  platform::Handle<platform::Button> button;

  // The level number the card shows, read back from its text; -1 when it holds none (anything
  // but a whole number from 1).
  int ShownNumber() const;
};

// One page of level cards.
class LevelCardHolder : public platform::Component {
 public:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();

  int levelOn_Global = 0;  // the progress
  int levelsStartIndex = 0;
  int totalLevelsToDraw = 12;
  std::vector<platform::Handle<LevelCardBtn>> levelCardsList;
  // Not read.
  int setNumber = 0;
  int totalLevel = 0;

  void hideLevelBtns();
  // Draws totalLevelsToDraw cards from levelsStartIndex: locked above the progress and from
  // playable on (levels without a layout), open at it, starred below it.
  void setLevelsUI(LEVEL_FROM levelFrom, int playable = kUnlimited);
};

}  // namespace carrom
