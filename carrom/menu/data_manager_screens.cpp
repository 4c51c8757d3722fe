// The menu's screen machine: one full-screen view at a time, with its title and tab.
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/menu/boards_manager.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/full_view_animator.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_screens.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/menu/shop_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/online/multiplayer_script.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace carrom {
namespace {

// Gives the object a screen component sits on, or null when the handle is empty or its component
// is gone. Hide and Showing accept that null, so callers need no check of their own.
template <typename T>
platform::GameObject* ViewOf(const platform::Handle<T>& screen) {
  T* live = screen.Get();
  return live != nullptr ? &live->gameObject() : nullptr;
}

// Tests the view's own active flag, not whether its parents are active. A missing view counts as
// not showing.
bool Showing(const platform::GameObject* view) {
  return view != nullptr && view->activeSelf();
}

void Hide(platform::GameObject* view) {
  if (view != nullptr) view->SetActive(false);
}

// A campaign map is shown and hidden through viewBg rather than through the component's own
// object, so ViewOf would give the wrong object here.
platform::GameObject* MapView(const platform::Handle<CampaignMap>& map) {
  CampaignMap* live = map.Get();
  return live != nullptr ? live->viewBg.Get() : nullptr;
}

}  // namespace

// Must run before SlideIn, because hideALL would switch the new view off again. For the same
// reason, a method that skips a view already showing makes that test before calling this.
void DataManager::OpenScreen(const std::string& title, bool click) {
  if (click) playOneShotAudio(buttonClickClip, 0.4f);
  hideALL();
  if (Global_Topbar* bar = global_Topbar.Get()) bar->ShowTitle(title);
}

void DataManager::SlideIn(platform::GameObject* view, int from) {
  // Without an animator the view is switched on in place and the direction is ignored.
  if (FullViewAnimator* animator = fullViewAnimator.Get()) {
    animator->animateViewTowardsScreen(view, static_cast<ANIMATE_FROM>(from));
  } else if (view != nullptr) {
    view->SetActive(true);
  }
}

void DataManager::SelectTab(SCREEN_TYPE screen) {
  if (Global_BottomBar* bar = global_BottomBar.Get()) bar->setSelection(screen);
}

// Clears the way for one full-screen view. It leaves the bars, the popups, the boards panel and
// screen_type alone, so the caller has to set screen_type itself. The result panel is closed
// through its own hideGameOver instead of by switching its object off.
void DataManager::hideALL() {
  Hide(ViewOf(profileScript));
  Hide(ViewOf(shopManager));
  Hide(ViewOf(settingsManager));
  Hide(MapView(levelManager));
  Hide(MapView(skillShotManager));
  Hide(ViewOf(localScript));
  Hide(ViewOf(cpuScript));
  Hide(ViewOf(multiplayerScript));
  Hide(ViewOf(eliteMultiplayerScript));
  Hide(ViewOf(aboutUs));
  Hide(ViewOf(findingOpponent));
  Hide(ViewOf(uiManager));
  Hide(ViewOf(exitManager));
  if (SceneOverController* panel = sceneOverController.Get()) panel->hideGameOver();
}

void DataManager::showHomeView() {
  // When home is already up, nothing happens: no click, and screen_type keeps its value.
  if (Showing(ViewOf(uiManager))) return;
  playOneShotAudio(buttonClickClip, 0.4f);
  hideALL();
  // Home uses its own header instead of a title, which is why this method repeats the steps of
  // OpenScreen rather than calling it.
  if (Global_Topbar* bar = global_Topbar.Get()) bar->ShowHomeHeader();
  SlideIn(ViewOf(uiManager), static_cast<int>(ANIMATE_FROM::TOP));
  screen_type = SCREEN_TYPE::HOME;
  SelectTab(SCREEN_TYPE::HOME);
}

void DataManager::showShopView(int tap) {
  // Refused on the GAMEOVER screen, where hideALL would close the result panel and back would no
  // longer see GAMEOVER.
  if (Showing(ViewOf(shopManager)) || screen_type == SCREEN_TYPE::GAMEOVER) return;
  OpenScreen("SHOP");
  SlideIn(ViewOf(shopManager), static_cast<int>(ANIMATE_FROM::LEFT));
  screen_type = SCREEN_TYPE::SHOP;
  SelectTab(SCREEN_TYPE::SHOP);
  // The items are rebuilt on each opening, before a tab is chosen.
  setUpShop();
  if (ShopManager* shop = shopManager.Get()) {
    // Only 1 and 2 select their own tab; any other value, such as 3 or -1, opens tab 0.
    shop->setTab(tap == 2 ? 2 : (tap == 1 ? 1 : 0));
  }
}

void DataManager::showSettingsView() {
  if (Showing(ViewOf(settingsManager))) return;
  OpenScreen("SETTINGS");
  SlideIn(ViewOf(settingsManager), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::SETTING;
  SelectTab(SCREEN_TYPE::SETTING);
  if (SettingsManager* settings = settingsManager.Get()) {
    // The login row is switched on at each opening, whatever state it was left in.
    if (platform::GameObject* login = settings->row4Login.Get()) login->SetActive(true);
  }
}

// Plays no click of its own, since backButtonAction has already played one by the time it gets
// here.
void DataManager::showExitView() {
  if (Showing(ViewOf(exitManager))) return;
  screen_type = SCREEN_TYPE::EXIT;
  hideALL();
  if (Global_Topbar* bar = global_Topbar.Get()) bar->ShowTitle({});
  SlideIn(ViewOf(exitManager), static_cast<int>(ANIMATE_FROM::NONE));
  SelectTab(SCREEN_TYPE::EXIT);
}

// Has no test for a view already showing, so calling it again refreshes the name and the equipped
// items.
void DataManager::showProfileView() {
  OpenScreen("PROFILE");
  SlideIn(ViewOf(profileScript), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::PROFILE;
  ProfileManager* profile = profileScript.Get();
  // The view change and screen_type are already done at this point; only the filling of the rows
  // is skipped.
  if (profile == nullptr) return;
  if (platform::Text* name = profile->row_1.txt_Name.Get()) {
    name->SetText(PlayerOneName());
  }
  // An index saved earlier may not fit the list: with 6 sprites, 9 or -1 gives the first one. An
  // empty list gives a blank sprite.
  const auto pick = [](const std::vector<platform::Sprite>& list, int index) {
    if (list.empty()) return platform::Sprite();
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < list.size();
    return list[inside ? static_cast<std::size_t>(index) : 0];
  };
  // With nothing saved, the default 0 shows the first striker and the first puck set.
  const int striker = platform::PlayerPrefs::GetInt(Constants::ITEM_STRIKER_EQUIPED_KEY, 0);
  const int pucks = platform::PlayerPrefs::GetInt(Constants::ITEM_PUCK_EQUIPED_KEY, 0);
  if (platform::Image* image = profile->row_2A.strikerImage.Get()) {
    image->SetSprite(pick(strikerSprites, striker));
  }
  if (platform::Text* text = profile->row_2A.txt_Striker.Get()) text->SetText("");
  if (platform::Text* text = profile->row_2A.txt_StrikerType.Get()) text->SetText("");
  // The first image is the queen, then black and white alternate: images 1 and 3 are black, 2 and
  // 4 white. All of them use the same puck index, so the three sprite lists have to keep their
  // sets in the same order.
  for (std::size_t i = 0; i < profile->row_2B.coinsImageList.size(); ++i) {
    platform::Image* image = profile->row_2B.coinsImageList[i].Get();
    if (image == nullptr) continue;
    if (i == 0) {
      image->SetSprite(pick(pucksQueenSprites, pucks));
    } else {
      image->SetSprite(pick(i % 2 == 1 ? pucksBlackSprites : pucksWhiteSprites, pucks));
    }
  }
  if (platform::Text* text = profile->row_2B.coinsColorName.Get()) text->SetText("");
  profile->setProfileUI();
}

void DataManager::showLevelView(bool openNext) {
  CampaignMap* map = levelManager.Get();
  // Comes first, so a map that is already open is not redrawn, its popup is not scheduled again
  // and no click is heard.
  if (map == nullptr || Showing(map->viewBg.Get())) return;
  if (PopupManager* popups = popupManager.Get()) popups->hidelevelPopup();
  OpenScreen("BASIC");
  SlideIn(map->viewBg.Get(), static_cast<int>(ANIMATE_FROM::LEFT));
  screen_type = SCREEN_TYPE::CHALLENGE;
  SelectTab(SCREEN_TYPE::CHALLENGE);
  // The draw is due after 0.2 s and the popup after 0.4 s, so the cards are in place before the
  // popup covers them.
  map->showCurrentLevelUIDelay();
  if (openNext) map->showWhichTargetUIDelay();
}

// Runs the same steps as showLevelView on the other map. Both set CHALLENGE, so they share a tab,
// and screen_type alone does not tell which map is open.
void DataManager::showSkillShotView(bool openNext) {
  CampaignMap* map = skillShotManager.Get();
  if (map == nullptr || Showing(map->viewBg.Get())) return;
  if (PopupManager* popups = popupManager.Get()) popups->hidelevelPopup();
  OpenScreen("ADVANCED");
  SlideIn(map->viewBg.Get(), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::CHALLENGE;
  SelectTab(SCREEN_TYPE::CHALLENGE);
  map->showCurrentLevelUIDelay();
  if (openNext) map->showWhichTargetUIDelay();
}

void DataManager::showLocalView() {
  OpenScreen("PRACTICE");
  SlideIn(ViewOf(localScript), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::LOCAL;
  // The pictures and the name field belong to UI_Manager although the view shown is localScript's,
  // so without it the view opens unfilled.
  UI_Manager* home = uiManager.Get();
  if (home == nullptr) return;
  const PlovanSDK::PlayerModule& player = PlovanSDK::Core::Player();
  if (platform::Image* one = home->localP1Img.Get()) {
    one->SetSprite(getAvatarImageForIndex(player.AvatarId()));
  }
  if (platform::Image* two = home->localP2Img.Get()) {
    // The second player's avatar is drawn afresh at each opening.
    two->SetSprite(getAvatarImageForIndex(GetRandomAvatar()));
  }
  if (platform::InputField* name = home->input_p1.Get()) name->SetText(player.Username());
}

void DataManager::showCpuView() {
  OpenScreen("PRACTICE");
  SlideIn(ViewOf(cpuScript), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::CPU;
}

void DataManager::showMultiplayerView() {
  // Closed before the screen opens, because hideALL does not touch popups.
  if (PopupManager* popups = popupManager.Get()) popups->hideOnlinePopup();
  OpenScreen("REGULAR");
  SlideIn(ViewOf(multiplayerScript), static_cast<int>(ANIMATE_FROM::NONE));
  screen_type = SCREEN_TYPE::MULTIPLAYER;
  // The room data is set again on each opening, as this method does not skip a view already
  // showing.
  if (MultiplayerScript* rooms = multiplayerScript.Get()) rooms->setRoomsData();
}

void DataManager::showEliteMultiplayerView() {
  if (PopupManager* popups = popupManager.Get()) popups->hideOnlinePopup();
  OpenScreen("ELITE");
  SlideIn(ViewOf(eliteMultiplayerScript), static_cast<int>(ANIMATE_FROM::NONE));
  // The same value as for the regular rooms, so code that reads screen_type treats both lists
  // alike.
  screen_type = SCREEN_TYPE::MULTIPLAYER;
  if (MultiplayerScript* rooms = eliteMultiplayerScript.Get()) rooms->setRoomsData();
}

void DataManager::showAboutUsView() {
  OpenScreen("ABOUT");
  SlideIn(ViewOf(aboutUs), static_cast<int>(ANIMATE_FROM::NONE));
  // This value makes the back button return to the settings view instead of home.
  screen_type = SCREEN_TYPE::ABOUT;
}

void DataManager::showSceneOverController() {
  // hideALL also closes the result panel, so it has to run before setGameOver opens it.
  hideALL();
  // While this value holds, showShopView refuses to open, and back restores the top bar before
  // going home.
  screen_type = SCREEN_TYPE::GAMEOVER;
  if (SceneOverController* panel = sceneOverController.Get()) panel->setGameOver();
}

// Changes only the header and screen_type; no view is hidden and the selected tab stays.
void DataManager::resetTopBar() {
  if (Global_Topbar* bar = global_Topbar.Get()) bar->ShowHomeHeader();
  screen_type = SCREEN_TYPE::HOME;
}

// Switches the whole bar object on. Whether it shows the home header or a title is a separate
// state, set by ShowHomeHeader and ShowTitle.
void DataManager::showTopBar() {
  if (platform::GameObject* bar = ViewOf(global_Topbar)) bar->SetActive(true);
}

void DataManager::hideTopBar() {
  Hide(ViewOf(global_Topbar));
}

void DataManager::showBottomBar() {
  if (platform::GameObject* bar = ViewOf(global_BottomBar)) bar->SetActive(true);
}

// Used together with hideTopBar when an advanced level starts, to clear both bars from the match.
void DataManager::hideBottomBar() {
  Hide(ViewOf(global_BottomBar));
}

// showLevelView and showSkillShotView close this popup again once a map is chosen.
void DataManager::showLevelPopup() {
  if (PopupManager* popups = popupManager.Get()) popups->showlevelPopup();
}

// The panel lies over the current view: nothing is hidden and screen_type stays. hideALL does not
// close it, so it needs hideBoardManager.
void DataManager::showBoardsManager() {
  playOneShotAudio(buttonClickClip, 0.4f);
  if (platform::GameObject* panel = ViewOf(boardsManager)) panel->SetActive(true);
}

void DataManager::hideBoardManager() {
  Hide(ViewOf(boardsManager));
}

}  // namespace carrom
