/*
 * Runs the turn clock and keeps both players' tallies and queen icons on screen. Update counts
 * timeLeft down each frame, sounds the late warning, and hands over to TimeUp at zero, which
 * charges a life, records a lost game and passes the turn through the referee. The referee's
 * currentPlayerTurn decides whose ring and lives are touched. UI_Update is separate from the
 * clock: it copies the public counts and queen flags to the HUD, so they must be set before it is
 * called.
 */
#include "carrom/match/player_manager.h"

#include <string>

#include "carrom/coins/coin_kinds.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/life_handler.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

void Show(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void PlayerManager::Start() {
  // Handles that are already set are kept; the lookups just fill in the missing ones.
  if (!gameManager) {
    if (platform::GameObject* referee = platform::GameObject::Find("GameManager")) {
      gameManager = referee->GetComponent<GameManager>();
    }
  }
  if (!dataManager) dataManager = DataManager::instance.Get();
  sfx_TimeRunningOut = LoadClip("Sounds/sfx_TimeRunningOut");
  sfx_TurnChange = LoadClip("Sounds/sfx_TurnChange");
  audioSource = AddSoundSource(gameObject());
}

void PlayerManager::resetClock() {
  timeLeft = static_cast<float>(TIME_FOR_TURN);
  PlayOneShotAudio(audioSource.Get(), sfx_TurnChange, 1);
  isTimerPaused = false;
}

void PlayerManager::Update() {
  GameManager* referee = gameManager.Get();
  // The null test must stay first, because the next condition dereferences the referee.
  if (referee == nullptr || referee->isGameStarting || isTimerPaused ||
      LocalStorage::getInstance().game_Mode == GAME_MODE::CHALLENGE) {
    return;
  }
  timeLeft -= platform::Time::deltaTime();
  // Returning here keeps the warning and the rings from being updated with a spent clock.
  if (timeLeft <= 0) {
    TimeUp();
    return;
  }
  const platform::AudioSource* source = audioSource.Get();
  // The warning begins below 20 / 3, about 6.67 seconds. The isPlaying test keeps it from being
  // started afresh every frame, and also holds it back while the turn-change sound is still
  // playing on the same source.
  if (timeLeft < static_cast<float>(TIME_FOR_TURN) / 3 && source != nullptr &&
      !source->isPlaying()) {
    PlayOneShotAudio(audioSource.Get(), sfx_TimeRunningOut, 1);
    // Player 2's chat line for running late is requested each time the warning starts, and just in
    // online matches.
    if (LocalStorage::getInstance().isOnlineMatch && referee->currentPlayerTurn == TURN::PLAYER_2) {
      if (DataManager* menu = dataManager.Get()) {
        if (MultiplayerUiController* chat = menu->multiplayerUiController.Get()) {
          chat->thinkReplyForP2(CHAT_TYPE::LATE, -1);
        }
      }
    }
  }
  const bool p1 = referee->currentPlayerTurn == TURN::PLAYER_1;
  // The factor is 100 / 20 = 5, so 20 seconds left gives a full ring of 1 and 5 seconds gives
  // 0.25.
  const float fill = multiplayer * timeLeft / 100;
  if (platform::Image* ring = profileProgress1.Get()) ring->SetFillAmount(p1 ? fill : 0);
  if (platform::Image* ring = profileProgress2.Get()) ring->SetFillAmount(p1 ? 0 : fill);
}

void PlayerManager::TimeUp() {
  // Dereferenced without a test because Update, the caller, has already checked the handle.
  GameManager& referee = *gameManager;
  const TURN onTurn = referee.currentPlayerTurn;
  LocalStorage& storage = LocalStorage::getInstance();
  // A player without a life holder loses no life, but the turn is still skipped.
  if (LifeHandler* lives = (onTurn == TURN::PLAYER_2 ? lifeP2 : lifeP1).Get()) {
    lives->reduceLife(LIFE_REASON::TimeUp);
    if (lives->lifeLeft == 0) {
      storage.isGameOver = true;
      storage.gameOverReason = GM_Reason::NoLife;
      referee.winnerIndex = onTurn == TURN::PLAYER_2 ? TURN::PLAYER_1 : TURN::PLAYER_2;
    }
  }
  storage.isTimeUp = true;
  // The timed-out striker takes no more slider moves this turn.
  if (StrikerController* striker = referee.StrikerOf(onTurn)) {
    if (StrikerBaseMover* mover = striker->strikerBaseMover.Get()) mover->hideSliderBaseMover();
  }
  if (GameInfoBanner* banner = referee.gameInfoBanner.Get()) {
    banner->showInfoBannerWithText("Time's up! Turn Skipped");
  }
  // Comes after the game-over fields are set, so the hand-over runs with the lost life already
  // counted.
  referee.changePlayerTurn(false);
}

void PlayerManager::Bounce(platform::GameObject* object) {
  if (object == nullptr) return;
  DataManager* menu = dataManager.Get();
  PopupManager* popups = menu != nullptr ? menu->popupManager.Get() : nullptr;
  if (popups != nullptr) popups->bounceAnimation(*object, Constants::BOUNCE_NORMAL, {});
}

void PlayerManager::SetCount(const platform::Handle<platform::Text>& label, int count,
                             bool bounce) {
  platform::Text* text = label.Get();
  if (text == nullptr) return;
  const std::string value = std::to_string(count);
  // An unchanged count leaves early, so a refresh bounces just the labels whose number moved.
  if (text->text() == value) return;
  text->SetText(value);
  if (bounce) Bounce(&text->gameObject());
}

void PlayerManager::UI_Update(bool isLaunch) {
  const GameManager* referee = gameManager.Get();
  // Free style, or a missing referee, shows both colours for both players. Otherwise each sees
  // one: with player 1 on black, p1BlackTally and p2WhiteTally are shown.
  const bool freeStyle = referee == nullptr || referee->isFreeStyleMode;
  const bool p1Black = referee != nullptr && referee->BW_P1Color == CoinKind::COIN_BLACK;
  Show(p1BlackTally, freeStyle || p1Black);
  Show(p1WhiteTally, freeStyle || !p1Black);
  Show(p2BlackTally, freeStyle || !p1Black);
  Show(p2WhiteTally, freeStyle || p1Black);
  const bool bounce = !isLaunch;
  SetCount(p1BlackText, p1_blacks, bounce);
  SetCount(p1WhiteText, p1_white, bounce);
  SetCount(p2BlackText, p2_blacks, bounce);
  SetCount(p2WhiteText, p2_white, bounce);
  Show(p1QueenIcon, p1_hasQueen);
  Show(p2QueenIcon, p2_hasQueen);
  // A launch refresh sets the HUD without animation and re-arms the queen's bounce.
  if (isLaunch) {
    hasQueenBounced = false;
    return;
  }
  // The flag limits the queen to one bounce until the next launch refresh, although this method
  // may run many times while she is owned.
  if (!hasQueenBounced && (p1_hasQueen || p2_hasQueen)) {
    hasQueenBounced = true;
    Bounce((p1_hasQueen ? p1QueenIcon : p2QueenIcon).Get());
  }
}

}  // namespace carrom
