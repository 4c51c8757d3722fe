/*
 * Assembles the game scene and connects its parts. The managers are created first, then the frame
 * and the panels, then the board, the seats and the dice, and last the engine that receives
 * pointers to all of them. The Wire helpers copy arrays ordered by seat or colour into the
 * managers' numbered or named fields, so index order is the contract between the view builders and
 * this code. If the tiles do not load, building stops after the panels, with a notice on screen
 * and no engine.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/frame/safe_frame.h"
#include "app/scenes/back_key.h"
#include "ludo/board/board_tiles.h"
#include "ludo/board/ludo_peg_container.h"
#include "ludo/board/ludo_peg_location_manager.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_dice_holder.h"
#include "ludo/engine/ludo_dice_manager.h"
#include "ludo/engine/ludo_game_controller.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/scenes/board_layout.h"
#include "ludo/scenes/game_views.h"
#include "ludo/scenes/ludo_art.h"
#include "ludo/scenes/ludo_scenes.h"
#include "ludo/scenes/match_views.h"
#include "ludo/scenes/shell_views.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "ludo/screen/ludo_camera_bound.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "ludo/screen/ludo_color_manager.h"
#include "ludo/screen/ludo_game_over.h"
#include "ludo/shell/ludo_settings.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ludo {
namespace {

using platform::GameObject;

// The heights the top bar and the notice line take from the board's view, in canvas units.
constexpr float kTopBarBand = 190;
constexpr float kNoticeBand = 150;

// The top bar (back, title, the seat panel, settings) and the notice line under the board, on
// the frame.
platform::Text* BuildFrame(GameObject* frame, LD_InGame* screen) {
  platform::Button* back = platform::MakeIconButton(frame, "BackButton", platform::IconKind::Back);
  platform::Place(&back->gameObject(), {0, 1}, {128, 128}, {40, -60});
  platform::BindClick(back, screen, &LD_InGame::Click_Back);
  platform::Button* settings =
      platform::MakeIconButton(frame, "SettingsButton", platform::IconKind::Settings);
  platform::Place(&settings->gameObject(), {1, 1}, {128, 128}, {-40, -60});
  platform::BindClick(settings, screen, &LD_InGame::Click_Settings);
  platform::Button* seats =
      platform::MakeIconButton(frame, "SeatsButton", platform::IconKind::User);
  // The offset of 200 puts this button 160 from the settings button; at 128 wide each, a gap of 32
  // remains.
  platform::Place(&seats->gameObject(), {1, 1}, {128, 128}, {-200, -60});
  platform::BindClick(seats, screen, &LD_InGame::Click_AddRemovePlayer);
  platform::Text* title = platform::MakeText(frame, "Title", "Ludo", platform::Theme::kHeadline,
                                             platform::Theme::kTextOnPrimary);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 1}, {600, 128}, {0, -60});
  platform::Text* notice = platform::MakeText(frame, "playerTurnText", "", platform::Theme::kBody,
                                              platform::Theme::kTextOnPrimary.WithAlpha(0.85f));
  platform::DockBottom(&notice->gameObject(), 100, 50);
  // Handed back because it has two uses: it shows the message when the board fails to load, and
  // otherwise becomes the engine's playerTurnText.
  return notice;
}

void WireLocations(Ludo_PegLocationManager& locations,
                   const std::array<Ludo_Peg_Controller*, 16>& pegs) {
  // The order has to match BuildBoard, which stores a peg at colour * 4 + peg index. Green's third
  // peg is 1 * 4 + 2 = 6, and slots[6] is green3. The table needs an entry for each element of
  // pegs, since the loop below is bounded by the size of pegs alone.
  Ludo_PegLocationManager::PegHandle* slots[] = {
      &locations.red1,    &locations.red2,    &locations.red3,    &locations.red4,
      &locations.green1,  &locations.green2,  &locations.green3,  &locations.green4,
      &locations.yellow1, &locations.yellow2, &locations.yellow3, &locations.yellow4,
      &locations.blue1,   &locations.blue2,   &locations.blue3,   &locations.blue4};
  for (std::size_t i = 0; i < pegs.size(); ++i)
    *slots[i] = pegs[i];
  locations.locationDifference = layout::kLocationDifference;
}

// The colour skin's parts: the containers and panels of seats 1 to 4, and the art of red,
// green, yellow and blue in that order.
void WireColours(Ludo_ColorManager& colors, const game_views::BoardParts& board,
                 const game_views::SeatParts& seats) {
  // Containers are indexed in the order of kColourOrder and panels by seat; the two must agree
  // here, because each seat's pegs and panel are skinned together.
  colors.pegs1 = board.containers[0];
  colors.pegs2 = board.containers[1];
  colors.pegs3 = board.containers[2];
  colors.pegs4 = board.containers[3];
  colors.boardVisual = board.boardVisual;
  colors.activePeg1 = seats.panelImages[0];
  colors.activePeg2 = seats.panelImages[1];
  colors.activePeg3 = seats.panelImages[2];
  colors.activePeg4 = seats.panelImages[3];
  colors.canvasP1 = seats.panels[0];
  colors.canvasP2 = seats.panels[1];
  colors.canvasP3 = seats.panels[2];
  colors.canvasP4 = seats.panels[3];
  colors.spriteList1 = art::ArtSet(Ludo_PEG_COLOR::RED);
  colors.spriteList2 = art::ArtSet(Ludo_PEG_COLOR::GREEN);
  colors.spriteList3 = art::ArtSet(Ludo_PEG_COLOR::YELLOW);
  colors.spriteList4 = art::ArtSet(Ludo_PEG_COLOR::BLUE);
  colors.base1 = art::BaseArt(Ludo_PEG_COLOR::RED);
  colors.base2 = art::BaseArt(Ludo_PEG_COLOR::GREEN);
  colors.base3 = art::BaseArt(Ludo_PEG_COLOR::YELLOW);
  colors.base4 = art::BaseArt(Ludo_PEG_COLOR::BLUE);
  // The place of the peg's picture within each sprite list, the same constant by which BuildPeg
  // chooses a peg's first art.
  colors.selectIndex = static_cast<int>(art::kPegEntry);
}

void WireClock(Ludo_PlayerManager& clock, const game_views::SeatParts& seats) {
  // Index 0 is seat 1. The holder, avatar, name and ring of a seat must come from the same index,
  // or one seat's countdown would be drawn around another's picture.
  clock.profileHolder1 = seats.profileHolders[0];
  clock.profileHolder2 = seats.profileHolders[1];
  clock.profileHolder3 = seats.profileHolders[2];
  clock.profileHolder4 = seats.profileHolders[3];
  clock.profileAvatar1 = seats.profileAvatars[0];
  clock.profileAvatar2 = seats.profileAvatars[1];
  clock.profileAvatar3 = seats.profileAvatars[2];
  clock.profileAvatar4 = seats.profileAvatars[3];
  clock.p1Name = seats.profileNames[0];
  clock.p2Name = seats.profileNames[1];
  clock.p3Name = seats.profileNames[2];
  clock.p4Name = seats.profileNames[3];
  clock.profileProgress1 = seats.profileRings[0];
  clock.profileProgress2 = seats.profileRings[1];
  clock.profileProgress3 = seats.profileRings[2];
  clock.profileProgress4 = seats.profileRings[3];
}

}  // namespace

void BuildGameLudoScene() {
  // The shared run objects are set up ahead of everything that belongs to this scene.
  shell_views::BuildRunObjects();
  // The scene's managers come first: they register before anything starts.
  GameObject* systems = platform::CreateGameObject("LudoGame");
  systems->AddComponent<Ludo_DiceManager>();
  auto* colors = systems->AddComponent<Ludo_ColorManager>();
  auto* cheers = systems->AddComponent<Ludo_CheersManager>();
  auto* screen = systems->AddComponent<LD_InGame>();
  // The screen is given its collaborators step by step: the cheers here, and the settings, seat
  // and game-over panels once they are built below.
  screen->_CheersManager = cheers;
  auto* clock = systems->AddComponent<Ludo_PlayerManager>();
  // The scene's back action and the bar's back button both lead to Click_Back, so leaving the game
  // is handled in one place.
  hub::AddSceneBackAction(platform::WeakCall(screen, &LD_InGame::Click_Back));

  // Clear: the run's backdrop shows behind the game. The board fills what the banner leaves
  // of the screen; the bar, the notice and the panels keep to the portrait frame over it.
  GameObject* canvas = platform::MakeCanvas("LudoCanvas");
  GameObject* frame =
      hub::MakeSafeFrame(canvas, {shell_views::kFrameWidth, shell_views::kFrameHeight});
  // The board's view: the safe area between the top bar and the notice line.
  GameObject* area =
      platform::MakeRect(&canvas->transform().Find("SafeArea")->gameObject(), "BoardArea");
  // Leaves 150 free at the bottom for the notice line and 190 at the top for the bar. The lookup
  // above dereferences its result at once, so the canvas must already have its SafeArea child at
  // this point.
  platform::Stretch(area, 0, kNoticeBand, 0, kTopBarBand);
  platform::Text* notice = BuildFrame(frame, screen);
  // Over the board: the banners, then the panels on a portrait frame of their own.
  match_views::BuildCheers(*cheers);
  GameObject* panels = platform::MakeCanvas("LudoPanels", match_views::kPanelsSortingOrder);
  GameObject* panelFrame =
      hub::MakeSafeFrame(panels, {shell_views::kFrameWidth, shell_views::kFrameHeight});
  // The panels are attached before the tiles are loaded, so the settings can be reached even when
  // the board cannot be shown.
  screen->_Settings = shell_views::BuildSettingsPanel(panelFrame);
  screen->_AddRemovePlayer = match_views::BuildSeatPanel(panelFrame);
  screen->_GameOver = match_views::BuildGameOverPanel(panelFrame);

  // Never a wrong board: without its tiles the game does not open.
  const std::optional<TileGrid> grid = TileGrid::Load();
  // Returning here leaves the bar and the panels in place, but no board, seats, peg locations or
  // Ludo_GameManager exist, and the colour manager and the clock stay unwired. Code that runs in
  // this scene cannot take those for granted.
  if (!grid.has_value()) {
    notice->SetText("The board could not be loaded.");
    return;
  }
  // The root is sized in board units, 15 by 15, and everything placed under it uses those units;
  // the component added next fits it to the area.
  GameObject* boardRoot = platform::MakeRect(area, "BoardRoot");
  platform::Place(boardRoot, {0.5f, 0.5f}, {layout::kBoardSize, layout::kBoardSize});
  boardRoot->AddComponent<Ludo_CameraBound>()->targetBounds = layout::kTargetBox;
  const game_views::BoardParts board = game_views::BuildBoard(boardRoot, *grid);
  std::vector<platform::Sprite> faces;
  // Seven entries, 0 to 6, so that the index is the number itself: a five is faces[5]. DiceSpin
  // counts differently and subtracts 1 from the number to get its index.
  for (int face = 0; face <= 6; ++face)
    faces.push_back(art::DiceFace(face));
  const game_views::SeatParts seats = game_views::BuildSeats(boardRoot, faces);
  const std::vector<platform::Button*> manual = game_views::BuildManualDice(canvas);

  // Added only now because its slots point at pegs that BuildBoard has just made.
  auto* locations = systems->AddComponent<Ludo_PegLocationManager>();
  WireLocations(*locations, board.pegs);

  auto* engine = systems->AddComponent<Ludo_GameManager>();
  engine->tilesContrainer = board.tilesContrainer;
  // Containers come in the order red, green, yellow, blue, the same order in which WireColours
  // hands them out as pegs1 to pegs4.
  engine->red_pegContainer = board.containers[0];
  engine->green_pegContainer = board.containers[1];
  engine->yellow_pegContainer = board.containers[2];
  engine->blue_pegContainer = board.containers[3];
  // Container i gets the active button of seat i + 1, pairing red with the first seat, green with
  // the second, and so on.
  for (std::size_t i = 0; i < board.containers.size(); ++i)
    board.containers[i]->playerActiveBtn = seats.activeButtons[i];
  engine->diceObject = seats.sharedDice;
  engine->diceObjectFace = seats.sharedFace;
  engine->diceAnimator = seats.sharedAnimator;
  engine->diceP1 = seats.holders[0];
  engine->diceP2 = seats.holders[1];
  engine->diceP3 = seats.holders[2];
  engine->diceP4 = seats.holders[3];
  // The engine gets the same seven-entry list that was passed to BuildSeats, so a change to its
  // indexing affects both.
  engine->diceNumbersList = faces;
  engine->playerTurnText = notice;
  engine->pegLocationManager = locations;
  engine->colorManager = colors;
  engine->gameController = seats.controller;
  engine->playerManager = clock;
  WireClock(*clock, seats);
  // The click handlers hold a handle and look the engine up at each click. A click that comes
  // after the engine is gone then does nothing, where a raw pointer would dangle.
  platform::Handle<Ludo_GameManager> target(engine);
  for (std::size_t i = 0; i < manual.size(); ++i) {
    // The first button rolls 1, so the value is the index plus one; it is copied into the closure
    // because the loop variable will be gone.
    const int value = static_cast<int>(i) + 1;
    manual[i]->onClick.Subscribe([target, value] {
      if (Ludo_GameManager* live = target.Get()) live->diceManual(value);
    });
    engine->diceManualButtons.emplace_back(manual[i]);
  }

  // The colour manager has existed since the start of the function, but it can be wired only now
  // that the containers, the board art and the seat panels are all there.
  WireColours(*colors, board, seats);
}

}  // namespace ludo
