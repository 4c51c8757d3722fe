/*
 * Keeps the one menu object that outlives scene loads, and handles its sounds, avatars, back
 * button and update notice. Awake registers the first live object in instance and removes later
 * ones; Start loads the clips that the play methods use. The back button is the main branch point:
 * it goes to the match while a game runs and otherwise chooses the next view from screen_type,
 * which the screen methods set as they open a view. Handles to views, bars and popups may be
 * empty, and a step whose target is missing is skipped.
 */
#include "carrom/menu/data_manager.h"

#include <array>
#include <exception>

#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_screens.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace carrom {

void DataManager::Awake() {
  // A scene that brings its own copy loses it here, so state held by the first object, such as the
  // statistics and the current screen, survives the load.
  if (DataManager* live = instance.Get(); live != nullptr && live != this) {
    platform::Destroy(&gameObject());
    return;
  }
  instance = this;
  platform::DontDestroyOnLoad(&gameObject());
}

void DataManager::Start() {
  audioSource = AddSoundSource(gameObject());
  buttonClickClip = LoadClip("Sounds/" + std::string(Constants::AUDIO_BUTTONCLICK));
  levelStartClip = LoadClip("Sounds/sfx2_levelstart");
  buttonClickClip2 = LoadClip("Sounds/sfx3_clickLong");
  // Called for its side effect: it creates the statistics now unless a match has already done so.
  Stats();
}

void DataManager::OnDestroy() {
  // A duplicate removed by Awake also ends up here, and the comparison stops it from clearing the
  // handle to the live object.
  if (instance.Get() == this) instance.Reset();
}

PlayerStats& DataManager::Stats() {
  if (!playerStats.has_value()) playerStats.emplace();
  return *playerStats;
}

platform::Sprite DataManager::getAvatarImageForIndex(int index) const {
  // Has to come before the range check, which would turn -1 into the first avatar.
  if (index == -1) return cpuSprite;
  // The server's avatar id has no upper bound: one outside the list shows the first avatar.
  if (index < 0 || static_cast<std::size_t>(index) >= avatarsSpriteList.size()) {
    // With no avatars loaded the result is a blank sprite, since front() on an empty vector is
    // undefined.
    return avatarsSpriteList.empty() ? platform::Sprite() : avatarsSpriteList.front();
  }
  return avatarsSpriteList[static_cast<std::size_t>(index)];
}

int DataManager::GetRandomAvatar() const {
  // The upper bound passed is the list's size, not its last index. Whatever number comes back can
  // go to getAvatarImageForIndex, which accepts any int.
  return platform::Engine::Current().random().Range(0, static_cast<int>(avatarsSpriteList.size()));
}

// The two halves are drawn independently, so any first name can meet any last name.
std::string DataManager::GetRandomName() const {
  platform::Random& random = platform::Engine::Current().random();
  const auto first = Constants::namesFirst[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(Constants::namesFirst.size())))];
  const auto last = Constants::namesLast[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(Constants::namesLast.size())))];
  return std::string(first) + " " + std::string(last);
}

void DataManager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  // The button click plays at 0.4 whatever volume the caller passes. The null test guards only the
  // name lookup; a null clip is still handed on.
  if (clip != nullptr && clip->name() == Constants::AUDIO_BUTTONCLICK) volume = 0.4f;
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

void DataManager::playLevelStartClip() {
  playOneShotAudio(levelStartClip, 0.5f);
}

void DataManager::backButtonAction() {
  playOneShotAudio(buttonClickClip, 0.4f);
  // The online result screen is left out of the match branch, so back from there goes through the
  // switch to the home screen even though the scene is still GAME.
  if (currentActiveScene == SCENE_ON::GAME && screen_type != SCREEN_TYPE::GAMEOVER_MULTIPLAYER) {
    try {
      platform::GameObject* referee = platform::GameObject::Find("GameManager");
      GameManager* match = referee != nullptr ? referee->GetComponent<GameManager>() : nullptr;
      // Thrown so that a missing match ends in the same log line as an exception from
      // handleBackPress; neither leaves this method.
      if (match == nullptr) throw platform::MissingObjectError("No GameManager in the scene");
      match->handleBackPress();
    } catch (const std::exception&) {
      platform::Log::Error("Error finding gamemanager");
    }
    return;
  }
  // Runs before the switch because showExitView and showSettingsView put their own title on the
  // bar afterwards.
  if (Global_Topbar* bar = global_Topbar.Get()) bar->ShowHomeHeader();
  switch (screen_type) {
    case SCREEN_TYPE::HOME:
      showExitView();
      break;
    case SCREEN_TYPE::GAMEOVER:
      // A level match may have hidden the top bar, so it is brought back before the shared step to
      // the home screen.
      showTopBar();
      [[fallthrough]];
    case SCREEN_TYPE::GAMEOVER_MULTIPLAYER:
      if (UI_Manager* home = uiManager.Get()) home->showHomeScreen();
      break;
    case SCREEN_TYPE::ABOUT:
      showSettingsView();
      break;
    case SCREEN_TYPE::FINDINGOPPONENT:
      // Back leaves the opponent search only once the connection is lost; in other states the view
      // stays.
      if (LocalStorage::getInstance().connectionState == CONNECTION_STATE::DISCONNECTED) {
        showHomeView();
        showTopBar();
        if (GameInfoBanner* banner = alertBanner.Get()) {
          banner->showInfoBannerWithText(
              "Matchmaking interrupted!! Please check you internet connection & try again.", 5);
        }
      }
      break;
    default:
      showHomeView();
      break;
  }
  if (MultiplayerUiController* chat = multiplayerUiController.Get()) chat->hideChatPanel();
  // Reads screen_type after the switch may have changed it: back from SETTING runs showHomeView,
  // so the tab selected is HOME.
  if (Global_BottomBar* bar = global_BottomBar.Get()) bar->setSelection(screen_type);
}

void DataManager::exitYesAction() {
  // The app's own quit path: preferences and the SDK's save are flushed on the way out.
  platform::Application::Quit();
}

void DataManager::exitNoAction() {
  // On the exit view screen_type is EXIT, which takes the default case and returns to the home
  // view.
  backButtonAction();
}

void DataManager::retryConnection() {
  if (DisconnectedChecker* checker = disconnectedChecker.Get()) checker->retryConnection();
}

void DataManager::showProfilePopup() {
  PopupManager* popups = popupManager.Get();
  platform::GameObject* popup = profilePopup.Get();
  if (popups != nullptr && popup != nullptr) popups->animatePopupTowardsScreen(*popup);
}

void DataManager::hideProfilePopup() {
  PopupManager* popups = popupManager.Get();
  platform::GameObject* popup = profilePopup.Get();
  if (popups != nullptr && popup != nullptr) popups->animatePopupAwayFromScreen(*popup);
}

void DataManager::setAvatarTemp(int avatarIndex) {
  // Only the index is remembered here; the pictures and ticks follow from the call below.
  avatarTempIndex = avatarIndex;
  updateProfileAvatarWithIndex(avatarIndex);
  playOneShotAudio(buttonClickClip2, 1);
}

void DataManager::updateProfileAvatarWithIndex(int avIndex) {
  const platform::Sprite picture = getAvatarImageForIndex(avIndex);
  if (Global_Topbar* bar = global_Topbar.Get()) {
    if (platform::Image* avatar = bar->avatarProfile.Get()) avatar->SetSprite(picture);
  }
  if (platform::Image* main = profilePopupMainImg.Get()) main->SetSprite(picture);
  if (ProfileManager* profile = profileScript.Get()) {
    if (platform::Image* image = profile->row_1.profileImage.Get()) image->SetSprite(picture);
  }
  // Ticks compare with the requested index, not with the picture chosen for it. Index 2 ticks the
  // third button and clears the others; -1 clears them all.
  for (std::size_t i = 0; i < avatarBtnsList.size(); ++i) {
    platform::Button* button = avatarBtnsList[i].Get();
    if (button == nullptr) continue;
    if (platform::Transform* tick = button->transform().Find("Tick")) {
      tick->gameObject().SetActive(static_cast<int>(i) == avIndex);
    }
  }
}

void DataManager::failedFb() {
  static constexpr std::array<const char*, 5> kTexts = {"Something went wrong", "Login Failed",
                                                        "TimeOut, Please try later",
                                                        "Unable to connect", "Service Unavailable"};
  // The loading popup is closed first, so it does not stay up behind the failure text.
  if (PopupManager* popups = popupManager.Get()) popups->hideLoading();
  const int pick = platform::Engine::Current().random().Range(0, static_cast<int>(kTexts.size()));
  if (GameInfoBanner* banner = alertBanner.Get()) {
    banner->showInfoBannerWithText(kTexts[static_cast<std::size_t>(pick)]);
  }
}

void DataManager::checkUpdateAvailable() {
  const std::string& available = LocalStorage::getInstance().versionAvailable;
  // An empty string means no version is known yet, and the download button is left as it is.
  if (available.empty()) return;
  platform::GameObject* download = nullptr;
  if (Global_Topbar* bar = global_Topbar.Get()) download = bar->downloadUpdate.Get();
  // The versions are compared for equality only, with no ordering between them. A match hides the
  // download button again.
  if (available != platform::Application::version()) {
    if (PopupManager* popups = popupManager.Get()) popups->showUpdateAvailableAuto();
    if (download != nullptr) download->SetActive(true);
  } else if (download != nullptr) {
    download->SetActive(false);
  }
}

void DataManager::Click_Sudoku() {
  if (Global_Topbar* bar = global_Topbar.Get()) {
    bar->Click_Sudoku();
    return;
  }
  // Without a top bar to handle the tap, the menu root is only hidden.
  if (platform::GameObject* root = _parent.Get()) root->SetActive(false);
}

}  // namespace carrom
