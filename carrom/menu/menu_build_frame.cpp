/*
 * Builds the carrom menu in code the first time it is asked for, and on later calls hands back the
 * live one with its canvas switched on again. EnsureDataManager puts the menu's components on one
 * object, links them, loads the sprite lists, then passes a safe portrait frame and the
 * DataManager through the builders. The builders hang widgets under that frame and store them in
 * the manager or its components, so the manager is the shared state. Links and sprites must come
 * first, because later builders read them. The menu_build helpers supply the common placement,
 * labels, buttons and hidden popup shells.
 */
#include "app/frame/safe_frame.h"
#include "app/profile/tq_stats_data.h"
#include "app/widgets/rotate_object.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/full_view_animator.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/online/online_build.h"
#include "carrom/shop/reward_build.h"
#include "carrom/shop/widget_placement.h"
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

// The text starts empty, so the caller keeps the returned pointer and fills it when there is
// something to announce.
platform::Text* BannerText(GameObject* band, const std::string& name, float size, Color color) {
  platform::Text* label = platform::MakeText(band, name, "", size, color);
  label->SetFontStyle(platform::FontStyle::Bold);
  return label;
}

// Creates the foul band, the combo panel and the happy word once, stores them in the CheersManager
// and leaves all three inactive. Showing one later means setting its text and activating its
// object, not building anything.
void BuildCheers(GameObject* root, CheersManager& cheers) {
  // Over the board's far half, clear of the match's toast and banners in its middle. A foul
  // slides in from the left across the whole width: its pivot is its left edge.
  platform::Image* foul = platform::MakePanel(root, "foul", Theme::kDanger);
  platform::Place(&foul->gameObject(), {0, 0.72f}, {1080, 150});
  platform::RectOf(&foul->gameObject()).SetPivot({0, 0.5f});
  cheers.foul = &foul->gameObject();
  cheers.foulText = BannerText(&foul->gameObject(), "foulText", Theme::kHeadline, Color::White());
  foul->gameObject().SetActive(false);
  // A combo, over the near half while the coins run, slides in from the right: its pivot is its
  // right edge.
  platform::Image* combo =
      platform::MakePanel(root, "combo", Theme::kPrimary, platform::Sprite::RoundedRect(60));
  platform::Place(&combo->gameObject(), {1, 0.3f}, {460, 130});
  platform::RectOf(&combo->gameObject()).SetPivot({1, 0.5f});
  cheers.combo = &combo->gameObject();
  platform::Text* comboLabel =
      platform::MakeText(&combo->gameObject(), "comboTitle", "COMBO", Theme::kTitle, Color::White(),
                         platform::TextAnchor::MiddleLeft);
  // The word and its count share one 460-wide panel. The word starts 50 in from the left, while
  // the count's box runs from 260 to 30 short of the right edge, which leaves it 170 units. A
  // longer title or a wider count needs these insets changed together.
  platform::Stretch(&comboLabel->gameObject(), 50, 0, 0, 0);
  cheers.comboText =
      BannerText(&combo->gameObject(), "comboText", Theme::kHeadline, Color::White());
  platform::Stretch(&cheers.comboText->gameObject(), 260, 0, 30, 0);
  cheers.comboText->SetText("0");
  combo->gameObject().SetActive(false);
  GameObject* happy = platform::MakeRect(root, "happyWord");
  // The happy word sits at the same height as the foul band, 0.72, so the two would cover each
  // other if shown together.
  platform::Place(happy, {0.5f, 0.72f}, {1000, 180});
  cheers.happyWord = happy;
  cheers.happyWordText = BannerText(happy, "happyWordText", 110, Theme::kAccent);
  happy->SetActive(false);
}

// Both message bands come from here and differ in name and height alone. The GameInfoBanner sits
// on the band itself and gets the label to write to; the band is returned inactive.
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

// Returns the scrim, not the card, so switching that one object shows or hides the dimming, the
// card and the turning mark together. Unlike menu_build::Popup, it attaches no BackAction of its
// own.
GameObject* BuildLoading(GameObject* root) {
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

// Fills the picture lists in catalogue order, so an index into a list is also the index of the
// look. The striker, board and coin lists are appended to, not replaced: a second call on the same
// DataManager would double them.
void FillSprites(DataManager& menu) {
  menu.avatarsSpriteList = looks::Avatars();
  menu.cpuSprite = looks::CpuAvatar();
  for (std::size_t i = 0; i < looks::Strikers().size(); ++i)
    menu.strikerSprites.push_back(looks::StrikerPicture(static_cast<int>(i)));
  for (const looks::BoardLook& board : looks::BoardSet1())
    menu.boardSprites.push_back(looks::BoardPicture(board));
  // The three coin lists grow in step. Entry 2 of the black, white and queen lists belongs to coin
  // set 2, so a set must add one picture to all three.
  for (std::size_t i = 0; i < looks::PuckSets().size(); ++i) {
    const int set = static_cast<int>(i);
    menu.pucksBlackSprites.push_back(looks::BlackCoinPicture(set));
    menu.pucksWhiteSprites.push_back(looks::WhiteCoinPicture(set));
    menu.pucksQueenSprites.push_back(looks::QueenPicture(set));
  }
}

// Takes the canvas as root, not the safe frame, because the canvas is the object stored in _parent
// and switched on and off with the menu.
void AddBackKey(GameObject* root, DataManager& menu) {
  // A plain object ranks below every element of the screen, so whatever popup or panel shows
  // (the menu's or the match's) takes the key first; hidden with the menu, it is silent over the
  // hub.
  GameObject* listener = platform::CreateGameObject("CarromBackKey");
  listener->transform().SetParent(&root->transform(), false);
  auto* back = listener->AddComponent<platform::BackAction>();
  back->action = platform::WeakCall(&menu, &DataManager::backButtonAction);
}

}  // namespace

namespace menu_build {

// Places an element and picks its pivot from the anchor. On an axis where the anchor is exactly 0
// or 1 the pivot takes the same value, so the element stays inside that edge; elsewhere it is
// centred on the anchor. Anchor {1, 1} with position {-14, -14} puts the top right corner 14 units
// in from the parent's corner.
void Centre(GameObject* element, platform::Vector2 anchor, platform::Vector2 size,
            platform::Vector2 position) {
  platform::Place(element, anchor, size, position);
  // The comparison is exact, so 0.98 counts as an inner anchor and gives a pivot of 0.5, which can
  // let the element hang over the edge.
  const auto pivot = [](float a) { return a == 0 || a == 1 ? a : 0.5f; };
  platform::RectOf(element).SetPivot({pivot(anchor.x), pivot(anchor.y)});
}

// Makes a child rect with its own canvas. Without the override the nested canvas would take its
// place in the parent's drawing order and the sortingOrder argument would have no effect.
GameObject* SortedLayer(GameObject* parent, const std::string& name, int sortingOrder) {
  GameObject* layer = platform::MakeRect(parent, name);
  auto* canvas = layer->AddComponent<platform::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  return layer;
}

platform::Sprite Felt() {
  return platform::Sprite::Gradient(Color::FromBytes(46, 64, 87), Color::FromBytes(22, 30, 44));
}

// A full menu screen on the felt background. It comes back inactive, so building several under one
// root shows none of them until code activates one.
GameObject* View(GameObject* root, const std::string& name) {
  platform::Image* view = platform::MakePanel(root, name, Color::White(), Felt());
  view->gameObject().SetActive(false);
  return &view->gameObject();
}

platform::Text* Heading(GameObject* parent, const std::string& name, const std::string& text,
                        float anchorY) {
  platform::Text* heading =
      Label(parent, name, text, {0.5f, anchorY}, {980, 100}, Theme::kHeadline, Color::White());
  heading->SetFontStyle(platform::FontStyle::Bold);
  return heading;
}

// The button goes through Centre, so an anchor of 0 or 1 pins it inside the parent's edge. An
// empty onClick is accepted by callers that bind the click afterwards, as the match set-up popup
// does.
platform::Button* Action(GameObject* parent, const std::string& name, const std::string& label,
                         platform::Vector2 anchor, platform::Vector2 size,
                         std::function<void()> onClick, platform::ButtonStyle style) {
  platform::Button* button = platform::MakeButton(parent, name, label, std::move(onClick), style);
  Centre(&button->gameObject(), anchor, size);
  return button;
}

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                      platform::Vector2 anchor, platform::Vector2 size, float fontSize,
                      Color color) {
  platform::Text* label = platform::MakeText(parent, name, text, fontSize, color);
  Centre(&label->gameObject(), anchor, size);
  return label;
}

// Makes the shell shared by the menu's popups. The popup part is the scrim, which is what gets
// shown, hidden and given components; the card part is where the content belongs. The back action
// sits on the scrim, so it goes inactive with the popup and does not compete for the key while
// hidden.
PopupParts Popup(GameObject* root, const std::string& name, platform::Vector2 size,
                 std::function<void()> onBack) {
  platform::Image* scrim = platform::MakePanel(root, name, Theme::kScrim);
  platform::Image* card = platform::MakePanel(&scrim->gameObject(), "Bg", Theme::kSurface,
                                              platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  platform::Place(&card->gameObject(), {0.5f, 0.5f}, size);
  auto* back = scrim->gameObject().AddComponent<platform::BackAction>();
  back->action = std::move(onBack);
  scrim->gameObject().SetActive(false);
  return {&scrim->gameObject(), &card->gameObject()};
}

}  // namespace menu_build

// Returns the one menu, building it if none is live. Callers may use it repeatedly: with a live
// instance the builders do not run again, and the state of the screens is kept.
DataManager& EnsureDataManager() {
  if (DataManager* live = DataManager::instance.Get()) {
    // The canvas may have been switched off while the manager stayed alive, so it is turned on
    // again here.
    if (GameObject* root = live->_parent.Get()) root->SetActive(true);
    return *live;
  }
  GameObject* object = platform::CreateGameObject("DataManager");
  auto* menu = object->AddComponent<DataManager>();
  auto* popups = object->AddComponent<PopupManager>();
  auto* cheers = object->AddComponent<CheersManager>();
  auto* chat = object->AddComponent<MultiplayerUiController>();
  auto* animator = object->AddComponent<FullViewAnimator>();
  // These links must be set before the builders run. BuildPopups dereferences menu.popupManager
  // straight away.
  menu->popupManager = popups;
  menu->cheersManager = cheers;
  menu->multiplayerUiController = chat;
  menu->fullViewAnimator = animator;
  // Must come before BuildPopups, which makes one avatar button for each entry in
  // avatarsSpriteList. With the list still empty the picture popup would have no choices.
  FillSprites(*menu);

  GameObject* canvas = platform::MakeCanvas("CarromMenuCanvas", menu_build::kMenuSortingOrder);
  // The canvas is a child of the object that carries the components. Switching the canvas off
  // hides the widgets but leaves the managers active, and destroying the object takes both.
  canvas->transform().SetParent(&object->transform(), false);
  menu->_parent = canvas;
  // Every screen, bar and popup on the portrait frame, so none lies under the banner.
  GameObject* frame = hub::MakeSafeFrame(canvas, menu_build::kFrameSize);
  menu_build::BuildScreens(frame, *menu);
  menu_build::BuildMaps(frame, *menu);
  menu_build::BuildBars(frame, *menu);
  // By this point menu.uiManager has to be set as well, because the rate-us popup reads it while
  // being built.
  menu_build::BuildPopups(frame, *menu);
  menu_build::BuildResults(frame, *menu);
  BuildRewards(frame, *menu);
  PlaceMenuWidgets(*menu);
  // The chat and the status icon stay with the menu but lie under the match's popups.
  GameObject* matchBar =
      menu_build::SortedLayer(frame, "MatchBar", menu_build::kMatchBarSortingOrder);
  online_build::BuildChat(matchBar, *menu);
  online_build::BuildConnectivity(frame, matchBar, *menu);
  BuildCheers(frame, *cheers);
  // The two bands are centred 0.08 of the frame height apart. At 130 high they stay clear of each
  // other on a frame taller than 1625 units, since 1625 x 0.08 = 130.
  menu->alertBanner = BuildAlert(frame, "alertBanner", 0.8f);
  menu->tipAlertBanner = BuildAlert(frame, "tipAlertBanner", 0.72f);
  popups->loadingPop = BuildLoading(frame);
  AddBackKey(canvas, *menu);
  return *menu;
}

}  // namespace carrom
