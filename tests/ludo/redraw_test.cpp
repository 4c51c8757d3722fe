// The Ludo screens drawn frame after frame into one window, as a player sees them: what the
// window shows after partial frames is always the picture a whole redraw makes, with the
// turned board, the upside-down far panels, the spinning decorations, the banners and a hop.
#include <gtest/gtest.h>

#include <optional>

#include "ludo/engine/ludo_local_storage.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "tests/ludo/ludo_fixture.h"
#include "tests/support/redraw.h"

namespace ludo::ludotest {
namespace {

class LudoRedrawTest : public LudoTest {
 protected:
  void SetUp() override {
    LudoTest::SetUp();
    window.emplace(renderer);
  }
  void TearDown() override {
    window.reset();
    LudoTest::TearDown();
  }

  void ExpectWholePicture(const char* where) {
    EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0) << where;
  }
  // A few frames at a time, the picture checked after each run.
  void ExpectWholePictureWhile(const char* where, int runs, int frames) {
    for (int i = 0; i < runs; ++i) {
      harness.StepFrames(frames);
      ExpectWholePicture(where);
    }
  }

  kvtest::CountingRenderer renderer{540, 960};
  std::optional<kvtest::WindowOfRenderer> window;
};

TEST_F(LudoRedrawTest, PartialFramesAlwaysShowTheWholePicture) {
  Open(hub::CoreScene::MainMenu);
  Open(hub::CoreScene::MainMenu_Ludo);
  ExpectWholePictureWhile("the menu and its turning decoration", 3, 7);
  Tap(platform::GameObject::Find("ComputerButton"));
  ExpectWholePictureWhile("the pre-game panel", 2, 5);

  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  store.playerColor = Ludo_PEG_COLOR::GREEN;
  store.sittingSides = Ludo_SITTING_TYPE::OPPOSITE_SIDE;
  StartGame(Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER);
  ExpectWholePicture("the turned board with its far panels upside down");
  TapDice();
  ExpectWholePictureWhile("the dice rolling and the six's banner", 4, 9);
  ASSERT_TRUE(StepUntilSettled());
  if (Phase() == TurnPhase::AWAITING_PEG) TapPeg(MovablePegs().front());
  ExpectWholePictureWhile("a peg hopping", 4, 6);

  LD_InGame::instance->_CheersManager->showCheer("CHANGE TURN", hub::CHEER_TYPE::COMBO);
  ExpectWholePictureWhile("a banner sliding in, holding and sliding out", 6, 13);
  LD_InGame::instance->Click_AddRemovePlayer();
  ExpectWholePictureWhile("the seat panel", 2, 5);
  PressEscape();
  LD_InGame::instance->Click_GameOver();
  ExpectWholePictureWhile("the winner's panel and its turning rays", 3, 7);
  EXPECT_GT(renderer.keptFrames, 0) << "some frames drew only what changed";
}

}  // namespace
}  // namespace ludo::ludotest
