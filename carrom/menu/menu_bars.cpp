/*
 * Switches the menu's top bar between its home header and a title, and passes taps on the bottom
 * bar to DataManager. Each tab action goes through the bar's own handle and does nothing once the
 * menu is gone. The actions do not recolour the tabs themselves; setSelection does that when told
 * which screen is chosen.
 */
#include "carrom/menu/menu_bars.h"

#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void Global_Topbar::Start() {
  if (platform::Text* coins = txt_CoinValue.Get()) {
    coins->SetText(std::to_string(hub::TQ_StatsData::Coins()));
  }
}

void Global_Topbar::OnDestroy() {
  // Another bar may already be the live instance; destroying this one must not clear that handle.
  if (instance.Get() == this) instance.Reset();
}

void Global_Topbar::ShowHomeHeader() {
  for (const auto& object : homeOnly) {
    if (platform::GameObject* live = object.Get()) live->SetActive(true);
  }
  if (platform::GameObject* title = noHomeTextObj.Get()) title->SetActive(false);
}

void Global_Topbar::ShowTitle(const std::string& title) {
  for (const auto& object : homeOnly) {
    if (platform::GameObject* live = object.Get()) live->SetActive(false);
  }
  platform::GameObject* holder = noHomeTextObj.Get();
  if (holder == nullptr) return;
  holder->SetActive(true);
  // An empty title still switches to title mode but leaves the last text in place.
  if (title.empty()) return;
  if (auto* text = holder->GetComponentInChildren<platform::Text>()) text->SetText(title);
}

void Global_Topbar::Click_Sudoku() {
  // The menu persists across scenes, so its root is hidden by hand before the hub's scene is asked
  // for. The load is requested even when there is no menu.
  if (DataManager* menu = DataManager::instance.Get()) {
    if (platform::GameObject* root = menu->_parent.Get()) root->SetActive(false);
  }
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu);
}

void Global_BottomBar::homeButtonAction() {
  if (DataManager* menu = dataManager.Get()) menu->showHomeView();
}

void Global_BottomBar::levelButtonAction() {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  // This tab opens a popup, not a view, so it goes through the popup manager and does nothing
  // without one.
  if (PopupManager* popups = menu->popupManager.Get()) popups->showlevelPopup();
}

void Global_BottomBar::shopButtonAction() {
  if (DataManager* menu = dataManager.Get()) menu->showShopView(0);
}

void Global_BottomBar::adButtonAction() {
  if (DataManager* menu = dataManager.Get()) menu->showSettingsView();
}

void Global_BottomBar::exitButtonAction() {
  if (DataManager* menu = dataManager.Get()) menu->showExitView();
}

void Global_BottomBar::setSelection(SCREEN_TYPE choice) {
  const platform::Handle<platform::Image>* tabs[] = {&homeBg, &levelBg, &shopBg, &adBg, &exitBg};
  // All tabs are reset first, so the call needs no record of the previous choice and can be
  // repeated.
  for (const auto* tab : tabs) {
    if (platform::Image* live = tab->Get()) live->SetColor(notSelected);
  }
  const platform::Handle<platform::Image>* chosen = nullptr;
  switch (choice) {
    case SCREEN_TYPE::HOME:
      chosen = &homeBg;
      break;
    case SCREEN_TYPE::SHOP:
      chosen = &shopBg;
      break;
    case SCREEN_TYPE::SETTING:
      chosen = &adBg;
      break;
    case SCREEN_TYPE::CHALLENGE:
      chosen = &levelBg;
      break;
    case SCREEN_TYPE::EXIT:
      chosen = &exitBg;
      break;
    default:
      break;
  }
  if (chosen != nullptr) {
    if (platform::Image* live = chosen->Get()) live->SetColor(seleted);
  }
}

}  // namespace carrom
