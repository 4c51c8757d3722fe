#include "app/hub/hub_menu_scenes.h"

#include <functional>
#include <string>

#include "app/frame/safe_frame.h"
#include "app/hub/hub_views.h"
#include "app/hub/yv_bottom_bar.h"
#include "app/hub/yv_home.h"
#include "app/hub/yv_me_menu.h"
#include "app/hub/yv_mode_button.h"
#include "app/hub/yv_settings_menu.h"
#include "app/navigation/scene_table.h"
#include "app/navigation/yv_scene_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "services/login/tq_popup_login.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/scenes/portrait_canvas_fit.h"
#include "sudoku/screens/cl_calender.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/screens/yv_achievements.h"
#include "sudoku/screens/yv_stats_ui.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

using hub_views::kBottomBarHeight;

// Above the hub's screens, below the popups and toasts (as the other tab scenes).
constexpr int kTabSortingOrder = 100;

// A canvas whose portrait frame keeps the screen whole in any window, clear of the banner.
platform::GameObject* BuildFrame(const std::string& name, int sortingOrder) {
  platform::GameObject* canvas = platform::MakeCanvas(name + "Canvas", sortingOrder);
  canvas->AddComponent<PortraitCanvasFit>();
  platform::MakePanel(canvas, "Backdrop", platform::Theme::kBackground);
  return MakeSafeFrame(canvas, {hub_views::kFrameWidth, hub_views::kFrameHeight});
}

void CloseTab() {
  YV_SceneManager::Instance()->CloseTab();
}

// The achievements page as a page of the hub: its title over the list.
YV_Achievements* BuildAwardsPage(platform::GameObject* area) {
  YV_Achievements* page = BuildAchievementsPage(area);
  platform::GameObject* bg = page->_bg.Get();
  hub_views::BuildPageTitle(bg, "Awards", "Your Sudoku achievements");
  if (platform::Transform* list = bg->transform().Find("Scroll")) {
    // Leaves 210 free at the top for the page title.
    platform::Stretch(&list->gameObject(), hub_views::kMargin, 0, hub_views::kMargin, 210);
  }
  return page;
}

void WireBottomBar(YV_BottomBar* bar, YV_Home* home, YV_Achievements* awards, YV_MeMenu* me,
                   platform::Button* awardsButton) {
  platform::Handle<YV_Achievements> awards_page(awards);
  auto hide_awards = [awards_page] {
    if (YV_Achievements* page = awards_page.Get()) page->HidePage();
  };
  auto tap = [](YV_BottomItem* item) { return item->GetComponent<platform::Button>(); };
  YV_BottomItem* home_item = bar->items.at(0).Get();
  YV_BottomItem* awards_item = bar->items.at(1).Get();
  YV_BottomItem* me_item = bar->items.at(2).Get();
  hub_views::OnTap(tap(home_item), platform::WeakCall(home, &YV_Home::Show));
  hub_views::OnTap(tap(awards_item), platform::WeakCall(home, &YV_Home::Click_Achievement));
  hub_views::OnTap(tap(me_item), platform::WeakCall(me, &YV_MeMenu::Show));
  // The trophy on the Sudoku card is a way to the Awards page.
  hub_views::OnTap(awardsButton, platform::WeakCall(awards_item, &YV_BottomItem::Click_Action));
  hub_views::OnTap(awardsButton, platform::WeakCall(home, &YV_Home::Click_Achievement));

  bar->_hideEvents.Subscribe(platform::WeakCall(home, &YV_Home::Hide));
  bar->_hideEvents.Subscribe(hide_awards);
  bar->_hideEvents.Subscribe(platform::WeakCall(me, &YV_MeMenu::Hide));

  // The Awards and Me pages have no close control of their own: the way back from them is the
  // bar's Home item, and the back key taps it.
  const std::function<void()> tap_home =
      platform::WeakCall(tap(home_item), &platform::Button::Press);
  for (platform::GameObject* page : {awards->_bg.Get(), me->_bg.Get()}) {
    if (page != nullptr) page->AddComponent<platform::BackAction>()->action = tap_home;
  }
}

}  // namespace

void BuildHubMenuScene() {
  // The managers wake before any screen starts: the home reads today from the calendar and the
  // mode buttons ask the level catalogue.
  platform::GameObject* systems = platform::CreateGameObject("HubSystems");
  systems->AddComponent<YV_AssetsManager>()->LoadPackagedLevels();
  systems->AddComponent<StatsManager>();
  systems->AddComponent<YV_TrophyManager>();
  systems->AddComponent<CL_Calender>()->inTabScene = false;

  platform::GameObject* frame = BuildFrame("Hub", 0);
  platform::GameObject* area = platform::MakeRect(frame, "HubArea");
  platform::Stretch(area, 0, kBottomBarHeight, 0, 0);

  YV_Home* home = hub_views::BuildHomePanel(area);
  // The hub's achievements page comes before the statistics screen, whose own page would
  // otherwise be the one registered.
  YV_Achievements* awards = BuildAwardsPage(area);
  // The sign-in popup is made last so it covers everything; the me page points at it.
  platform::GameObject* popups = platform::MakeRect(frame, "Popups");
  TQ_Popup_Login* login = BuildLoginPopup(popups);
  YV_MeMenu* me = hub_views::BuildMeMenu(area, home, login);
  YV_BottomBar* bar = hub_views::BuildBottomBar(frame);

  YV_StatsUI* stats = BuildStatsPanel(frame, false);
  if (platform::GameObject* bg = stats->_bg.Get()) bg->SetActive(false);
  YV_SettingsMenu* settings = hub_views::BuildSettingsPanel(frame, false);
  YV_HowTo* how_to = hub_views::BuildHowToPanel(frame);
  YV_Popup_Modes* modes = hub_views::BuildModesPopup(frame);
  home->Popup_Modes = modes;
  popups->transform().SetAsLastSibling();

  platform::Button* awards_button = nullptr;
  if (platform::Transform* found =
          home->transform().Find("HomePanel/HomeBody/SudokuCard/AchievementsButton")) {
    awards_button = found->gameObject().GetComponent<platform::Button>();
  }
  WireBottomBar(bar, home, awards, me, awards_button);
  bar->_hideEvents.Subscribe(platform::WeakCall(settings, &YV_SettingsMenu::Hide));
  bar->_hideEvents.Subscribe(platform::WeakCall(how_to, &YV_HowTo::Hide));
  bar->_hideEvents.Subscribe(platform::WeakCall(stats, &YV_StatsUI::Hide));
  bar->_hideEvents.Subscribe(platform::WeakCall(modes, &YV_Popup_Modes::Hide));
  bar->_hideEvents.Subscribe(platform::WeakCall(login, &TQ_Popup_Login::Hide));
}

void BuildSettingsTabScene() {
  platform::GameObject* frame = BuildFrame("Settings", kTabSortingOrder);
  YV_SettingsMenu* settings = hub_views::BuildSettingsPanel(frame, true);
  settings->Show();
}

void BuildExpertInfoTabScene() {
  platform::GameObject* frame = BuildFrame("ExpertInfo", kTabSortingOrder);
  hub_views::BuildExpertInfoPage(frame, CloseTab);
}

void RegisterHubMenuScenes() {
  platform::SceneManager::Register(
      SceneTable::Shared().CoreSceneName(CoreScene::MainMenu, "MainMenu"),
      [](platform::Scene&) { BuildHubMenuScene(); });
  platform::SceneManager::Register(
      SceneTable::Shared().TabSceneName(TabScene::Settings, "Settings"),
      [](platform::Scene&) { BuildSettingsTabScene(); });
  platform::SceneManager::Register(
      SceneTable::Shared().TabSceneName(TabScene::ExpertInfo, "ExpertInfo"),
      [](platform::Scene&) { BuildExpertInfoTabScene(); });
}

}  // namespace hub
