#pragma once

#include <vector>

#include "carrom/shop/board_look_index.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
}

namespace carrom {

using shop::BoardIndexer;

// The board of the match scene's look layers, on the object named "BoardRenderer".
class BoardRender : public platform::Component {
 public:
  platform::Handle<platform::Image> boardBase;
  platform::Handle<platform::Image> boardDesign;
  platform::Handle<platform::Image> boardMandela;
  platform::Handle<platform::Image> boardHoles;
};

// One preview card of the panel.
class BoardMaker : public platform::Component {
 public:
  platform::Handle<platform::Image> boardBase;
  platform::Handle<platform::Image> boardDesign;
  platform::Handle<platform::Image> boardMandela;
  platform::Handle<platform::Image> boardHole;
};

// The board-look preview panel: every base with every design with every mandala, six to a page,
// and a chosen look copied onto the match's board.
class BoardsManager : public platform::Component {
 public:
  std::vector<platform::Sprite> boardBase;
  std::vector<platform::Sprite> mandelas;
  std::vector<platform::Sprite> holes;  // not read
  std::vector<platform::Sprite> designs;
  std::vector<platform::Handle<BoardMaker>> boardsMakerList;
  std::vector<BoardIndexer> boardIndexList;
  int startIndex = 0;
  int pageIndex = 0;
  int endIndex = 0;  // not read

  void Start() override;
  void nextAction();
  void prevIndex();
  void boardSelectionAction(int boardAction);
  void createBoardIndexList();
  void createSetForPageIndex(int page);
};

}  // namespace carrom
