// The top bar (home header or title) and the bottom bar's five tabs.
#include "app/profile/tq_stats_data.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/popup_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::menu_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

constexpr Color kBarColor = Color::FromBytes(16, 22, 34);
constexpr Color kTabSelected = Color::FromBytes(61, 109, 242);
// Also the colour each tab background is built with, before setSelection paints the bar.
constexpr Color kTabUnselected = Color::FromBytes(34, 44, 62);

// Builds both modes of the top bar under one panel. The header is left active and the title
// hidden, so the bar starts in home mode. The handles stored in top are what ShowHomeHeader and
// ShowTitle switch later.
void BuildTopBar(GameObject* root, DataManager& menu) {
  platform::Image* bar = platform::MakePanel(root, "Global_Topbar", kBarColor);
  platform::DockTop(&bar->gameObject(), kTopBarHeight);
  auto* top = bar->gameObject().AddComponent<Global_Topbar>();
  menu.global_Topbar = top;

  // Home header: the avatar (the avatar popup), the coins, the way to the hub.
  GameObject* header = platform::MakeRect(&bar->gameObject(), "HomeHeader");
  // The whole header is a single entry: hiding it hides the avatar, coins and buttons beneath it.
  top->homeOnly.emplace_back(header);
  platform::Button* avatar =
      platform::MakeButton(header, "ProfileButton", "", {}, platform::ButtonStyle::Flat);
  Centre(&avatar->gameObject(), {0, 0.5f}, {140, 140}, {40, 0});
  platform::Image* picture = platform::MakePanel(&avatar->gameObject(), "Avatar", Color::White());
  // The picture lies over the button; with raycasts off, taps land on the button itself.
  picture->SetRaycastTarget(false);
  picture->SetSprite(menu.getAvatarImageForIndex(0));
  top->avatarProfile = picture;
  platform::BindClick(avatar, &menu, &DataManager::showProfileView);
  platform::Button* choose =
      platform::MakeIconButton(header, "AvatarChoiceButton", platform::IconKind::Pencil, {}, 64);
  // The avatar spans x = 40 to 180 from the left edge, so at 160 the pencil overlaps its right
  // side by 20, with its centre 40 below the avatar's.
  Centre(&choose->gameObject(), {0, 0.5f}, {64, 64}, {160, -40});
  platform::BindClick(choose, &menu, &DataManager::showProfilePopup);

  platform::Image* coins = platform::MakePanel(
      header, "CoinHolder", Color::White().WithAlpha(0.12f), platform::Sprite::RoundedRect(40));
  Centre(&coins->gameObject(), {0.5f, 0.5f}, {340, 100});
  platform::Image* coinIcon = platform::MakeIcon(&coins->gameObject(), "CoinIcon",
                                                 platform::IconKind::Coin, Theme::kAccent, 70);
  Centre(&coinIcon->gameObject(), {0, 0.5f}, {70, 70}, {20, 0});
  platform::Text* value =
      platform::MakeText(&coins->gameObject(), "txt_CoinValue",
                         std::to_string(hub::TQ_StatsData::Coins()), Theme::kTitle, Color::White());
  // The left inset of 100 clears the coin icon, which ends at 20 + 70 = 90.
  platform::Stretch(&value->gameObject(), 100, 0, 20, 0);
  top->txt_CoinValue = value;
  top->buttonCoin = &coins->gameObject();

  platform::Button* update = platform::MakeButton(header, "DownloadUpdate", "Update", {},
                                                  platform::ButtonStyle::Secondary);
  Centre(&update->gameObject(), {0.72f, 0.5f}, {170, 90});
  // Stays hidden until it is activated through downloadUpdate.
  update->gameObject().SetActive(false);
  top->downloadUpdate = &update->gameObject();
  // The tap is bound only if the popup manager is already set, so menu.popupManager must be filled
  // before the bars are built.
  if (PopupManager* popups = menu.popupManager.Get())
    platform::BindClick(update, popups, &PopupManager::showUpdateAvailable);

  platform::Button* hub =
      platform::MakeIconButton(header, "HubButton", platform::IconKind::Home, {}, 120);
  Centre(&hub->gameObject(), {1, 0.5f}, {120, 120}, {-40, 0});
  platform::BindClick(hub, top, &Global_Topbar::Click_Sudoku);

  // Title mode: the screen's name and the on-screen back button.
  GameObject* title = platform::MakeRect(&bar->gameObject(), "TitleHolder");
  platform::Text* titleText =
      platform::MakeText(title, "Title", "", Theme::kHeadline, Color::White());
  titleText->SetFontStyle(platform::FontStyle::Bold);
  // The back button ends at 40 + 120 = 160, so 180 keeps the title clear of it; the same inset on
  // the right keeps the title centred on the bar.
  platform::Stretch(&titleText->gameObject(), 180, 0, 180, 0);
  platform::Button* back =
      platform::MakeIconButton(title, "TopBarBack", platform::IconKind::Back, {}, 120);
  Centre(&back->gameObject(), {0, 0.5f}, {120, 120}, {40, 0});
  platform::BindClick(back, &menu, &DataManager::backButtonAction);
  title->SetActive(false);
  top->noHomeTextObj = title;
}

// Builds the tabs from one table and leaves Home selected. The two colours, and the image handles
// filled in the loop, must be set before the closing setSelection, which reads them.
void BuildBottomBar(GameObject* root, DataManager& menu) {
  platform::Image* bar = platform::MakePanel(root, "Global_BottomBar", kBarColor);
  platform::DockBottom(&bar->gameObject(), kBottomBarHeight);
  auto* bottom = bar->gameObject().AddComponent<Global_BottomBar>();
  bottom->dataManager = &menu;
  bottom->seleted = kTabSelected;
  bottom->notSelected = kTabUnselected;
  menu.global_BottomBar = bottom;
  // The two member pointers let one loop bind a different action and fill a different image handle
  // of the bar for each tab.
  struct Tab {
    const char* name;
    const char* label;
    platform::IconKind icon;
    void (Global_BottomBar::*action)();
    platform::Handle<platform::Image> Global_BottomBar::*background;
  };
  const Tab tabs[] = {
      {"HomeTab", "Home", platform::IconKind::Home, &Global_BottomBar::homeButtonAction,
       &Global_BottomBar::homeBg},
      {"LevelTab", "Levels", platform::IconKind::Star, &Global_BottomBar::levelButtonAction,
       &Global_BottomBar::levelBg},
      {"ShopTab", "Shop", platform::IconKind::Coin, &Global_BottomBar::shopButtonAction,
       &Global_BottomBar::shopBg},
      {"SettingsTab", "Settings", platform::IconKind::Settings, &Global_BottomBar::adButtonAction,
       &Global_BottomBar::adBg},
      {"ExitTab", "Exit", platform::IconKind::Close, &Global_BottomBar::exitButtonAction,
       &Global_BottomBar::exitBg},
  };
  // Each tab gets 216 of the 1080-wide frame; its button is 12 narrower and starts 6 in, so
  // neighbours stand 12 apart. The third tab (i = 2) runs from 438 to 642. The 5 must match the
  // number of rows in tabs.
  const float width = 1080.0f / 5;
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    const Tab& tab = tabs[i];
    platform::Button* button =
        platform::MakeButton(&bar->gameObject(), tab.name, "", {}, platform::ButtonStyle::Flat);
    Centre(&button->gameObject(), {0, 0.5f}, {width - 12, kBottomBarHeight - 24},
           {width * static_cast<float>(i) + 6, 0});
    platform::Image* background =
        platform::MakePanel(&button->gameObject(), "TabBg", kTabUnselected,
                            platform::Sprite::RoundedRect(Theme::kRadius));
    background->SetRaycastTarget(false);
    // This is the image setSelection recolours, not the button's own.
    bottom->*tab.background = background;
    platform::Image* icon =
        platform::MakeIcon(&button->gameObject(), "Icon", tab.icon, Color::White(), 64);
    Centre(&icon->gameObject(), {0.5f, 0.62f}, {64, 64});
    platform::Text* label = platform::MakeText(&button->gameObject(), "Label", tab.label,
                                               Theme::kCaption, Color::White());
    Centre(&label->gameObject(), {0.5f, 0.2f}, {width, 50});
    platform::BindClick(button, bottom, tab.action);
  }
  bottom->setSelection(SCREEN_TYPE::HOME);
}

}  // namespace

// Both builders store their bar in menu, so the menu can reach the two bars once this returns.
void BuildBars(GameObject* root, DataManager& menu) {
  BuildTopBar(root, menu);
  BuildBottomBar(root, menu);
}

}  // namespace carrom::menu_build
