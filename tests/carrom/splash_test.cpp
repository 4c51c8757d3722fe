// The carrom splash and its age gate, which only a direct opening reaches, and the scene loads
// by names the navigator does not know.
#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/splash_logo.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class SplashTest : public CarromTest {
 protected:
  // Looks the text object up on every call, so a test can read the message again after each tap.
  static std::string Message() {
    return GameObject::Find("MessageText")->GetComponent<platform::Text>()->text();
  }
};

// Follows the whole first visit: gate, slider, login view, then accepting, which stores the age
// and leads to the tutorial.
TEST_F(SplashTest, AFirstVisitShowsTheAgeGateWhichStoresTheAgeAndOpensTheTutorial) {
  // Stored before the scene opens, because the splash copies it into LocalStorage, where it is
  // checked further down.
  PlayerPrefs::SetFloat("inapptimer", 42.5f);
  Open(hub::CoreScene::Splash_Carrom);
  EXPECT_EQ(DataManager::instance.Get(), nullptr) << "the splash makes no menu";
  ASSERT_NE(GameObject::Find("AgeConsentView"), nullptr);
  AdsSettingsManager& gate =
      *GameObject::Find("AgeConsentView")->GetComponent<AdsSettingsManager>();
  EXPECT_EQ(gate.txtAge->text(), "20");
  struct Row {
    float value;
    int age;
    const char* shown;
  };
  // The slider value is cut to whole years: 49.7 is 49. At 50 the label becomes "50+" while the
  // stored number stays 50. The row with 7 has to stay last, since 7 is the age expected in the
  // preferences after accepting.
  for (const Row& row : {Row{49.7f, 49, "49"}, Row{50, 50, "50+"}, Row{7, 7, "7"}}) {
    gate.sliderAge->SetValue(row.value);
    EXPECT_EQ(gate.ageValue, row.age);
    EXPECT_EQ(gate.txtAge->text(), row.shown);
  }
  harness.StepSeconds(0.3);
  EXPECT_NE(GameObject::Find("LoginView"), nullptr);
  EXPECT_EQ(Message(), "Login with Facebook");
  EXPECT_FLOAT_EQ(LocalStorage::getInstance().inAppTimer, 42.5f);
  EXPECT_EQ(harness.engine().targetFrameRate, 60);
  TapNamed("BtnPolicy");
  TapNamed("BtnAcceptPlay");
  Settle();
  EXPECT_EQ(PlayerPrefs::GetInt("USER_AGE"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("GDPR_AGE_SHOWN"), "1");
  EXPECT_EQ(ActiveScene(), "Tutorial_Carrom");
}

// With the gate already answered the login view comes straight up. A Facebook tap changes the
// message and leaves the view open, so the guest button can still be used; that one closes the
// view and loads the menu.
TEST_F(SplashTest, AGuestGoesToTheCarromMenuAndFacebookAlwaysFails) {
  PlayerPrefs::SetString("GDPR_AGE_SHOWN", "1");
  Open(hub::CoreScene::Splash_Carrom);
  EXPECT_EQ(GameObject::Find("AgeConsentView"), nullptr) << "the gate was answered before";
  harness.StepSeconds(0.3);
  TapNamed("FbButton");
  EXPECT_EQ(Message(), "Unable to login, try again later");
  EXPECT_NE(GameObject::Find("LoginView"), nullptr);
  TapNamed("GuestButton");
  EXPECT_EQ(Message(), "Loading, Please Wait..");
  EXPECT_EQ(GameObject::Find("LoginView"), nullptr);
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_NE(DataManager::instance.Get(), nullptr);
  EXPECT_FALSE(logo().checkFbLogin()) << "no login service is ever asked";
}

// Both calls ask for scenes by a name the navigator lacks. The menu must stay active and each
// missing name must appear in the log.
TEST_F(SplashTest, ScenesTheNavigatorDoesNotKnowOnlyLogAnError) {
  Open(hub::CoreScene::MainMenu_Carrom);
  IndexSceneManager::loadIndexScene();
  IndexSceneManager::start2PlayerGame();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_GE(LogCount("IndexScene"), 1);
  EXPECT_GE(LogCount("GameScene"), 1);
}

}  // namespace
}  // namespace carrom::carromtest
