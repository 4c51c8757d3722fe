#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace carrom {

// The carrom age gate: an age slider (50 and above read "50+"), the terms and privacy links,
// and the accept button that stores the age and opens the carrom tutorial.
class AdsSettingsManager : public platform::Component {
 public:
  platform::Handle<platform::GameObject> ageConsentView;
  platform::Handle<platform::Text> txtAge;
  platform::Handle<platform::Slider> sliderAge;
  platform::Handle<platform::GameObject> btnPolicy;
  platform::Handle<platform::GameObject> btnTerm;
  platform::Handle<platform::GameObject> btnAcceptPlay;
  int ageValue = 20;

  void Start() override;
  void SliderValueChange(platform::Slider& slider);
  void TermsOfUseAction();
  void PrivacyPolicyAction();
  void AcceptPlayAction();
  void loadTutorial();

 private:
  void RefreshText();
};

// The carrom splash and login: the age gate on a first visit, then the guest button into the
// carrom menu; the Facebook login always fails.
class logo : public platform::Component {
 public:
  platform::Handle<platform::GameObject> loadingView;
  platform::Handle<platform::GameObject> loginView;
  platform::Handle<platform::Text> messageText;
  platform::Handle<AdsSettingsManager> adsSettingsManager;

  void Start() override;
  void guestButtonAction();
  void fbButtonAction();
  void facebookLoginSuccess();
  bool checkFbLogin() const { return false; }

 private:
  void Start2();
  void StartLoading();
  void SetMessage(const std::string& text);
};

// Scene loads by names the navigator does not know ("IndexScene", "GameScene"): no code calls
// them, and a load of either only logs the engine's error.
class IndexSceneManager {
 public:
  static constexpr const char* STATIC_INDEX_SCENE = "IndexScene";
  static constexpr const char* STATIC_GAME_SCENE = "GameScene";

  static void loadIndexScene();
  static void loadGameScene();
  static void start2PlayerGame() { loadGameScene(); }
  static void startComputerGame() { loadGameScene(); }
  static void startLevelsGame() { loadGameScene(); }
  static void startArcadeGame() { loadGameScene(); }
};

}  // namespace carrom
