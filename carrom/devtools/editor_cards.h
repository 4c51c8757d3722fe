#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

// The level editor's page of numbered cards: open up to one past the progress, locked above.
// Every card opens, whether the list holds its layout or not.
class EditorCardBtn : public platform::Component {
 public:
  platform::Handle<platform::Text> levelNumber;
  platform::Handle<platform::GameObject> lockImage;
  platform::Handle<platform::Button> button;

  // The number the card shows; -1 when it shows none.
  int ShownNumber() const;
};

class EditorCardHolder : public platform::Component {
 public:
  int levelOn_Global = 0;  // the progress
  int levelsStartIndex = 0;
  int totalLevelsToDraw = 12;
  std::vector<platform::Handle<EditorCardBtn>> levelCardsList;

  void hideLevelBtns();
  void setLevelsUI();
};

}  // namespace carrom
