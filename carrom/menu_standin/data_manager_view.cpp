/*
 * Builds the persistent menu object in code: its components, its picture lists and one canvas with
 * the cheers, two alert banners, the loading popup and the result panel. EnsureDataManager is the
 * entry; it reuses a live object or creates one, and the Build functions hand their widgets to the
 * components through handles. The overlays start inactive, and the components show them later.
 * Components sit on the root object and the visuals under the canvas, so hiding the canvas does
 * not deactivate the logic.
 */
#include "app/widgets/rotate_object.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/multiplayer_ui_controller.h"
#include "carrom/menu_standin/popup_manager.h"
#include "carrom/menu_standin/scene_over_controller.h"
#include "carrom/menu_standin/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// Over the match screen and its popups.
constexpr int kMenuSortingOrder = 50;

// The label starts empty; whoever shows the band supplies the text.
platform::Text* BannerText(GameObject* band, const std::string& name, float size, Color color) {
  platform::Text* label = platform::MakeText(band, name, "", size, color);
  label->SetFontStyle(platform::FontStyle::Bold);
  return label;
}

void BuildCheers(GameObject* root, CheersManager& cheers) {
  // Over the board's far half, clear of the match's toast and banners in its middle. A foul
  // slides in from the left across the whole width: its pivot is its left edge.
  platform::Image* foul = platform::MakePanel(root, "foul", Theme::kDanger);
  // An anchor x of 0 together with a pivot x of 0 ties the band's left edge to the root's left
  // edge, so moving it along x slides the whole band in or out.
  platform::Place(&foul->gameObject(), {0, 0.72f}, {1080, 150});
  platform::RectOf(&foul->gameObject()).SetPivot({0, 0.5f});
  cheers.foul = &foul->gameObject();
  cheers.foulText = BannerText(&foul->gameObject(), "foulText", Theme::kHeadline, Color::White());
  foul->gameObject().SetActive(false);
  // A combo, over the near half while the coins run, slides in from the right: its pivot is its
  // right edge.
  platform::Image* combo =
      platform::MakePanel(root, "combo", Theme::kPrimary, platform::Sprite::RoundedRect(60));
  // The mirror image of the foul band: anchor x and pivot x are both 1, so the right edge is the
  // fixed reference.
  platform::Place(&combo->gameObject(), {1, 0.3f}, {460, 130});
  platform::RectOf(&combo->gameObject()).SetPivot({1, 0.5f});
  cheers.combo = &combo->gameObject();
  platform::Text* comboLabel =
      platform::MakeText(&combo->gameObject(), "comboTitle", "COMBO", Theme::kTitle, Color::White(),
                         platform::TextAnchor::MiddleLeft);
  platform::Stretch(&comboLabel->gameObject(), 50, 0, 0, 0);
  cheers.comboText =
      BannerText(&combo->gameObject(), "comboText", Theme::kHeadline, Color::White());
  // The left inset of 260 keeps the number clear of the "COMBO" title, which starts at 50. In the
  // 460 wide band this leaves 460 - 260 - 30 = 170 for the digits.
  platform::Stretch(&cheers.comboText->gameObject(), 260, 0, 30, 0);
  cheers.comboText->SetText("0");
  combo->gameObject().SetActive(false);
  GameObject* happy = platform::MakeRect(root, "happyWord");
  // Anchored at the same height as the foul band, but a bare rect with no panel behind the word.
  platform::Place(happy, {0.5f, 0.72f}, {1000, 180});
  cheers.happyWord = happy;
  cheers.happyWordText = BannerText(happy, "happyWordText", 110, Theme::kAccent);
  happy->SetActive(false);
}

// Makes one hidden alert band at the given height, as a fraction of the root. The label is inset
// by 30 at the sides and 10 above and below, so a message has 900 by 110 of the 960 by 130 band.
// The returned component is what callers keep; its object is the band itself.
GameInfoBanner* BuildAlert(GameObject* root, const std::string& name, float anchorY) {
  platform::Image* band = platform::MakePanel(root, name, Theme::kText.WithAlpha(0.9f),
                                              platform::Sprite::RoundedRect(40));
  platform::Place(&band->gameObject(), {0.5f, anchorY}, {960, 130});
  auto* banner = band->gameObject().AddComponent<GameInfoBanner>();
  platform::Text* label =
      platform::MakeText(&band->gameObject(), "Message", "", Theme::kBody, Color::White());
  platform::Stretch(&label->gameObject(), 30, 10, 30, 10);
  banner->msgText = label;
  band->gameObject().SetActive(false);
  return banner;
}

GameObject* BuildLoading(GameObject* root) {
  // The scrim is the parent of everything in the popup and is what gets returned, so switching it
  // off also hides the card, the turning mark and the label.
  platform::Image* scrim = platform::MakePanel(root, "LoadingPopup", Theme::kScrim);
  platform::Image* card = platform::MakePanel(&scrim->gameObject(), "Bg", Theme::kSurface,
                                              platform::Sprite::RoundedRect(Theme::kRadius));
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {520, 300});
  platform::Image* mark =
      platform::MakePanel(&card->gameObject(), "Mark", Theme::kPrimary, platform::Sprite::Ring(12));
  platform::Place(&mark->gameObject(), {0.5f, 0.62f}, {110, 110});
  mark->gameObject().AddComponent<hub::RotateObject>();
  platform::Text* label = platform::MakeText(&card->gameObject(), "Label", "Loading...",
                                             Theme::kBody, Theme::kTextMuted);
  platform::Place(&label->gameObject(), {0.5f, 0.22f}, {480, 70});
  scrim->gameObject().SetActive(false);
  return &scrim->gameObject();
}

void BuildResult(GameObject* root, SceneOverController& panel) {
  platform::Image* scrim = platform::MakePanel(root, "ResultPanel", Theme::kScrim);
  platform::Image* card = platform::MakePanel(&scrim->gameObject(), "Bg", Theme::kSurface,
                                              platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, {860, 620});
  platform::Image* trophy = platform::MakeIcon(&card->gameObject(), "Trophy",
                                               platform::IconKind::Trophy, Theme::kAccent, 140);
  // The trophy, title and winner line hang from the card's top edge at offsets of 60, 220 and 320,
  // while Home is placed 60 up from the bottom. A change to the card's height of 620 therefore
  // only changes the space between the two groups.
  platform::Place(&trophy->gameObject(), {0.5f, 1}, {140, 140}, {0, -60});
  platform::Text* title = platform::MakeText(&card->gameObject(), "Title", "", Theme::kHeadline);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 1}, {800, 100}, {0, -220});
  platform::Text* line =
      platform::MakeText(&card->gameObject(), "Winner", "", Theme::kTitle, Theme::kTextMuted);
  platform::Place(&line->gameObject(), {0.5f, 1}, {800, 90}, {0, -320});
  platform::Button* home = platform::MakeButton(&card->gameObject(), "HomeButton", "Home");
  platform::Place(&home->gameObject(), {0.5f, 0}, {480, 128}, {0, 60});
  // The click is bound to the controller's Click_Home, and the same button is registered for the
  // back action, so both ways out share one path.
  platform::BindClick(home, &panel, &SceneOverController::Click_Home);
  platform::AddBackButton(*home);
  // The controller gets the scrim and not the card, because showing or hiding the result must
  // include the dimmed background.
  panel.playerWonPanel = &scrim->gameObject();
  panel.wonPanelTitle = title;
  panel.wonPanelName = line;
  scrim->gameObject().SetActive(false);
}

// Meant for a newly made menu: the avatar list is assigned, but the others are appended to, so a
// second call on the same object would double them.
void FillSprites(DataManager& menu) {
  menu.avatarsSpriteList = looks::Avatars();
  menu.cpuSprite = looks::CpuAvatar();
  for (std::size_t i = 0; i < looks::Strikers().size(); ++i)
    menu.strikerSprites.push_back(looks::StrikerPicture(static_cast<int>(i)));
  for (const looks::BoardLook& board : looks::BoardSet1())
    menu.boardSprites.push_back(looks::BoardPicture(board));
  // One pass fills all three coin lists, which keeps them the same length: index i means the same
  // puck set for black, white and queen.
  for (std::size_t i = 0; i < looks::PuckSets().size(); ++i) {
    const int set = static_cast<int>(i);
    menu.pucksBlackSprites.push_back(looks::BlackCoinPicture(set));
    menu.pucksWhiteSprites.push_back(looks::WhiteCoinPicture(set));
    menu.pucksQueenSprites.push_back(looks::QueenPicture(set));
  }
}

}  // namespace

DataManager& EnsureDataManager() {
  // The normal path from the second carrom scene on. Showing the root undoes the hiding done by
  // Click_Sudoku on the way to the hub.
  if (DataManager* live = DataManager::instance.Get()) {
    if (GameObject* root = live->_parent.Get()) root->SetActive(true);
    return *live;
  }
  GameObject* object = platform::CreateGameObject("DataManager");
  // DataManager's Awake registers the instance that the check above looks for; without it each
  // carrom scene would build another menu.
  auto* menu = object->AddComponent<DataManager>();
  auto* popups = object->AddComponent<PopupManager>();
  auto* home = object->AddComponent<UI_Manager>();
  auto* cheers = object->AddComponent<CheersManager>();
  auto* chat = object->AddComponent<MultiplayerUiController>();
  home->dataManager = menu;
  menu->popupManager = popups;
  menu->uiManager = home;
  menu->cheersManager = cheers;
  menu->multiplayerUiController = chat;
  FillSprites(*menu);

  GameObject* canvas = platform::MakeCanvas("CarromMenuCanvas", kMenuSortingOrder);
  // Parenting the canvas to the persistent object carries it over scene loads with the rest; left
  // on its own it would belong to the current scene.
  canvas->transform().SetParent(&object->transform(), false);
  // _parent is the canvas, not the DataManager object, so hiding it leaves the instance and its
  // audio source usable.
  menu->_parent = canvas;
  BuildCheers(canvas, *cheers);
  // The two banners have separate heights, 0.8 and 0.72, so both remain distinguishable if shown
  // together.
  menu->alertBanner = BuildAlert(canvas, "alertBanner", 0.8f);
  menu->tipAlertBanner = BuildAlert(canvas, "tipAlertBanner", 0.72f);
  popups->loadingPop = BuildLoading(canvas);
  // The controller lives on the root object, so it stays active while its panel is hidden and can
  // be asked to show it. It needs the menu handle to close the loading popup and to go home.
  auto* result = object->AddComponent<SceneOverController>();
  result->dataManager = menu;
  menu->sceneOverController = result;
  BuildResult(canvas, *result);
  return *menu;
}

}  // namespace carrom
