/*
 * Assembles the match scene in one pass and leaves the GameManager component, the referee, holding
 * references to all it works with. The managers are created first on one object and linked to each
 * other; then BuildBoard and BuildHud make the world and the screen, and the Wire functions join
 * the two by player index, 0 for player 1 and 1 for player 2. Board and Hud are only lists of
 * pointers used during the build. The order matters: the Hud needs the referee, and the wiring
 * needs both board and Hud.
 */
#include "carrom/coins/coin_controller.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/common/board_geometry.h"
#include "carrom/common/local_storage.h"
#include "carrom/guide/power_aim_manager.h"
#include "carrom/looks/color_manager.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/game_screen_handler.h"
#include "carrom/match/life_handler.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/scene_markers.h"
#include "carrom/scenes/board_builder.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/scenes/challenge_builder.h"
#include "carrom/scenes/computer_parts_builder.h"
#include "carrom/scenes/hud_builder.h"
#include "carrom/scenes/menu_aside.h"
#include "carrom/shop/boards_build.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::GameObject;
using scene_parts::Board;
using scene_parts::Hud;

// Copies the parts of both player cards into the manager's numbered fields. The queen icons are
// dereferenced, so both cards must have one; the other parts are passed on as they are.
void WirePlayers(PlayerManager& players, const Hud& hud) {
  const scene_parts::PlayerCard& one = hud.cards[0];
  const scene_parts::PlayerCard& two = hud.cards[1];
  players.profileHolder1 = one.holder;
  players.profileHolder2 = two.holder;
  players.profileAvatar1 = one.avatar;
  players.profileAvatar2 = two.avatar;
  players.profileProgress1 = one.ring;
  players.profileProgress2 = two.ring;
  players.p1BlackTally = one.blackTally;
  players.p1WhiteTally = one.whiteTally;
  players.p2BlackTally = two.blackTally;
  players.p2WhiteTally = two.whiteTally;
  players.p1BlackText = one.blackCount;
  players.p1WhiteText = one.whiteCount;
  players.p2BlackText = two.blackCount;
  players.p2WhiteText = two.whiteCount;
  players.p1QueenIcon = &one.queenIcon->gameObject();
  players.p2QueenIcon = &two.queenIcon->gameObject();
  players.p1Name = one.name;
  players.p2Name = two.name;
  players.lifeP1 = one.lives;
  players.lifeP2 = two.lives;
}

// Gives the coins their flight targets on both cards, one for each colour and player, so a coin
// can go to either side whoever pockets it.
void WireCoins(const Board& board, const Hud& hud, GameManager& referee) {
  const scene_parts::PlayerCard& one = hud.cards[0];
  const scene_parts::PlayerCard& two = hud.cards[1];
  for (CoinController* coin : board.coins) {
    coin->gameManager = &referee;
    // The rect itself is handed over and not a position, so the card's layout may still change
    // after the wiring.
    coin->p1_GotoB = &platform::RectOf(&one.blackIcon->gameObject());
    coin->p1_GotoW = &platform::RectOf(&one.whiteIcon->gameObject());
    coin->p1_GotoQ = &platform::RectOf(&one.queenIcon->gameObject());
    coin->p2_GotoB = &platform::RectOf(&two.blackIcon->gameObject());
    coin->p2_GotoW = &platform::RectOf(&two.whiteIcon->gameObject());
    coin->p2_GotoQ = &platform::RectOf(&two.queenIcon->gameObject());
    // The tray is later moved onto the challenge bar's counter by BuildChallengeParts. That works
    // after this assignment because the object stays the same and only its parent changes.
    coin->challenge_Goto = hud.challengeTray;
  }
}

// Fills the manager's picture lists from the look catalogue and then points it at the images to
// repaint. The lists are appended to, so this must run once on a fresh manager; a second run would
// double them.
void WireLooks(ColorManager& looks, const Board& board, const Hud& hud) {
  // Picture and background are pushed together, so index i in boardImages and in boardBgColors
  // means the same board. The second set below keeps the same rule in its own two lists.
  for (const looks::BoardLook& set1 : looks::BoardSet1()) {
    looks.boardImages.push_back(looks::BoardPicture(set1));
    looks.boardBgColors.push_back(set1.background);
  }
  for (const looks::BoardLook& set2 : looks::BoardSet2()) {
    looks.board2Images.push_back(looks::BoardPicture(set2));
    looks.board2BgColors.push_back(set2.background);
  }
  for (std::size_t i = 0; i < looks::Strikers().size(); ++i)
    looks.strikerImages.push_back(looks::StrikerPicture(static_cast<int>(i)));
  // Black, white and queen pictures of a set share one index, so a single set number picks all
  // three.
  for (std::size_t i = 0; i < looks::PuckSets().size(); ++i) {
    const int set = static_cast<int>(i);
    looks.blackCoinImages.push_back(looks::BlackCoinPicture(set));
    looks.whiteCoinImages.push_back(looks::WhiteCoinPicture(set));
    looks.queenCoinImages.push_back(looks::QueenPicture(set));
  }
  looks.sliderBgList = looks::SliderBackgrounds();
  looks.bg = board.background;
  looks.boardImg = board.boardPicture;
  looks.striker1Img = board.strikers[0].picture;
  looks.striker2Img = board.strikers[1].picture;
  // These are the images on the board's coins, listed by colour. The p1_ and p2_ fields below are
  // the icons on the cards, which are separate images and have to be repainted as well.
  for (platform::Image* picture : board.blackPictures)
    looks.blackCoinRefList.emplace_back(picture);
  for (platform::Image* picture : board.whitePictures)
    looks.whiteCoinRefList.emplace_back(picture);
  looks.queenCoinRef = board.queenPicture;
  looks.pocket1 = board.pockets[0];
  looks.pocket2 = board.pockets[1];
  looks.pocket3 = board.pockets[2];
  looks.pocket4 = board.pockets[3];
  looks.p1_Black = hud.cards[0].blackIcon;
  looks.p1_White = hud.cards[0].whiteIcon;
  looks.p1_Queen = hud.cards[0].queenIcon;
  looks.p2_Black = hud.cards[1].blackIcon;
  looks.p2_White = hud.cards[1].whiteIcon;
  looks.p2_Queen = hud.cards[1].queenIcon;
  looks.sliderGlow1 = hud.sliders[0].glow;
  looks.sliderGlow2 = hud.sliders[1].glow;
  looks.sliderBg1 = hud.sliders[0].track;
  looks.sliderBg2 = hud.sliders[1].track;
}

// Pairs striker i with slider i and gives the referee both sides. The controllers are dereferenced
// without a check, so the board must have been built with BoardStrikers::Match, the kind that has
// them.
void WireStrikers(GameManager& referee, const Board& board, const Hud& hud) {
  for (int i = 0; i < 2; ++i) {
    const scene_parts::StrikerParts& striker = board.strikers[static_cast<std::size_t>(i)];
    const scene_parts::SliderParts& slider = hud.sliders[static_cast<std::size_t>(i)];
    striker.controller->gameManager = &referee;
    striker.controller->mainCameraRef = board.camera;
    striker.mover->baseMoverSlider = slider.slider;
    // The press handler sits on the slider's own object, where the touches arrive, and points to
    // the mover of the same side. Each call adds a new one, so this runs once per scene.
    auto* press = slider.slider->gameObject().AddComponent<StrikerSliderPress>();
    press->mover = striker.mover;
  }
  referee.strikerController1 = board.strikers[0].controller;
  referee.strikerController2 = board.strikers[1].controller;
  referee.striker1 = board.strikers[0].body;
  referee.striker2 = board.strikers[1].body;
  referee.slider1 = hud.sliders[0].group;
  referee.slider2 = hud.sliders[1].group;
  referee.slider1Parent = hud.sliders[0].parent;
  referee.slider2Parent = hud.sliders[1].parent;
}

}  // namespace

// Builds the whole match scene from nothing. The game mode must already be set in LocalStorage,
// since it is read here once and shapes the Hud.
void BuildGameCarromScene() {
  // However the match is opened (a match opened directly makes the menu when it is missing),
  // the menu's screens and bars are hidden and its music stops, as a match start leaves them.
  DataManager& menu = EnsureDataManager();
  PutMenuAside(menu);
  const GAME_MODE mode = LocalStorage::getInstance().game_Mode;

  // The referee first, so that it is found by name before anything starts.
  GameObject* systems = platform::CreateGameObject("GameManager");
  // The managers share one object, so they live and end together and each can be reached from the
  // others.
  auto* referee = systems->AddComponent<GameManager>();
  auto* players = systems->AddComponent<PlayerManager>();
  auto* looks = systems->AddComponent<ColorManager>();
  auto* screen = systems->AddComponent<GameScreenHandler>();
  auto* booster = systems->AddComponent<PowerAimManager>();
  systems->AddComponent<ActiveSceneSetter>()->thisScene = SCENE_ON::GAME;
  // These links need only the managers themselves and are set before BuildHud is handed the
  // referee, so anything it does with the referee finds them in place.
  booster->gameManager = referee;
  referee->dataManager = &menu;
  referee->playerManager = players;
  referee->colorManager = looks;
  referee->gameScreenHandler = screen;
  referee->powerAimManager = booster;
  players->gameManager = referee;
  players->dataManager = &menu;

  // The default asks for both strikers with their controllers, which WireStrikers and the booster
  // below rely on.
  const Board board = BuildBoard();
  // Undo is offered only in local and practice matches; in all other modes the Hud is built
  // without it.
  const bool withUndo = mode == GAME_MODE::LOCAL || mode == GAME_MODE::PRACTICE;
  const Hud hud = BuildHud(*referee, withUndo);
  WirePlayers(*players, hud);
  WireCoins(board, hud, *referee);
  WireLooks(*looks, board, hud);
  WireStrikers(*referee, board, hud);
  // The booster needs both controllers because either side's striker may be the one aiming.
  booster->strikerController1 = board.strikers[0].controller;
  booster->strikerController2 = board.strikers[1].controller;
  computer_parts::BuildBooster(*hud.mainPanel, *booster);
  referee->mainCamera = board.camera;
  referee->boardRender = BuildBoardRenderer(2 * board::kFrame);
  referee->mainPanel = hud.mainPanel;
  // Both top bars are handed over here whatever the mode; this function doesn't choose between
  // them.
  referee->topBarLocal = hud.topBarLocal;
  referee->topBarChallenges = hud.topBarChallenges;
  referee->player1Complete = hud.cards[0].turnMarker;
  referee->player2Complete = hud.cards[1].turnMarker;
  referee->whichSidePopup = hud.whichSidePopup;
  referee->leavePopup = hud.leavePopup;
  referee->gamePausedPanel = hud.pausePanel;
  referee->playOnlinePopup = hud.playOnlinePopup;
  referee->loseReviveBg = hud.loseReviveBg;
  referee->rewardPile = hud.rewardPile;
  referee->rewardPileValue = hud.rewardPileValue;
  referee->levelPile = hud.levelPile;
  referee->txtLevelPlaying = hud.levelPlaying;
  // Comes after WireCoins and the fields above: it moves the challenge tray, fills the revive view
  // and sets further referee fields, namely the timer parts and the obstacle makers.
  BuildChallengeParts(*referee, hud);
  // The screen handler gets the same panel and card holders as the referee and the player manager,
  // so a change one of them makes to these objects shows for the others too.
  screen->cameraObj = &board.camera->gameObject();
  screen->mainCanvas = hud.mainPanel;
  screen->player1 = hud.cards[0].holder;
  screen->player2 = hud.cards[1].holder;
}

}  // namespace carrom
