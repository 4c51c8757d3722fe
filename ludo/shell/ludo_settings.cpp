/*
 * Drives the settings panel: a choice button writes one value, then the display is redrawn from
 * what is stored, so the two stay in step. The sound switches are ON/OFF strings in
 * Ludo_LocalStorage, seating and dice are fields of that same singleton, and the speed is read
 * back from the current time scale. Changes are passed on to the audio controller, the colour
 * manager and the game manager, each looked up through its instance and skipped when there is
 * none.
 */
#include "ludo/shell/ludo_settings.h"

#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/screen/ludo_color_manager.h"
#include "ludo/shell/game_speed.h"
#include "ludo/shell/ludo_audio_controller.h"
#include "platform/ui/image.h"

namespace ludo {
namespace {

constexpr float kClickVolume = 0.8f;
constexpr float kSoftVolume = 0.6f;

Ludo_LocalStorage& Store() {
  return Ludo_LocalStorage::getInstance();
}

// Null while no controller is registered; the callers then go on without sound.
Ludo_AudioController* Audio() {
  return Ludo_AudioController::instance.Get();
}

void Click() {
  if (Ludo_AudioController* audio = Audio()) {
    audio->playOneShotAudio(audio->sfx_ButtonClick, kClickVolume);
  }
}

std::string Flipped(const std::string& status) {
  return status == Ludo_Constants::ON_KEY ? Ludo_Constants::OFF_KEY : Ludo_Constants::ON_KEY;
}

}  // namespace

void Ludo_Settings::showPanel(bool shown) {
  gameObject().SetActive(shown);
}

void Ludo_Settings::Show() {
  // The switches and ticks are refreshed before the panel is activated, so it does not appear with
  // old values. openSettings skips this refresh.
  setSfx();
  setMusic();
  updateUI();
  showPanel(true);
}

void Ludo_Settings::Hide() {
  showPanel(false);
}

void Ludo_Settings::openSettings() {
  if (Ludo_AudioController* audio = Audio()) {
    audio->playOneShotAudio(audio->sfx_ButtonClickCute, kSoftVolume);
  }
  showPanel(true);
}

void Ludo_Settings::toggleSfx() {
  // The click comes before the flip because the one-shot helper checks the stored status when
  // called: switching effects off is still heard, switching them on is silent.
  Click();
  Store().setSoundStatus(Ludo_SOUND_TYPE::SFX,
                         Flipped(Store().getSoundStatus(Ludo_SOUND_TYPE::SFX)));
  setSfx();
}

void Ludo_Settings::toggleMusic() {
  // This click obeys the effects preference, not the music one, so it can sound while the music is
  // off.
  Click();
  Store().setSoundStatus(Ludo_SOUND_TYPE::MUSIC,
                         Flipped(Store().getSoundStatus(Ludo_SOUND_TYPE::MUSIC)));
  setMusic();
}

void Ludo_Settings::setSfx() {
  const bool on = Store().getSoundStatus(Ludo_SOUND_TYPE::SFX) == Ludo_Constants::ON_KEY;
  if (platform::Image* icon = buttonSfx.Get()) icon->SetSprite(on ? onImage : offImage);
}

void Ludo_Settings::setMusic() {
  const bool on = Store().getSoundStatus(Ludo_SOUND_TYPE::MUSIC) == Ludo_Constants::ON_KEY;
  if (platform::Image* icon = buttonMusic.Get()) icon->SetSprite(on ? onImage : offImage);
  if (Ludo_AudioController* audio = Audio()) audio->playBgMusic();
}

void Ludo_Settings::updateUI() {
  // All seven ticks go off first; the code below then lights one for the dice, one for the seating
  // and at most one for the speed.
  for (const auto* tick : {&seatingSameTick, &seatingOppositeTick, &diceSameTick, &diceSeperateTick,
                           &speedNormalTick, &speedFastTick, &speedFastestTick})
    platform::SetActive(*tick, false);
  platform::SetActive(
      Store().diceType == Ludo_DICE_TYPE::SEPERATE_DICE ? diceSeperateTick : diceSameTick, true);
  platform::SetActive(Store().sittingSides == Ludo_SITTING_TYPE::OPPOSITE_SIDE ? seatingOppositeTick
                                                                               : seatingSameTick,
                      true);
  const float speed = CurrentTimeScale();
  // The comparison is exact, so a time scale equal to none of the three constants leaves every
  // speed tick off.
  if (speed == Ludo_Constants::SPEED_SLOW) {
    platform::SetActive(speedNormalTick, true);
  } else if (speed == Ludo_Constants::SPEED_NORMAL) {
    platform::SetActive(speedFastTick, true);
  } else if (speed == Ludo_Constants::SPEED_FAST) {
    platform::SetActive(speedFastestTick, true);
  }
  // Both calls run on each refresh, even when only the speed has changed, and are skipped where no
  // such manager is registered.
  if (Ludo_ColorManager* colors = Ludo_ColorManager::instance.Get()) colors->setPlayerSeating();
  if (Ludo_GameManager* engine = Ludo_GameManager::instance.Get()) engine->setDiceSettings();
}

void Ludo_Settings::seatingSameAction() {
  Store().sittingSides = Ludo_SITTING_TYPE::SAME_SIDE;
  updateUI();
}

void Ludo_Settings::seatingOppositeAction() {
  Store().sittingSides = Ludo_SITTING_TYPE::OPPOSITE_SIDE;
  updateUI();
}

void Ludo_Settings::diceSeperateAction() {
  Store().diceType = Ludo_DICE_TYPE::SEPERATE_DICE;
  updateUI();
}

void Ludo_Settings::diceSingleAction() {
  Store().diceType = Ludo_DICE_TYPE::SAME_DICE;
  updateUI();
}

void Ludo_Settings::speedSlowAction() {
  SetGameSpeed(Ludo_Constants::SPEED_SLOW);
  updateUI();
}

void Ludo_Settings::speedNormalAction() {
  SetGameSpeed(Ludo_Constants::SPEED_NORMAL);
  updateUI();
}

void Ludo_Settings::speedFastAction() {
  SetGameSpeed(Ludo_Constants::SPEED_FAST);
  updateUI();
}

void Ludo_Settings::AboutUs() {
  Click();
  platform::SetActive(AboutUSMenu, true);
}

void Ludo_Settings::CloseAboutUs() {
  if (Ludo_AudioController* audio = Audio()) {
    audio->playOneShotAudio(audio->sfx_ButtonClickClose, kSoftVolume);
  }
  platform::SetActive(AboutUSMenu, false);
}

void Ludo_Settings::openUrl() {
  Click();
}

}  // namespace ludo
