/*
 * Moves the player between the carrom home screen and a match, and keeps the menu music in step.
 * The match starters prepare LocalStorage and the guest's name around showGameScreen, which hides
 * the menu, requests the match scene and raises the loading popup. showHomeScreen reverses this
 * and schedules the rating question. Both set game_state before calling playMenuMusic, which
 * decides from that state and the music setting whether to play or stop.
 */
#include "carrom/menu/ui_manager.h"

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/info_master.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/device/application.h"
#include "platform/ui/input_field.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace carrom {
namespace {

constexpr float kMenuMusicVolume = 0.2f;

void StartMatchOfMode(UI_Manager& home, GAME_MODE mode) {
  LocalStorage& storage = LocalStorage::getInstance();
  // The reset comes before the mode is written, so it cannot overwrite the new mode.
  storage.resetLocalStorage();
  storage.game_Mode = mode;
  home.showGameScreen();
}

}  // namespace

// Fills just what is still empty, so playMenuMusic can call it each time and also works before
// Start.
void UI_Manager::LoadClips() {
  // The music plays on the menu's own object, which every screen leaves shown, not on the home
  // view, which hides when another screen opens.
  if (!audioSource) {
    DataManager* menu = dataManager.Get();
    audioSource = AddSoundSource(menu != nullptr ? menu->gameObject() : gameObject());
  }
  if (menuMusic == nullptr) menuMusic = LoadClip("Sounds/music_background");
  if (buttonClickClip == nullptr)
    buttonClickClip = LoadClip("Sounds/" + std::string(Constants::AUDIO_BUTTONCLICK));
}

void UI_Manager::Start() {
  LoadClips();
  if (platform::AudioSource* music = audioSource.Get()) {
    music->SetClip(menuMusic);
    music->SetLoop(true);
    music->SetVolume(kMenuMusicVolume);
  }
  playMenuMusic();
  if (platform::InputField* one = input_p1.Get())
    one->SetText(PlovanSDK::Core::Player().Username());
  if (platform::InputField* two = input_p2.Get()) two->SetText(hub::TQ_StatsData::GuestName);
  // The update check waits one second after the home view starts.
  Invoke("checkUpdates", 1, [this] { checkUpdates(); });
}

void UI_Manager::startQuickMatch() {
  hub::TQ_StatsData::GuestName = "Player 2";
  StartMatchOfMode(*this, GAME_MODE::LOCAL);
}

void UI_Manager::startPracticeMatch() {
  StartMatchOfMode(*this, GAME_MODE::PRACTICE);
}

void UI_Manager::startAiMatch() {
  StartMatchOfMode(*this, GAME_MODE::CPU);
  hub::TQ_StatsData::GuestName = "CPU";
}

void UI_Manager::startLocalMultiplayer() {
  // The typed name of player one is handed to the name change, whose request is never run:
  // the match shows the player's own name, and nothing is sent.
  if (platform::InputField* one = input_p1.Get()) {
    [[maybe_unused]] platform::Routine unsent =
        PlovanSDK::Core::Player().SetUsername(one->text(), {});
  }
  StartMatchOfMode(*this, GAME_MODE::LOCAL);
  platform::InputField* one = input_p1.Get();
  platform::InputField* two = input_p2.Get();
  // An empty field gets a default, and the guest's name is read afterwards: a blank second field
  // becomes "Player 2" and so does GuestName. A field holding just spaces is not empty and is kept
  // as typed.
  if (one != nullptr && one->text().empty()) one->SetText("Player 1");
  if (two != nullptr && two->text().empty()) two->SetText("Player 2");
  if (two != nullptr) hub::TQ_StatsData::GuestName = two->text();
}

void UI_Manager::freeStyleSelected() {
  LocalStorage::getInstance().isFreeStyle = true;
}

void UI_Manager::blackWhiteSelected() {
  LocalStorage::getInstance().isFreeStyle = false;
}

void UI_Manager::showGameScreen() {
  // The rate-us question belongs to the way home: a match started before it came leaves it.
  CancelInvoke("rateUsCheck");
  DataManager* menu = dataManager.Get();
  if (menu != nullptr) {
    menu->hideALL();
    menu->hideTopBar();
    menu->hideBottomBar();
  }
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Game_Carrom);
  // The popup is raised after hideALL, so that call cannot take it down again.
  if (menu != nullptr) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->showLoading();
  }
  // The state must change first: playMenuMusic reads it, and PLAYING makes it stop the music.
  game_state = GAME_STATE::PLAYING;
  playMenuMusic();
}

void UI_Manager::showHomeScreen() {
  LocalStorage::getInstance().isOnlineMatch = false;
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Carrom);
  DataManager* menu = dataManager.Get();
  if (menu != nullptr) {
    menu->showHomeView();
    menu->showTopBar();
    menu->showBottomBar();
  }
  // Cancelling first means repeated trips home within 1.2 seconds leave one question pending,
  // timed from the last trip.
  CancelInvoke("rateUsCheck");
  Invoke("rateUsCheck", 1.2, [this] { rateUsCheck(); });
  // Set before playMenuMusic, which would otherwise still see PLAYING and keep the music stopped.
  game_state = GAME_STATE::HOME;
  playMenuMusic();
  if (menu != nullptr) {
    if (MultiplayerUiController* chat = menu->multiplayerUiController.Get()) chat->hideChatPanel();
  }
}

void UI_Manager::rateUsCheck() {
  const LocalStorage& storage = LocalStorage::getInstance();
  // Asks just when the total is a multiple of five: 5 and 10 pass and 7 does not. A total of 0
  // passes as well, since 0 % 5 is 0.
  if (!storage.isRatePending() || storage.getTotalGamesPlayed() % 5 != 0) return;
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  if (PopupManager* popups = menu->popupManager.Get()) popups->showRateUs();
}

void UI_Manager::rateUsAction() {
  if (DataManager* menu = dataManager.Get()) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->hideRateUs();
  }
  // Choosing to rate is what counts: the mark is set before the store page opens, and nothing
  // checks that a rating was left.
  LocalStorage::getInstance().setRated();
  platform::Application::OpenURL(hub::InfoMaster::Instance()->appAndroidUrl);
}

void UI_Manager::checkUpdates() {
  if (DataManager* menu = dataManager.Get()) menu->checkUpdateAvailable();
}

// Can be called at any time to bring the music in line with the current state and setting.
void UI_Manager::playMenuMusic() {
  LoadClips();
  platform::AudioSource* music = audioSource.Get();
  if (music == nullptr) return;
  if (MusicOn() && game_state == GAME_STATE::HOME) {
    // Covers a source that Start has not set up yet, which needs its clip, loop and volume before
    // it can play.
    if (music->clip() == nullptr) {
      music->SetClip(menuMusic);
      music->SetLoop(true);
      music->SetVolume(kMenuMusicVolume);
    }
    // Music that is already playing is left alone, so returning to the home screen does not
    // restart the track.
    if (!music->isPlaying()) music->Play();
  } else {
    music->Stop();
  }
}

void UI_Manager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

}  // namespace carrom
