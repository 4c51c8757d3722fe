// Setting the match up for its mode: players, names, avatars, top bars, the seating of two
// people on one device and the view that follows it, the looks and the music.
#include <string>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/count_up.h"
#include "carrom/levels/challenge_top_bar.h"
#include "carrom/looks/color_manager.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace carrom {
namespace {

// Used to hide the top bars with a scale of 0. Unlike SetShown this leaves the object active, so
// its components keep working.
void SetScale(const platform::Handle<platform::GameObject>& object, float scale) {
  if (platform::GameObject* live = object.Get())
    live->transform().SetLocalScale({scale, scale, scale});
}

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

void SetAvatar(const platform::Handle<platform::Image>& image, const platform::Sprite& sprite,
               float scale) {
  platform::Image* live = image.Get();
  if (live == nullptr) return;
  live->SetSprite(sprite);
  live->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

// Online matches are handled first, whatever the mode says. Online and CPU matches end their
// starting phase by a timer, while a local match waits until the players have answered the seating
// question.
void GameManager::configureGame() {
  const LocalStorage& storage = LocalStorage::getInstance();
  DataManager* menu = dataManager.Get();
  PlayerManager* players = playerManager.Get();
  // Yields an empty sprite without a menu, so the calls below need no test of their own.
  const auto avatar = [menu](int index) {
    return menu != nullptr ? menu->getAvatarImageForIndex(index) : platform::Sprite();
  };
  const int ownAvatar = PlovanSDK::Core::Player().AvatarId();
  if (storage.isOnlineMatch) {
    SetScale(topBarLocal, 1);
    SetScale(topBarChallenges, 0);
    // The opponent's striker is driven by the AI in an online match too. ToggleStriker reads this
    // flag to hide that side's slider and set the AI going.
    if (StrikerController* striker = strikerController2.Get()) striker->isControllerAI = true;
    if (menu != nullptr) hub::TQ_StatsData::GuestName = menu->onlinePlayerName;
    if (players != nullptr) {
      SetText(players->p1Name, PlayerOneName());
      SetText(players->p2Name, PlayerTwoName());
      SetAvatar(players->profileAvatar1, avatar(ownAvatar), 1);
      // The searched opponent's picture; an index outside both lists shows the computer's.
      SetAvatar(players->profileAvatar2, menu != nullptr ? menu->foundPlayerPicture() : avatar(-1),
                1.35f);
    }
    SetShown(rewardPile, true);
    if (platform::Text* pile = rewardPileValue.Get()) {
      // The figure counts up to the room's prize, or to 0 when no room is selected.
      CountUp(*pile, storage.roomSelected.has_value() ? storage.roomSelected->roomPrize : 0, 2);
    }
    if (MultiplayerUiController* chat =
            menu != nullptr ? menu->multiplayerUiController.Get() : nullptr) {
      chat->showChatPanel();
    }
    Invoke("gameStarted", 1, [this] { gameStarted(); });
    return;
  }
  // From here on the match is offline, and what the online branch turns on or enlarges is put
  // back: the reward pile, the chat panel and the second avatar's scale, which is 1.35 online.
  SetShown(rewardPile, false);
  if (MultiplayerUiController* chat =
          menu != nullptr ? menu->multiplayerUiController.Get() : nullptr) {
    chat->hideChatPanel();
  }
  if (players != nullptr) {
    if (platform::Image* picture = players->profileAvatar2.Get()) {
      picture->transform().SetLocalScale({1, 1, 1});
    }
  }
  switch (storage.game_Mode) {
    case GAME_MODE::CHALLENGE:
      SetScale(topBarLocal, 0);
      SetScale(topBarChallenges, 1);
      if (platform::GameObject* bar = topBarChallenges.Get()) {
        // Fetched from the bar object while it is being shown; hiding the bar by scale rather than
        // by switching it off does not affect this lookup.
        challengeTopBar = bar->GetComponent<ChallengeTopBar>();
      }
      if (storage.levelFrom == LEVEL_FROM::SKILL_SHOT) {
        setCoinsForSkillShot();
      } else {
        setCoinsForChallege();
      }
      return;
    case GAME_MODE::PRACTICE:
      SetScale(topBarLocal, 0);
      SetScale(topBarChallenges, 0);
      ShowToast(PlayerOneName() + " will start the game", TOAST_TYPE::TURN_CHANGE);
      return;
    case GAME_MODE::CPU:
      SetScale(topBarLocal, 1);
      SetScale(topBarChallenges, 0);
      // The computer plays the second striker, through the same flag as the online opponent.
      if (StrikerController* striker = strikerController2.Get()) striker->isControllerAI = true;
      if (players != nullptr) {
        SetText(players->p1Name, PlayerOneName());
        SetText(players->p2Name, "CPU");
        SetAvatar(players->profileAvatar1, avatar(ownAvatar), 1);
        SetAvatar(players->profileAvatar2, avatar(-1), 1);
      }
      ShowBanner(PlayerOneName() + " will start the game");
      Invoke("gameStarted", 1, [this] { gameStarted(); });
      return;
    case GAME_MODE::LOCAL:
      SetScale(topBarLocal, 1);
      SetScale(topBarChallenges, 0);
      // No gameStarted is queued in this mode: isGameStarting stays set until hideWhichSide
      // receives the seating, which also lets the back key answer the question.
      if (menu != nullptr && whichSidePopup) {
        if (PopupManager* popups = menu->popupManager.Get()) {
          popups->animateGameInfoTowardsScreen(*whichSidePopup);
        }
      }
      if (players != nullptr) {
        SetText(players->p1Name, PlayerOneName());
        SetText(players->p2Name, PlayerTwoName());
        SetAvatar(players->profileAvatar1, avatar(ownAvatar), 1);
        SetAvatar(players->profileAvatar2, avatar(hub::TQ_StatsData::GuestAvatar), 1);
      }
      return;
    case GAME_MODE::MULTIPLAYER:
      return;
  }
}

// Ends the starting phase. Until then changePlayerTurnPhase2 holds back its "wins another turn"
// banner, which would be wrong for a first turn.
void GameManager::gameStarted() {
  isGameStarting = false;
}

void GameManager::setSameSide() {
  // As in the other two seating choices, this is stored before hideWhichSide, whose call to
  // fixView turns the view by it.
  sitting_type = SITTING_TYPE::SAME_SIDE;
  hideWhichSide();
}

void GameManager::setOppositeSide() {
  sitting_type = SITTING_TYPE::OPPOSITE_SIDE;
  hideWhichSide();
}

void GameManager::setOppositeNoRotation() {
  // With this choice fixView leaves the view alone, so the board looks the same on both turns.
  sitting_type = SITTING_TYPE::OPPOSITE_NO_ROTATION;
  hideWhichSide();
}

void GameManager::hideWhichSide() {
  // A second tap while the popup is still sliding away has no effect on the pause state, the view
  // or the banner.
  if (!isGameStarting) return;  // already seated
  if (DataManager* menu = dataManager.Get(); menu != nullptr && whichSidePopup) {
    if (PopupManager* popups = menu->popupManager.Get()) {
      popups->animatePopupAwayFromScreen(*whichSidePopup);
    }
  }
  isGamePaused = false;
  isGameStarting = false;
  fixView();
  ShowBanner(PlayerOneName() + " will start the game");
}

// Turns the view towards the player whose turn it is. It depends on currentPlayerTurn and
// sitting_type, so it must run after either changes; modes other than LOCAL keep their view.
void GameManager::fixView() {
  if (LocalStorage::getInstance().game_Mode != GAME_MODE::LOCAL) return;
  const bool second = currentPlayerTurn == TURN::PLAYER_2;
  switch (sitting_type) {
    case SITTING_TYPE::OPPOSITE_SIDE:
      if (platform::GameObject* panel = mainPanel.Get()) {
        // The whole panel turns: 180 degrees for player 2 and back to 0 for player 1. The angle is
        // absolute, so repeated calls do not add up.
        panel->transform().SetLocalEulerAngles({0, 0, second ? 180.0f : 0.0f});
      }
      return;
    case SITTING_TYPE::SAME_SIDE: {
      platform::Camera* camera = mainCamera.Get();
      if (second) {
        if (camera != nullptr) {
          const platform::Vector3 angles = camera->transform().eulerAngles();
          // Just the z angle is replaced, which keeps the camera's tilt. On player 1's turn the
          // saved original angles come back whole, instead of subtracting 180.
          camera->transform().SetEulerAngles({angles.x, angles.y, 180});
        }
        if (platform::GameObject* sliders = slider2Parent.Get()) {
          sliders->transform().SetLocalEulerAngles({0, 0, 180});
        }
      } else {
        if (camera != nullptr) camera->transform().SetEulerAngles(originalCamEularAngles);
        // Each turn sets the slider parent of its own player; the other parent keeps its angle,
        // since that slider is hidden meanwhile.
        if (platform::GameObject* sliders = slider1Parent.Get()) {
          sliders->transform().SetLocalEulerAngles({0, 0, 0});
        }
      }
      return;
    }
    case SITTING_TYPE::OPPOSITE_NO_ROTATION:
      return;
  }
}

void GameManager::SetupLooksAndMusic() {
  if (ColorManager* looks = colorManager.Get()) looks->colorManagerUpdate();
  // The source is added once and reused if the setup runs again, so two tracks cannot play over
  // each other.
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  gameMusicList = {LoadClip("Sounds/niceLoopBg1"), LoadClip("Sounds/niceLoopBg2"),
                   LoadClip("Sounds/niceLoopBg3")};
  // Must follow the filling of the list, because PlayNextMusic returns at once when the list is
  // empty.
  PlayNextMusic();
}

void GameManager::PlayNextMusic() {
  platform::AudioSource* source = audioSource.Get();
  if (source == nullptr || gameMusicList.empty()) return;
  LocalStorage& storage = LocalStorage::getInstance();
  // The index lives in the shared storage, so the next match carries on with the following track.
  // With three clips an index of 1 leads to 2, and 2 leads to 3, which wraps to 0. The wrap also
  // catches a stored index past the end of the list.
  int next = storage.currentMusicIndex + 1;
  if (next >= static_cast<int>(gameMusicList.size())) next = 0;
  storage.currentMusicIndex = next;
  source->Stop();
  source->SetClip(gameMusicList[static_cast<std::size_t>(next)]);
  source->SetLoop(true);
  source->SetVolume(0.1f);
  // The clip is set and the index moved on even with music off, so playGameMusic can later start
  // the chosen track without picking one.
  if (MusicOn()) {
    source->Play();
  } else {
    source->Stop();
  }
}

// Brings the sound in line with the music setting without changing track. A source already playing
// is left alone, so repeated calls do not restart the tune.
void GameManager::playGameMusic() {
  platform::AudioSource* source = audioSource.Get();
  if (source == nullptr) return;
  if (!MusicOn()) {
    source->Stop();
  } else if (!source->isPlaying()) {
    source->Play();
  }
}

void GameManager::toggleMusic() {
  // This does not flip the music setting: it stops the current track and moves on to the next,
  // which is heard if the setting allows music.
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
  PlayNextMusic();
}

void GameManager::toggleBoardRenderer() {
  if (platform::GameObject* board = boardRender.Get()) board->SetActive(!board->activeSelf());
}

void GameManager::showHappyMessage(const std::string& text) {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  if (CheersManager* cheers = menu->cheersManager.Get())
    cheers->showCheer(text, CHEER_TYPE::HAPPY_WORD);
}

}  // namespace carrom
