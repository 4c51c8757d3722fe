// Every carrom screen with a loaded banner and a lower inset: each control a player may need sits
// above the banner and inside the screen.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/frame/safe_area.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform_utility.h"
#include "services/ads/ads_wrapper.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

// Walks through carrom's screens and checks, in screen pixels, where their buttons end up. SetUp
// raises the safe area by the inset and marks a banner as loaded before a carrom scene opens, so
// the screens are laid out with both in place. The test then brings up one screen at a time and
// hands it to ExpectClear, which clips each button to its masks through VisiblePart and compares
// what is left with the banner's top and the screen's edges. A least number of buttons per screen
// keeps a screen that failed to open from passing unnoticed.
constexpr float kInset = 60;

platform::Rect ScreenRectOf(const platform::GameObject& object) {
  return platform::RectTransformUtility::ScreenRect(object.transformAs<platform::RectTransform>());
}

// The part of a button that its lists' masks leave to be seen and tapped, if any.
std::optional<platform::Rect> VisiblePart(const platform::Button& button) {
  // Starts from the whole button and shrinks the box by each masked ancestor in turn, so nested
  // lists cut it more than once. A button from y 100 to 300 under a mask from y 200 to 900 comes
  // back as 200 to 300.
  platform::Rect box = ScreenRectOf(button.gameObject());
  for (const platform::Transform* up = button.transform().parent(); up != nullptr;
       up = up->parent()) {
    if (up->gameObject().GetComponent<platform::RectMask2D>() == nullptr) continue;
    const platform::Rect mask = ScreenRectOf(up->gameObject());
    const float left = std::max(box.xMin(), mask.xMin());
    const float right = std::min(box.xMax(), mask.xMax());
    const float bottom = std::max(box.yMin(), mask.yMin());
    const float top = std::min(box.yMax(), mask.yMax());
    // Touching edges leave no area, so they count as nothing to be seen, just like a button wholly
    // outside the mask.
    if (left >= right || bottom >= top) return std::nullopt;
    box = {left, bottom, right - left, top - bottom};
  }
  return box;
}

class BannerClearanceTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    // The base SetUp sets a full-screen safe area, so this has to come after it. The last number
    // is a height: 1920 - 60 = 1860 puts the upper edge back at 1920, and only the lower edge
    // moves.
    harness.engine().screen().safeAreaPixels = {0, kInset, 1080, 1920 - kInset};
    hub::Ads_Wrapper::IsBannerLoaded = true;
  }

  // The shown buttons of the carrom canvases, each above the banner and inside the screen.
  void ExpectClear(const std::string& screen, int atLeast = 2) {
    SCOPED_TRACE(screen);
    // Gives a view that has just been asked for time to come in; boxes measured earlier could be
    // those of a button still on its way.
    harness.StepSeconds(0.6);
    // The banner stands on top of the inset, so its height is added to it. The half pixel absorbs
    // rounding: a banner of 150 would give 60 + 150 - 0.5 = 209.5.
    const float bannerTop =
        kInset + platform::FindObjectOfType<hub::SafeArea>()->adBannerHeight - 0.5f;
    int checked = 0;
    for (const platform::Button* button : platform::FindObjectsOfType<platform::Button>()) {
      const std::string root = button->transform().root()->gameObject().name();
      // Only buttons under these three root canvases are held to the rule; those under other roots
      // are neither checked nor counted.
      if (root != "DataManager" && root != "CarromSplashCanvas" && root != "GameCanvas") continue;
      const std::string& name = button->gameObject().name();
      std::optional<platform::Rect> shown = VisiblePart(*button);
      if (!shown.has_value()) continue;  // scrolled out of its list
      const platform::Rect& box = *shown;
      EXPECT_GE(box.yMin(), bannerTop) << name;
      EXPECT_LE(box.yMax(), 1920 + 0.5f) << name;
      EXPECT_GE(box.xMin(), -0.5f) << name;
      EXPECT_LE(box.xMax(), 1080 + 0.5f) << name;
      ++checked;
    }
    // Without a minimum, a screen showing no button at all would pass, as the loop would have
    // nothing to compare.
    EXPECT_GE(checked, atLeast);
  }
};

TEST_F(BannerClearanceTest, EveryCarromControlKeepsClearOfTheBannerAndTheLowerInset) {
  // The splash: the age gate, then the login buttons.
  Open(hub::CoreScene::Splash_Carrom);
  ExpectClear("age gate", 3);
  // With the age answer stored, opening the splash again leads to the login buttons instead of the
  // gate.
  platform::PlayerPrefs::SetString("GDPR_AGE_SHOWN", "1");
  Open(hub::CoreScene::Splash_Carrom);
  ExpectClear("login", 2);

  Open(hub::CoreScene::MainMenu_Carrom);
  DataManager& menu = Menu();
  PopupManager& popups = *menu.popupManager.Get();
  struct Row {
    const char* screen;
    std::function<void()> open;
  };
  // Most rows call the menu directly, but the bonus popup is opened by a tap on a button found by
  // name, which must be active at that moment. The loop's return to the home view before each row
  // provides for that.
  const Row rows[] = {
      {"home", [&] { menu.showHomeView(); }},
      {"shop strikers", [&] { menu.showShopView(0); }},
      {"shop boards", [&] { menu.showShopView(1); }},
      {"shop coins", [&] { menu.showShopView(2); }},
      {"levels", [&] { menu.showLevelView(false); }},
      {"skill shots", [&] { menu.showSkillShotView(false); }},
      {"level popup", [&] { menu.showLevelPopup(); }},
      {"settings", [&] { menu.showSettingsView(); }},
      {"about", [&] { menu.showAboutUsView(); }},
      {"exit", [&] { menu.showExitView(); }},
      {"profile", [&] { menu.showProfileView(); }},
      {"avatar popup", [&] { menu.showProfilePopup(); }},
      {"two players", [&] { menu.showLocalView(); }},
      {"computer", [&] { menu.showCpuView(); }},
      {"practice popup", [&] { popups.showlocalPopup(); }},
      {"bonus popup", [&] { TapNamed("RewardButton"); }},
      {"board preview", [&] { menu.showBoardsManager(); }},
  };
  for (const Row& row : rows) {
    // What an earlier row opened is closed first, since buttons left over from it would be counted
    // for the next screen and could hide that it never came up.
    menu.hideBoardManager();
    popups.hidelocalPopup();
    popups.hidelevelPopup();
    menu.hideProfilePopup();
    menu.showHomeView();
    harness.StepSeconds(0.6);
    row.open();
    ExpectClear(row.screen, 5);
  }

  StartMatch(GAME_MODE::CPU);
  ExpectClear("computer match", 3);
  Referee().showGamePaused();
  ExpectClear("paused", 4);
  // The paused match is still on screen here; StartMatch goes back through the menu, so the new
  // match does not start under the pause view.
  StartMatch(GAME_MODE::LOCAL);
  Referee().showGameInfo();
  ExpectClear("match info", 4);
  // The result view belongs to the menu's object, which is still reachable while the match scene
  // is open.
  Menu().showSceneOverController();
  ExpectClear("result", 2);
}

}  // namespace
}  // namespace carrom::carromtest
