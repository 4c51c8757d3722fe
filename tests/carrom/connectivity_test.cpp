// The connectivity monitor of the carrom menu on the manual clocks: the full check over scene,
// mode and reachability, retry, offline play, the status icon and its toast, and the time away
// during a room match.

#include <map>
#include <string>

#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/connectivity_rules.h"
#include "carrom/online/disconnected_checker.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using connectivity::DecideFullCheck;
using connectivity::ViewChange;
using Icon = connectivity::FullCheck::Icon;

// Reachability 0 reads as disconnected, 1 and 2 as connected, and other numbers as unknown. The
// rows then vary scene, mode and the online flag to show when a lost connection covers the screen
// and when it changes the icon alone.
TEST(ConnectivityRulesTest, TheFullCheckOverSceneModeAndReachability) {
  struct Row {
    int reachability;
    bool menuKnown;
    SCENE_ON scene;
    bool online;
    GAME_MODE mode;
    CONNECTION_STATE state;
    ViewChange view;
    Icon icon;
  };
  // Neighbouring rows isolate one input each. With reachability 0 in a CPU game, the online flag
  // alone turns Keep into Show. An unknown menu keeps the view at 0, yet -1 shows it even then,
  // because an unknown state does not depend on the menu or the scene.
  const Row rows[] = {
      {2, true, SCENE_ON::HOME, false, GAME_MODE::LOCAL, CONNECTION_STATE::CONNECTED,
       ViewChange::Hide, Icon::On},
      {1, true, SCENE_ON::GAME, true, GAME_MODE::CPU, CONNECTION_STATE::CONNECTED, ViewChange::Hide,
       Icon::On},
      {0, true, SCENE_ON::HOME, false, GAME_MODE::LOCAL, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Show, Icon::Off},
      {0, true, SCENE_ON::GAME, true, GAME_MODE::CPU, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Show, Icon::Off},
      {0, true, SCENE_ON::GAME, false, GAME_MODE::CHALLENGE, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Show, Icon::Off},
      // Two players on one device and the computer need nothing: the icon changes alone.
      {0, true, SCENE_ON::GAME, false, GAME_MODE::LOCAL, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Keep, Icon::Off},
      {0, true, SCENE_ON::GAME, false, GAME_MODE::CPU, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Keep, Icon::Off},
      {0, true, SCENE_ON::SPLASH, false, GAME_MODE::LOCAL, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Keep, Icon::Off},
      {0, false, SCENE_ON::HOME, false, GAME_MODE::LOCAL, CONNECTION_STATE::DISCONNECTED,
       ViewChange::Keep, Icon::Off},
      {7, true, SCENE_ON::GAME, false, GAME_MODE::LOCAL, CONNECTION_STATE::UNKNOWN,
       ViewChange::Show, Icon::Keep},
      {-1, false, SCENE_ON::HOME, false, GAME_MODE::LOCAL, CONNECTION_STATE::UNKNOWN,
       ViewChange::Show, Icon::Keep},
  };
  for (const Row& row : rows) {
    const auto check =
        DecideFullCheck(row.reachability, row.menuKnown, row.scene, row.online, row.mode);
    EXPECT_EQ(check.state, row.state) << row.reachability << " " << static_cast<int>(row.scene);
    EXPECT_EQ(check.disconnectedView, row.view)
        << row.reachability << " " << static_cast<int>(row.scene);
    EXPECT_EQ(check.icon, row.icon) << row.reachability;
  }
  // The short check has no view to decide: 1 and 2 both light the icon, but only 2 offers the
  // toast.
  EXPECT_FALSE(connectivity::DecideStatusOnly(0).wifiOn);
  EXPECT_TRUE(connectivity::DecideStatusOnly(1).wifiOn);
  EXPECT_FALSE(connectivity::DecideStatusOnly(1).offerToast);
  EXPECT_TRUE(connectivity::DecideStatusOnly(2).offerToast);
}

// Each test starts on the carrom menu scene and reads the monitor through the menu's reference to
// it. The helpers look at what the player would see, such as active views, the icon's sprite and
// the toast's text, while LocalStorage holds the state behind them.
class ConnectivityTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
  }

  static DisconnectedChecker& Checker() { return *Menu().disconnectedChecker.Get(); }
  static bool DisconnectedShown() { return Checker().disconnectedView->activeSelf(); }
  static bool ConnectingShown() { return Checker().connectingView->activeSelf(); }
  static bool WifiOn() {
    return Checker().statusButton->GetComponent<platform::Image>()->sprite() == Checker().wifiOn;
  }
  static bool ToastShown() { return Checker().toastBg->activeSelf(); }
  static std::string Toast() { return Checker().toastText->text(); }
  // This only sets the override; the monitor reacts when frames run, so the tests step the harness
  // before they look.
  void SetReachable(platform::NetworkReachability reachability) {
    platform::Device::Current().SetReachabilityOverride(reachability);
  }
  // Stays away for the seconds given and comes back.
  void Away(double seconds) {
    // The frame after the focus loss runs before the clock jumps, so the loss is stamped with the
    // earlier time. Only the wall clock is moved, so the engine sees two frames however long the
    // absence is, and timers such as the connecting view's do not run down meanwhile.
    harness.engine().SetFocused(false);
    harness.Step();
    harness.wallClock().AdvanceSeconds(seconds);
    harness.engine().SetFocused(true);
    harness.Step();
  }
};

TEST_F(ConnectivityTest, AirplaneModeOnTheHomeAndBackOnline) {
  LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.connectionState, CONNECTION_STATE::CONNECTED);
  EXPECT_FALSE(DisconnectedShown());
  EXPECT_TRUE(WifiOn());

  SetReachable(platform::NetworkReachability::NotReachable);
  harness.Step();
  EXPECT_EQ(storage.connectionState, CONNECTION_STATE::DISCONNECTED);
  EXPECT_TRUE(DisconnectedShown());
  EXPECT_FALSE(WifiOn());
  // The back key leaves the view up and opens nothing under it.
  PressEscape();
  harness.Step();
  EXPECT_TRUE(DisconnectedShown());
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::HOME);

  // Carrier data is enough to come back, and no retry is needed: while offline play has not been
  // chosen, the full check hides the view by itself.
  SetReachable(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  harness.Step();
  EXPECT_EQ(storage.connectionState, CONNECTION_STATE::CONNECTED);
  EXPECT_FALSE(DisconnectedShown());
  EXPECT_TRUE(WifiOn());
}

TEST_F(ConnectivityTest, RetryShowsTheConnectingViewForHalfASecondToOneAndAHalf) {
  SetReachable(platform::NetworkReachability::NotReachable);
  harness.Step();
  // The wait differs from one retry to the next, so several are tried against the range.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Checker().retryConnection();
    EXPECT_GE(Checker().timeOut, 0.5f);
    EXPECT_LE(Checker().timeOut, 1.5f);
    const float timeOut = Checker().timeOut;
    EXPECT_TRUE(ConnectingShown());
    EXPECT_FALSE(DisconnectedShown());
    // The two steps bracket the end of the wait. With a wait of 0.8 s, the view is still up at 0.7
    // s and gone at 0.9 s.
    harness.StepSeconds(timeOut - 0.1);
    EXPECT_TRUE(ConnectingShown());
    EXPECT_FALSE(DisconnectedShown());
    harness.StepSeconds(0.2);
    EXPECT_FALSE(ConnectingShown());
    EXPECT_TRUE(DisconnectedShown());  // the next check decides: still offline
  }
  // Each retry adds one to this count, whether or not the connection comes back.
  EXPECT_EQ(LocalStorage::getInstance().currentGameDisconnections, 5);
  // The menu's retry is the monitor's.
  Menu().retryConnection();
  EXPECT_TRUE(ConnectingShown());
}

TEST_F(ConnectivityTest, OfflinePlayKeepsTheStateAndOffersTheWayBack) {
  LocalStorage& storage = LocalStorage::getInstance();
  SetReachable(platform::NetworkReachability::NotReachable);
  harness.Step();
  Checker().playOfflineAction();
  harness.StepSeconds(0.5);
  // The opt-in replaces the full check with the status-only one: the view stays hidden although
  // nothing is reachable, and the connection state is no longer updated.
  EXPECT_TRUE(storage.hasOptedForOfflinePlay);
  EXPECT_FALSE(DisconnectedShown());
  EXPECT_FALSE(WifiOn());
  EXPECT_FALSE(ToastShown());

  // Wi-Fi back: the toast offers it, the state stays until the player retries.
  SetReachable(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  harness.Step();
  EXPECT_TRUE(WifiOn());
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(Toast(), "Internet Available, Connect?");
  EXPECT_EQ(storage.connectionState, CONNECTION_STATE::DISCONNECTED);
  // Three seconds is longer than the toast's own 2 s, so a toast offered only once would be gone
  // by now.
  harness.StepSeconds(3);
  EXPECT_TRUE(ToastShown());  // offered again every frame: it stays up

  // Carrier data alone: the icon only.
  SetReachable(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The last offer came just before the switch to carrier data, so the toast needs its full 2 s to
  // run out; 2.1 s passes that.
  harness.StepSeconds(2.1);
  EXPECT_FALSE(ToastShown());
  EXPECT_TRUE(WifiOn());

  // The status icon during offline play retries.
  Checker().statusButtonAction();
  // Clearing the opt-in hands control back to the full check, which can then set the state to
  // connected once the wait is over. The 1.6 s below exceeds the longest wait of 1.5 s.
  EXPECT_FALSE(storage.hasOptedForOfflinePlay);
  EXPECT_TRUE(ConnectingShown());
  harness.StepSeconds(1.6);
  EXPECT_EQ(storage.connectionState, CONNECTION_STATE::CONNECTED);
  EXPECT_FALSE(ConnectingShown());
}

TEST_F(ConnectivityTest, TheStatusToastWhileConnected) {
  std::map<std::string, int> seen;
  // With 4000 draws the standard deviation of a share near 0.5 is about 0.008, so the 0.04 margin
  // is roughly five of them and chance alone hardly ever fails the test.
  for (int i = 0; i < 4000; ++i) {
    Checker().statusButtonAction();
    ++seen[Toast()];
  }
  // The size is checked before the lookups below, because indexing a map with a missing text would
  // add it.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen["Connection Status: Good"] / 4000.0, 0.5, 0.04);
  EXPECT_NEAR(seen["Connection Status: Poor"] / 4000.0, 0.25, 0.04);
  EXPECT_NEAR(seen["Connection Status: Weak"] / 4000.0, 0.25, 0.04);
  // The toast shows for 2 s; a new text while it shows only changes the text.
  harness.StepSeconds(1.0);
  Checker().showToastWithMessage("one");
  // 1.0 + 1.05 is 2.05 s after the toast came up, just past its 2 s. Had the second text restarted
  // the timer, the toast would still be showing.
  harness.StepSeconds(1.05);
  EXPECT_FALSE(ToastShown());
  EXPECT_EQ(Toast(), "one");
  EXPECT_FALSE(ConnectingShown());
}

TEST_F(ConnectivityTest, TimeAwayDuringARoomMatch) {
  LocalStorage& storage = LocalStorage::getInstance();
  // Outside a room match nothing is measured.
  Away(120);
  EXPECT_FALSE(storage.matchTimeout);
  EXPECT_FALSE(ConnectingShown());
  EXPECT_FALSE(storage.isPaused);

  // Time away is measured only when both flags allow it: an online match that is not over.
  storage.isOnlineMatch = true;
  storage.isGameOver = false;
  Away(30);
  EXPECT_FALSE(storage.matchTimeout);
  EXPECT_TRUE(ConnectingShown());
  // The time is logged in minutes: 30 s is 0.5. That is within the limit, so the player gets the
  // connecting view, while 61 s below ends the match instead.
  EXPECT_EQ(LogCount("travelTime: 0.5"), 1);
  harness.StepSeconds(1.6);
  EXPECT_FALSE(ConnectingShown());

  Away(61);
  EXPECT_TRUE(storage.matchTimeout);
  EXPECT_FALSE(ConnectingShown());

  // Away on the result panel: the next match must not end at once.
  storage.matchTimeout = false;
  storage.isGameOver = true;
  Away(300);
  EXPECT_FALSE(storage.matchTimeout);

  // Pause and resume mark the state; a focus gain with no loss before it measures nothing.
  harness.engine().SetPaused(true);
  harness.Step();
  EXPECT_TRUE(storage.isPaused);
  harness.engine().SetPaused(false);
  harness.Step();
  EXPECT_FALSE(storage.isPaused);
  // With the match running again, the missing loss time is the only thing left that can prevent a
  // timeout. The gain time is recorded all the same.
  storage.lostFocusDateTime.reset();
  storage.isGameOver = false;
  Checker().OnApplicationFocus(true);
  EXPECT_FALSE(storage.matchTimeout);
  EXPECT_TRUE(storage.gainFocusDateTime.has_value());
}

TEST_F(ConnectivityTest, TheMonitorDoesNotRunOverTheHub) {
  Menu().Click_Sudoku();
  Settle();
  SetReachable(platform::NetworkReachability::NotReachable);
  // The state is planted after the network is cut. A running monitor would turn it to disconnected
  // within a frame, as on the home screen, so finding it unchanged shows that no check ran.
  LocalStorage::getInstance().connectionState = CONNECTION_STATE::CONNECTED;
  harness.StepSeconds(0.5);
  EXPECT_EQ(LocalStorage::getInstance().connectionState, CONNECTION_STATE::CONNECTED);
}

}  // namespace
}  // namespace carrom::carromtest
