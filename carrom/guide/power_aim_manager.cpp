/*
 * Keeps the count of aim-guide uses and the state of the booster button. Start fills the empty
 * handles and sets the count by mode; a press passes the turn checks in guideClickAction, and then
 * guideActionCommon asks the referee for the guide. The press itself costs nothing: guideUsed
 * later takes the use and makes the button ready again.
 */
#include "carrom/guide/power_aim_manager.h"

#include <algorithm>
#include <string>

#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

constexpr float kClickVolume = 0.4f;

// A person's striker waits for its shot.
bool PersonWaits(const platform::Handle<StrikerController>& striker) {
  const StrikerController* live = striker.Get();
  return live != nullptr && live->isStrikerRested && !live->isControllerAI;
}

}  // namespace

void PowerAimManager::Start() {
  // Handles set beforehand are kept; only empty ones are filled, the strikers from the referee.
  if (!gameManager) gameManager = GetComponent<GameManager>();
  if (GameManager* referee = gameManager.Get()) {
    if (!strikerController1) strikerController1 = referee->strikerController1;
    if (!strikerController2) strikerController2 = referee->strikerController2;
  }
  buttonClickClip = LoadClip("Sounds/" + std::string(Constants::AUDIO_BUTTONCLICK));
  audioSource = AddSoundSource(gameObject());
  SetButtonColor(inActiveColor);
  setTurns();
}

void PowerAimManager::Click() {
  PlayOneShotAudio(audioSource.Get(), buttonClickClip, kClickVolume);
}

void PowerAimManager::guideClickAction() {
  Click();
  const GameManager* referee = gameManager.Get();
  if (referee == nullptr) return;
  // Only a person's striker takes the guide: on the computer's turn a press only clicks.
  if (referee->currentPlayerTurn == TURN::PLAYER_1) {
    if (PersonWaits(strikerController1)) guideActionCommon();
  } else if (referee->currentPlayerTurn == TURN::PLAYER_2) {
    // In an online match a press on the second player's turn ends with the click.
    if (!LocalStorage::getInstance().isOnlineMatch && PersonWaits(strikerController2)) {
      guideActionCommon();
    }
  }
}

void PowerAimManager::guideActionCommon() {
  // A second press while the guide is on changes nothing, so one activation costs one use.
  if (isActive || turns <= 0) return;
  if (GameManager* referee = gameManager.Get()) referee->setGuideSystemOn();
  isActive = true;
  SetButtonColor(activeColor);
}

// isActive is not tested here, so each call takes a use and must follow an activation.
void PowerAimManager::guideUsed() {
  updateTurns(-1);
  isActive = false;
  SetButtonColor(inActiveColor);
  Click();
}

void PowerAimManager::updateTurns(int delta) {
  // The count stops at zero: -1 at 0 stays 0.
  turns = std::max(0, turns + delta);
  if (platform::Text* label = turnText.Get()) label->SetText(std::to_string(turns));
}

void PowerAimManager::setTurns() {
  const LocalStorage& storage = LocalStorage::getInstance();
  if (storage.isOnlineMatch) {
    turns = 2;
  } else if (storage.game_Mode == GAME_MODE::CHALLENGE) {
    turns = 3;
  } else {
    turns = 1;
  }
  // A delta of 0 just writes the new count to the label.
  updateTurns(0);
}

void PowerAimManager::rewardedSucces() {
  updateTurns(3);
}

void PowerAimManager::SetButtonColor(platform::Color color) {
  platform::Button* button = powerAimBtn.Get();
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<platform::Image>()) image->SetColor(color);
}

}  // namespace carrom
