#include "sudoku/scenes/sudoku_game_scene.h"

#include <string>

#include "app/frame/safe_frame.h"
#include "app/navigation/scene_table.h"
#include "app/scenes/back_key.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_booster_bar.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_pause_menu.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/scenes/game_scene_views.h"
#include "sudoku/scenes/portrait_canvas_fit.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "sudoku/tutorial/yv_tutorial_manager.h"

namespace hub {
void BuildSudokuGameScene() {
  // The scene's managers come first: they all wake before the board starts. The toasts and the
  // sound player live on the persistent frame.
  platform::GameObject* systems = platform::CreateGameObject("GameSystems");
  systems->AddComponent<YV_AssetsManager>()->LoadPackagedLevels();
  systems->AddComponent<StatsManager>();
  systems->AddComponent<YV_TrophyManager>();
  systems->AddComponent<YV_ScoreManager>();
  systems->AddComponent<YV_TutorialManager>();

  platform::GameObject* canvas = platform::MakeCanvas("GameCanvas");
  canvas->AddComponent<PortraitCanvasFit>();
  platform::MakePanel(canvas, "Background", platform::Theme::kBackground);
  platform::GameObject* frame =
      MakeSafeFrame(canvas, {game_views::kFrameWidth, game_views::kFrameHeight});

  platform::GameObject* pauseButton = nullptr;
  game_views::BuildTopBar(frame, pauseButton);
  YV_SubBar* subBar = game_views::BuildSubBar(frame);
  subBar->_pauseBtn = pauseButton;
  game_views::BuildBoard(frame);
  platform::Image* notesCheck = nullptr;
  platform::Image* hintsCheck = nullptr;
  game_views::BuildBoosterBar(frame, notesCheck, hintsCheck);
  game_views::BuildDigitRow(frame);
  // Score popups fly over the board and bars, under the pause menu and the end panels.
  platform::GameObject* popups = platform::MakeRect(frame, "ScorePopups");
  systems->GetComponent<YV_ScoreManager>()->popupParent = &platform::RectOf(popups);

  // The controller starts after the board has laid out (or restored) the level.
  platform::GameObject* control = platform::CreateGameObject("GameController");
  auto* controller = control->AddComponent<YV_GameManager>();
  controller->_notesCheck = notesCheck;
  controller->_hintsCheck = hintsCheck;
  // The back key, with nothing open over the board, does what the back button does.
  AddSceneBackAction(platform::WeakCall(controller, &YV_GameManager::Click_Back));
  auto* panels = control->AddComponent<YV_GameOvers>();

  YV_PauseMenu* pauseMenu = game_views::BuildPauseMenu(frame);
  pauseButton->AddComponent<YV_PauseHandler>()->PauseMenu = pauseMenu;
  platform::BindClick(pauseButton->GetComponent<platform::Button>(),
                      pauseButton->GetComponent<YV_PauseHandler>(), &YV_PauseHandler::OnClick);
  game_views::BuildEndPanels(frame, *panels);
}

void RegisterSudokuGameScene() {
  platform::SceneManager::Register(SceneTable::Shared().CoreSceneName(CoreScene::Game, "Game"),
                                   [](platform::Scene&) { BuildSudokuGameScene(); });
}

}  // namespace hub
