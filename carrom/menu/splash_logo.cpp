/*
 * Runs the carrom splash screen and its age gate. The logo's Start shows or hides the gate, and
 * 0.2 seconds later Start2 swaps the loading view for the login view. Accepting the age leads to
 * the tutorial, while the guest button leads to the main menu. Views and labels are reached
 * through handles, and an empty one is skipped.
 */
#include "carrom/menu/splash_logo.h"

#include <cmath>

#include "app/navigation/yv_scene_manager.h"
#include "app/ui_services/info_master.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {

void AdsSettingsManager::Start() {
  if (platform::Slider* slider = sliderAge.Get()) slider->SetValue(static_cast<float>(ageValue));
  RefreshText();
}

void AdsSettingsManager::RefreshText() {
  // Just the label is capped: 49 reads "49" and 63 reads "50+", while ageValue stays 63 and is
  // what AcceptPlayAction stores.
  if (platform::Text* text = txtAge.Get())
    text->SetText(ageValue < 50 ? std::to_string(ageValue) : "50+");
}

void AdsSettingsManager::SliderValueChange(platform::Slider& slider) {
  // The fraction is dropped, not rounded, so a slider at 20.9 gives 20.
  ageValue = static_cast<int>(std::trunc(slider.value()));
  RefreshText();
}

void AdsSettingsManager::TermsOfUseAction() {
  platform::Application::OpenURL(hub::InfoMaster::Instance()->privacyUrl);
}

void AdsSettingsManager::PrivacyPolicyAction() {
  platform::Application::OpenURL(hub::InfoMaster::Instance()->privacyUrl);
}

void AdsSettingsManager::AcceptPlayAction() {
  LocalStorage& storage = LocalStorage::getInstance();
  // The age and the shown mark are stored before the tutorial load is requested.
  storage.setAge(ageValue);
  storage.setGDPR_AgeShown();
  loadTutorial();
}

void AdsSettingsManager::loadTutorial() {
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Tutorial_Carrom);
}

void logo::Start() {
  // The time scale is engine-wide, so a value set by an earlier scene would otherwise carry over
  // into this one.
  platform::Time::SetTimeScale(1);
  platform::Engine::Current().targetFrameRate = 60;
  if (AdsSettingsManager* gate = adsSettingsManager.Get()) {
    // A preference that was never written reads as "0" and so counts as a first visit. On later
    // visits the gate is actively hidden, whatever state the scene gave it.
    const bool firstVisit =
        platform::PlayerPrefs::GetString(Constants::GDPR_AGE_SHOWN_KEY, "0") == "0";
    gate->gameObject().SetActive(firstVisit);
  }
  Invoke("Start2", 0.2, [this] { Start2(); });
}

void logo::SetMessage(const std::string& text) {
  if (platform::Text* label = messageText.Get()) label->SetText(text);
}

void logo::Start2() {
  if (platform::GameObject* loading = loadingView.Get()) loading->SetActive(false);
  if (platform::GameObject* login = loginView.Get()) login->SetActive(true);
  SetMessage("Login with Facebook");
  // Restores the saved timer into LocalStorage, or 0 when none was saved.
  LocalStorage::getInstance().inAppTimer =
      platform::PlayerPrefs::GetFloat(Constants::IN_APP_TIMER_KEY, 0);
}

void logo::StartLoading() {
  if (platform::GameObject* loading = loadingView.Get()) loading->SetActive(true);
  SetMessage("Loading, Please Wait..");
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Carrom);
}

void logo::guestButtonAction() {
  SetMessage("Guest User, Please Wait...");
  if (platform::GameObject* login = loginView.Get()) login->SetActive(false);
  StartLoading();
}

void logo::fbButtonAction() {
  // No login service is contacted: it fails at once.
  SetMessage("Unable to login, try again later");
}

void logo::facebookLoginSuccess() {
  if (platform::GameObject* login = loginView.Get()) login->SetActive(false);
  SetMessage("Success, Please Wait...");
  StartLoading();
}

void IndexSceneManager::loadIndexScene() {
  platform::SceneManager::LoadSceneAsync(STATIC_INDEX_SCENE);
}

void IndexSceneManager::loadGameScene() {
  platform::SceneManager::LoadSceneAsync(STATIC_GAME_SCENE);
}

}  // namespace carrom
