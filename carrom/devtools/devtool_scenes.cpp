/*
 * Builds three developer scenes in code: a level editor, a level generator and a physics tuning
 * table. Each builder prepares the board, makes a canvas and a manager component, hands the
 * manager its piece makers, texts or sliders, and binds buttons to the manager's member functions.
 * After that, control runs from a tap to the manager, which works on the handles filled in here. A
 * manager has to exist before its buttons, cards and sliders, because they bind to it. The scenes
 * share small helpers for labels, buttons and pieces, and leave through the same back action.
 */
#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "app/scenes/back_key.h"
#include "carrom/common/board_geometry.h"
#include "carrom/devtools/devtool_scenes.h"
#include "carrom/devtools/edit_mode_manager.h"
#include "carrom/devtools/level_editor_manager.h"
#include "carrom/devtools/level_generator.h"
#include "carrom/feedback/object_dragger.h"
#include "carrom/guide/guide_system.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/menu_build.h"
#include "carrom/scenes/board_builder.h"
#include "carrom/scenes/challenge_builder.h"
#include "carrom/scenes/hud_builder.h"
#include "carrom/scenes/menu_aside.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/tutorial/tutorial_scene.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace Theme = platform::Theme;

// The band between the board and the banner at the bottom of the screen: spot i of a grid
// `columns` across and three rows down.
Vector2 BandSpot(int i, int columns) {
  // The added half puts a spot in the middle of its column instead of on its left edge. With four
  // columns, spot 5 is column 1 of row 1: x = 1.5 / 4 = 0.375 and y = 0.213 - 0.049 = 0.164.
  // Integer division gives the row, so `columns` must not be zero.
  const float x = (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
  return {x, 0.213f - 0.049f * static_cast<float>(i / columns)};
}

// Where a spawned piece appears: the board's middle, for the developer to drag away.
constexpr platform::Vector3 kSpawnSpot{0, board::kCoinRadius, 0};

// Shared by the three scenes as their back action, so they leave for the same menu.
void BackToCarromMenu() {
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Carrom);
}

// The result can be ignored for fixed captions; callers that change the text later keep it in a
// handle of their manager.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                      float size, Vector2 anchor, Vector2 box, Color color = Theme::kText) {
  platform::Text* label = platform::MakeText(parent, name, text, size, color);
  label->SetAlignment(platform::TextAnchor::MiddleCenter);
  menu_build::Centre(&label->gameObject(), anchor, box);
  return label;
}

// The callers here pass an empty `onClick` and then attach a manager's member function with
// BindClick, which takes the returned button. A new button made this way does nothing until that
// second step is done.
platform::Button* SmallButton(GameObject* parent, const std::string& name, const std::string& text,
                              Vector2 anchor, Vector2 size, std::function<void()> onClick,
                              platform::ButtonStyle style = platform::ButtonStyle::Secondary) {
  platform::Button* button = platform::MakeButton(parent, name, text, std::move(onClick), style);
  menu_build::Centre(&button->gameObject(), anchor, size);
  return button;
}

// A loose coin of a kind (0 black, 1 white, 2 queen) at the spawn spot: a touch collider and its
// picture, dragged with the pointer when `draggable`.
std::function<GameObject*()> CoinMaker(int kind, bool draggable) {
  // Both values are captured by copy, because the maker is stored in a manager and runs long after
  // this function has returned. Each call makes a new coin.
  return [kind, draggable]() {
    // `kind` indexes this array unchecked, so it must be 0, 1 or 2. The level editor gives its
    // pieces the same names again when it spawns them, and picks the saved code by name.
    static const char* kNames[] = {"C_B", "C_W", "C_Q"};
    GameObject* coin = platform::CreateGameObject(kNames[kind]);
    coin->SetLayer(platform::Physics::kNoCastLayer);
    coin->transform().SetPosition(kSpawnSpot);
    auto* touch = coin->AddComponent<platform::SphereCollider>();
    touch->SetRadius(board::kCoinRadius);
    touch->SetIsTrigger(true);
    // The canvas is as wide as the coin, twice the radius, so the picture covers the same circle
    // as the touch sphere.
    const float size = 2 * board::kCoinRadius;
    GameObject* art = platform::MakeWorldCanvas("CoinArt", coin, {size, size});
    // The picture is lifted one radius above the coin's centre. The centre itself starts one
    // radius above zero, so the picture begins at a height of two radii, level with the top of the
    // sphere.
    art->transform().SetLocalPosition({0, board::kCoinRadius, 0});
    platform::Image* picture = platform::MakePanel(art, "CoinImg", Color::White());
    picture->SetSprite(kind == 0   ? looks::BlackCoinPicture(0)
                       : kind == 1 ? looks::WhiteCoinPicture(0)
                                   : looks::QueenPicture(0));
    // The picture is decoration and takes no pointer hits; the sphere on the coin is the part
    // meant for touch.
    picture->SetRaycastTarget(false);
    // The editor asks for draggable coins, while the generator passes false and gets coins without
    // the dragger.
    if (draggable) coin->AddComponent<ObjectDragger>();
    return coin;
  };
}

// An obstacle of the challenge levels, shown at the spawn spot and dragged with the pointer.
std::function<GameObject*()> DraggableObstacle(int index) {
  // `index` is a place in kObstacles and is not range-checked; the editor scene uses 0 to 5. The
  // lookup waits until the maker runs.
  return [index]() {
    // ObstacleMaker returns a maker too; the trailing call runs it at once to get the object.
    GameObject* obstacle =
        ObstacleMaker(level_geometry::kObstacles[static_cast<std::size_t>(index)])();
    // Only x and z come from the spawn spot. The obstacle keeps the height its own maker gave it,
    // since obstacles need not share the coin's radius; taking kSpawnSpot whole would set them to
    // the coin's height.
    platform::Vector3 spot = kSpawnSpot;
    spot.y = obstacle->transform().position().y;
    obstacle->transform().SetPosition(spot);
    obstacle->SetActive(true);
    obstacle->AddComponent<ObjectDragger>();
    return obstacle;
  };
}

// The page of twelve cards as a level map draws it, scaled into the band above the board.
void BuildEditorCards(GameObject* canvas, LevelEditorManager& editor) {
  // The page is laid out at 1000 by 1000 and then shrunk as a whole, so the cards keep their
  // proportions: at 0.28 it covers 280 by 280 units.
  GameObject* page = platform::MakeRect(canvas, "LevelCardHolder");
  platform::Place(page, {0.5f, 1}, {1000, 1000}, {0, -130});
  page->transform().SetLocalScale({0.28f, 0.28f, 1});
  auto* holder = page->AddComponent<LevelCardHolder>();
  // The cards hold a handle and not the reference, so a tap that arrives after the manager is gone
  // finds nothing and is dropped.
  const platform::Handle<LevelEditorManager> owner(&editor);
  for (int k = 0; k < LevelEditorManager::kCardsPerPage; ++k) {
    LevelCardBtn* card = menu_build::LevelCard(page, "Editor", k, [owner](LevelCardBtn& tapped) {
      if (LevelEditorManager* live = owner.Get()) live->showLevelLayout(tapped);
    });
    // Cards start hidden and without a level. The manager's first page drawing sets the holder's
    // fields and lets it show the cards that are needed.
    card->gameObject().SetActive(false);
    // The order of this list is the order in which the cards were made, with k running from 0 to
    // 11.
    holder->levelCardsList.emplace_back(card);
  }
  // Without this handle the manager's page drawing would update its two texts but no cards.
  editor.levelCardHolder = holder;
}

// Pairs each caption with a member function in a table, so that one loop can place and bind the
// whole grid. A new entry means changing the table, the split at 9 and the loop's bound together.
void BuildEditorButtons(GameObject* canvas, LevelEditorManager& editor) {
  struct Spawn {
    const char* name;
    const char* label;
    void (LevelEditorManager::*handler)();
  };
  const Spawn spawns[] = {
      {"SpawnBlack", "Black", &LevelEditorManager::spawnCoinBlack},
      {"SpawnWhite", "White", &LevelEditorManager::spawnCoinWhite},
      {"SpawnQueen", "Queen", &LevelEditorManager::spawnCoinQueen},
      {"SpawnOSP1", "Round S", &LevelEditorManager::spawnOSP1},
      {"SpawnOSP2", "Round M", &LevelEditorManager::spawnOSP2},
      {"SpawnOSP3", "Round L", &LevelEditorManager::spawnOSP3},
      {"SpawnOSQ1", "Square S", &LevelEditorManager::spawnOSQ1},
      {"SpawnOSQ2", "Square M", &LevelEditorManager::spawnOSQ2},
      {"SpawnOSQ3", "Square L", &LevelEditorManager::spawnOSQ3},
  };
  // Reuses the Spawn struct because these entries need the same three things: a name, a caption
  // and a handler.
  const Spawn actions[] = {
      {"ClearLayout", "Clear", &LevelEditorManager::clearLayout},
      {"SaveLevel", "Save", &LevelEditorManager::saveLevelToFile},
      {"SkipLevel", "Skip", &LevelEditorManager::skipLevel},
  };
  // Four across and three down in the band between the board and the banner.
  for (int i = 0; i < 12; ++i) {
    // The first nine places take the spawn table and the last three the actions: place 9 is Clear,
    // 10 is Save and 11 is Skip. Save is therefore the one that gets the primary style below, at x
    // = 2.5 / 4 = 0.625 and y = 0.213 - 0.098 = 0.115.
    const Spawn& entry = i < 9 ? spawns[i] : actions[i - 9];
    platform::Button* button =
        SmallButton(canvas, entry.name, entry.label, BandSpot(i, 4), {250, 76}, {},
                    i == 10 ? platform::ButtonStyle::Primary : platform::ButtonStyle::Secondary);
    platform::BindClick(button, &editor, entry.handler);
  }
  // The paging buttons stand left and right of the two page texts, above the scaled card page's
  // middle.
  platform::BindClick(SmallButton(canvas, "PrevPage", "Prev", {0.12f, 0.955f}, {200, 90}, {}),
                      &editor, &LevelEditorManager::previousLevelAction);
  platform::BindClick(SmallButton(canvas, "NextPage", "Next", {0.88f, 0.955f}, {200, 90}, {}),
                      &editor, &LevelEditorManager::nextLevelAction);
  // Both texts start empty; the manager fills them each time it draws a page.
  editor.currentSetOnTxt =
      Label(canvas, "CurrentSetOnTxt", "", Theme::kBody, {0.5f, 0.98f}, {500, 50});
  editor.currentSetSelectedTxt =
      Label(canvas, "CurrentSetSelectedTxt", "", Theme::kBody, {0.5f, 0.955f}, {500, 50});
}

// A labelled slider of the tuning panel, its value label to its right.
platform::Slider* TuningSlider(GameObject* panel, const std::string& name, const std::string& text,
                               float y, float min, float max, platform::Text** valueLabel) {
  // Caption, slider and value share the same y, so one number places the whole row. The slider
  // starts at `min` until the manager writes a real value into it. `valueLabel` is written without
  // a check and must not be null.
  Label(panel, name + "Label", text, Theme::kBody, {0.17f, y}, {300, 70}, Color::White());
  platform::Slider* slider = platform::MakeSlider(panel, name, min, max, min);
  menu_build::Centre(&slider->gameObject(), {0.57f, y}, {480, 70});
  *valueLabel =
      Label(panel, name + "Value", "", Theme::kBody, {0.9f, y}, {160, 70}, Color::White());
  return slider;
}

// Connects a slider to a handler that takes no argument. The new value passed by the event is
// ignored, because the handlers read the slider themselves through the manager's handle. That
// handle must therefore be set before the slider is first moved.
void Subscribe(platform::Slider* slider, EditModeManager& panel,
               void (EditModeManager::*handler)()) {
  // Held as a handle so that a change reported after the manager is gone calls nothing.
  platform::Handle<EditModeManager> owner(&panel);
  slider->onValueChanged.Subscribe([owner, handler](float) {
    if (EditModeManager* live = owner.Get()) (live->*handler)();
  });
}

// Fills the manager's handles for the header, the sliders, their value texts and the panel itself.
// The upper half edits the material of the chosen target; the lower half edits the masses, which
// need no target.
void BuildTuningPanel(GameObject* canvas, EditModeManager& tuning) {
  platform::Image* panel =
      platform::MakePanel(canvas, "EditPanel", Color::FromBytes(16, 22, 40, 235),
                          platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  menu_build::Centre(&panel->gameObject(), {0.5f, 0.5f}, {1040, 1500});
  GameObject* card = &panel->gameObject();
  tuning.headerText =
      Label(card, "HeaderText", "", Theme::kTitle, {0.5f, 0.95f}, {900, 90}, Color::White());
  struct Target {
    const char* name;
    const char* label;
    void (EditModeManager::*handler)();
  };
  const Target targets[] = {
      {"EditStriker", "Striker", &EditModeManager::strikerEditSelected},
      {"EditCoin", "Coin", &EditModeManager::coinEditSelected},
      {"EditGround", "Ground", &EditModeManager::groundEditSelected},
      {"EditBoundary", "Boundary", &EditModeManager::boundaryEditSelected},
  };
  // Spreads the four targets evenly across the panel, at x = 0.14, 0.38, 0.62 and 0.86.
  for (int i = 0; i < 4; ++i) {
    platform::BindClick(SmallButton(card, targets[i].name, targets[i].label,
                                    {0.14f + 0.24f * static_cast<float>(i), 0.87f}, {230, 90}, {}),
                        &tuning, targets[i].handler);
  }
  // One variable serves the five slider rows. Each call overwrites it, so it must be stored in the
  // manager before the next row is made; otherwise two sliders would share a value text.
  platform::Text* label = nullptr;
  platform::Slider* bounce = TuningSlider(card, "BounceSlider", "Bounce", 0.78f, 0, 1, &label);
  tuning.bounceSlider = bounce;
  tuning.sliderBounceValue = label;
  platform::Slider* staticFriction =
      TuningSlider(card, "StaticFrictionSlider", "Static friction", 0.71f, 0, 1, &label);
  tuning.staticFrictionSlider = staticFriction;
  tuning.sliderStaticValue = label;
  platform::Slider* dynamicFriction =
      TuningSlider(card, "DynamicFrictionSlider", "Dynamic friction", 0.64f, 0, 1, &label);
  tuning.dynamicFrictionSlider = dynamicFriction;
  tuning.sliderDynamicValue = label;
  // The three material sliders have separate handlers, each writing one property of whichever
  // target is selected at that moment.
  Subscribe(bounce, tuning, &EditModeManager::sliderBounceValuechange);
  Subscribe(staticFriction, tuning, &EditModeManager::sliderStaticValuechange);
  Subscribe(dynamicFriction, tuning, &EditModeManager::sliderDynamicValuechange);
  platform::BindClick(SmallButton(card, "SaveValues", "Save", {0.3f, 0.56f}, {380, 100}, {},
                                  platform::ButtonStyle::Primary),
                      &tuning, &EditModeManager::saveValues);
  platform::BindClick(SmallButton(card, "ResetValues", "Reset", {0.7f, 0.56f}, {380, 100}, {}),
                      &tuning, &EditModeManager::resetTempValues);

  // Masses run from 0.5 to 5, which keeps them above zero and has room for the manager's defaults
  // of 2.4 for the striker and 1.8 for a coin.
  platform::Slider* strikerMass =
      TuningSlider(card, "StrikerMassSlider", "Striker mass", 0.44f, 0.5f, 5, &label);
  tuning.strikerMassSlider = strikerMass;
  tuning.strikerSliderMassValue = label;
  platform::Slider* coinMass =
      TuningSlider(card, "CoinMassSlider", "Coin mass", 0.37f, 0.5f, 5, &label);
  tuning.coinMassSlider = coinMass;
  tuning.coinSliderMassValue = label;
  Subscribe(strikerMass, tuning, &EditModeManager::sliderStrikerMassValueChange);
  Subscribe(coinMass, tuning, &EditModeManager::sliderCoinMassValueChange);
  platform::BindClick(SmallButton(card, "SaveMassValues", "Save masses", {0.3f, 0.29f}, {380, 100},
                                  {}, platform::ButtonStyle::Primary),
                      &tuning, &EditModeManager::saveMassValues);
  platform::BindClick(
      SmallButton(card, "ResetMassValues", "Reset masses", {0.7f, 0.29f}, {380, 100}, {}), &tuning,
      &EditModeManager::resetTempMassValues);
  // Closing has to go through the manager, not just hide the panel, because closeEditMode also
  // restores the speed of play.
  platform::Button* close = SmallButton(card, "CloseEditMode", "Resume play", {0.5f, 0.12f},
                                        {600, 110}, {}, platform::ButtonStyle::Primary);
  platform::BindClick(close, &tuning, &EditModeManager::closeEditMode);
  platform::AddBackButton(*close);
  // The panel is hidden once it is complete and appears when showEditPanel activates it through
  // the handle set on the next line.
  card->SetActive(false);
  tuning.editPanel = card;
}

}  // namespace

// The makers are assigned before the buttons are bound, since the spawn handlers and the loading
// of a layout both call them. An empty maker places nothing.
void BuildLevelEditorScene() {
  PutMenuAsideIfAny();
  BuildBoard(BoardStrikers::Empty);
  GameObject* canvas = platform::MakeCanvas("LevelEditorCanvas", 10);
  auto* editor =
      platform::CreateGameObject("LevelEditorManager")->AddComponent<LevelEditorManager>();
  // The kind passed here must match the field: 0 for black, 1 for white, 2 for the queen. Layout
  // loading and the spawn buttons pick a maker by its field.
  editor->coinBlack_prefab = CoinMaker(0, true);
  editor->coinWhite_prefab = CoinMaker(1, true);
  editor->coinQueen_prefab = CoinMaker(2, true);
  // The order here has to follow kObstacles, because entry i gets obstacle i: osp1 takes index 0
  // and osq3 index 5. Changing one order alone would show one obstacle and save another's code.
  LevelEditorManager::PieceMaker* obstacles[] = {&editor->osp1_prefab, &editor->osp2_prefab,
                                                 &editor->osp3_prefab, &editor->osq1_prefab,
                                                 &editor->osq2_prefab, &editor->osq3_prefab};
  for (int i = 0; i < 6; ++i)
    *obstacles[i] = DraggableObstacle(i);
  BuildEditorCards(canvas, *editor);
  BuildEditorButtons(canvas, *editor);
  hub::AddSceneBackAction(BackToCarromMenu);
}

// The coins given to the generator have no dragger, and no obstacle makers are handed over here.
// The status text starts empty and belongs to the generator after this.
void BuildLevelGeneratorScene() {
  PutMenuAsideIfAny();
  BuildBoard(BoardStrikers::Empty);
  GameObject* canvas = platform::MakeCanvas("LevelGeneratorCanvas", 10);
  auto* generator = platform::CreateGameObject("LevelGenerator")->AddComponent<LevelGenerator>();
  generator->blackInstance = CoinMaker(0, false);
  generator->whiteInstance = CoinMaker(1, false);
  generator->queenInstance = CoinMaker(2, false);
  Label(canvas, "Title", "Level generator", Theme::kTitle, {0.5f, 0.95f}, {900, 80});
  generator->statusText = Label(canvas, "StatusText", "", Theme::kBody, {0.5f, 0.905f}, {1000, 80});
  struct Batch {
    const char* name;
    const char* label;
    void (LevelGenerator::*handler)();
  };
  const Batch batches[] = {
      {"ObstacleLevels", "15 obstacle levels", &LevelGenerator::generateObstacleLevels},
      {"LevelsAuto", "60 mirrored levels", &LevelGenerator::generate1000LevelsAuto},
      {"LevelsAutoV2", "200 mixed levels", &LevelGenerator::generate1000LevelsAuto_v2},
      {"Levels300", "300 mixed levels", &LevelGenerator::generate300LevelsAuto},
      {"ShowLayout", "Show last layout", &LevelGenerator::showSelectedLayout},
  };
  for (int i = 0; i < 5; ++i) {
    // Two columns: even entries go left, odd ones right, and each pair moves down one row. Entry 3
    // lands at x = 0.73, y = 0.14; entry 4 stands alone on the left at y = 0.08 and gets the
    // secondary style, as it shows a layout and is no batch.
    const float x = i % 2 == 0 ? 0.27f : 0.73f;
    const float y = 0.2f - 0.06f * static_cast<float>(i / 2);
    platform::BindClick(
        SmallButton(canvas, batches[i].name, batches[i].label, {x, y}, {500, 100}, {},
                    i == 4 ? platform::ButtonStyle::Secondary : platform::ButtonStyle::Primary),
        generator, batches[i].handler);
  }
  hub::AddSceneBackAction(BackToCarromMenu);
}

// Uses a board with free strikers, so a change of bounce, friction or mass can be tried with real
// shots.
void BuildPhysicsTuningScene() {
  PutMenuAsideIfAny();
  const scene_parts::Board board = BuildBoard(BoardStrikers::Free);
  GameObject* canvas = platform::MakeCanvas("PhysicsTuningCanvas", 10);
  // Player 1's striker shoots as in the tutorial, without its tasks; player 2's rests on its
  // baseline as a piece of the board.
  WireBasicStriker(board, canvas);
  // Index 1 is player 2. Its glow and mover are switched off so it cannot be placed or look ready
  // to shoot, but its body stays on the board to be hit.
  board.strikers[1].glow->SetActive(false);
  board.strikers[1].mover->SetEnabled(false);
  auto* tuning = platform::CreateGameObject("EditModeManager")->AddComponent<EditModeManager>();
  // Both bodies are handed over, because saving the masses gives the two strikers the same one.
  tuning->striker1Obj = board.strikers[0].body;
  tuning->striker2Obj = board.strikers[1].body;
  platform::BindClick(SmallButton(canvas, "ShowEditPanel", "Tune physics", {0.5f, 0.95f},
                                  {500, 100}, {}, platform::ButtonStyle::Primary),
                      tuning, &EditModeManager::showEditPanel);
  BuildTuningPanel(canvas, *tuning);
  hub::AddSceneBackAction(BackToCarromMenu);
}

}  // namespace carrom
