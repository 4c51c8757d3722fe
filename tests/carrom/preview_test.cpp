// The board-look preview: its pages of looks, the match board's look layers and the info
// panel's buttons that reach them.
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/shop/boards_manager.h"
#include "carrom/shop/preview_art.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;

class PreviewTest : public CarromTest {
 protected:
  static BoardsManager& Panel() { return Menu().boardsManager.Checked(); }
  // Gives one flag per card in list order. Hidden cards stay in the list, so the result keeps six
  // entries and a comparison also shows which cards are off.
  static std::vector<bool> CardsShown() {
    std::vector<bool> shown;
    for (const auto& card : Panel().boardsMakerList)
      shown.push_back(card->gameObject().activeSelf());
    return shown;
  }
  static const platform::Sprite& CardBase(int m) {
    return Panel().boardsMakerList[static_cast<std::size_t>(m)]->boardBase->sprite();
  }
};

// The index list holds 12 looks, two bases by three designs by two mandalas, with the mandala
// changing fastest and the base slowest. Look 5 is therefore base 0, design 2, mandala 1, and page
// 1 starts at look 6 with base 1.
TEST_F(PreviewTest, PagesShowSixLooksAndStopAtBothEnds) {
  StartMatch(GAME_MODE::LOCAL);
  GameObject* renderer = GameObject::Find("BoardRenderer");
  // Find gives null while the renderer is hidden, so the pointer has to be looked up again once
  // the toggle shows it.
  EXPECT_EQ(renderer, nullptr) << "hidden when the match starts";
  Referee().showGameInfo();
  harness.StepSeconds(0.6);
  TapNamed("ShowBoardsManager");
  harness.StepSeconds(0.3);
  ASSERT_EQ(Panel().boardIndexList.size(), 12u);
  EXPECT_EQ(CardsShown(), std::vector<bool>(6, true));
  EXPECT_TRUE(CardBase(5) == preview_art::Bases()[0]);
  EXPECT_TRUE(Panel().boardsMakerList[1]->boardMandela->sprite() == preview_art::Mandalas()[1]);
  Snapshot("carrom_board_preview.png");
  TapNamed("BoardsPrev");
  EXPECT_EQ(Panel().pageIndex, 0) << "previous on page 0";
  TapNamed("BoardsNext");
  EXPECT_EQ(Panel().pageIndex, 1);
  EXPECT_EQ(Panel().startIndex, 6);
  EXPECT_TRUE(CardBase(0) == preview_art::Bases()[1]);
  TapNamed("BoardsNext");
  EXPECT_EQ(Panel().pageIndex, 1) << "the last page";
  EXPECT_EQ(CardsShown(), std::vector<bool>(6, true));

  // A look chosen on page 1, card 3 (look 8: base 1, design 1, mandala 0), laid on the board.
  // A look chosen while the board shows no look changes nothing.
  TapNamed("BoardMaker3");
  PressEscape();
  EXPECT_FALSE(Panel().gameObject().activeSelf()) << "the back key closes the panel";
  TapNamed("ToggleBoardRenderer");
  renderer = GameObject::Find("BoardRenderer");
  ASSERT_NE(renderer, nullptr);
  const BoardRender& board = *renderer->GetComponent<BoardRender>();
  // The first tap on card 3 came while the renderer was hidden. Design 0 here shows that the
  // choice was dropped and not kept until the board appeared.
  EXPECT_TRUE(board.boardDesign->sprite() == preview_art::Designs()[0]);
  // Page 1, card 3 is look 8: base 1, design 1, mandala 0.
  TapNamed("ShowBoardsManager");
  harness.Step();
  TapNamed("BoardMaker3");
  EXPECT_TRUE(board.boardBase->sprite() == preview_art::Bases()[1]);
  EXPECT_TRUE(board.boardDesign->sprite() == preview_art::Designs()[1]);
  EXPECT_TRUE(board.boardMandela->sprite() == preview_art::Mandalas()[0]);
  TapNamed("BoardsClose");
  TapNamed("ToggleBoardRenderer");
  EXPECT_EQ(GameObject::Find("BoardRenderer"), nullptr);
}

TEST_F(PreviewTest, WithoutAMatchBoardASelectionDoesNothingAndShortListsHideTheirCards) {
  Open(hub::CoreScene::MainMenu_Carrom);
  Menu().showBoardsManager();
  harness.Step();
  Panel().boardSelectionAction(0);  // no "BoardRenderer": nothing to change, nothing breaks
  Panel().boardSelectionAction(9);
  // The list is emptied before the rebuild. Cutting the art to one base and two designs leaves 1 x
  // 2 x 2 = 4 looks for six cards, so the last two cards hide.
  Panel().boardIndexList.clear();
  Panel().boardBase.resize(1);
  Panel().designs.resize(2);
  Panel().createBoardIndexList();
  Panel().createSetForPageIndex(0);
  EXPECT_EQ(CardsShown(), (std::vector<bool>{true, true, true, true, false, false}));
}

}  // namespace
}  // namespace carrom::carromtest
