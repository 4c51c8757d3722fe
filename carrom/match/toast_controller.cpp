/*
 * Shows short match messages with a matching colour, sound and confetti, and sets off fireworks.
 * Both show methods first apply the style through setToastForType and then start the dismissal
 * timer. The background image is what dismissToast hides and what isShowing tests, so it stands
 * for the toast being visible. Clips are loaded in Start, ahead of the sounds that use them.
 */
#include "carrom/match/toast_controller.h"

#include "carrom/common/carrom_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

void Play(const platform::Handle<platform::SpriteBurst>& burst) {
  if (platform::SpriteBurst* live = burst.Get()) {
    // Activated first, so that a burst whose object was switched off can be seen when it plays.
    live->gameObject().SetActive(true);
    live->Play();
  }
}

}  // namespace

void ToastController::Start() {
  LoadClips();
  if (!audioSource) audioSource = AddSoundSource(gameObject());
}

void ToastController::LoadClips() {
  // Clips that are already set are kept, so calling this again loads nothing twice.
  if (gameWon == nullptr) gameWon = LoadClip("Sounds/sfx2_won");
  if (gameLost == nullptr) gameLost = LoadClip("Sounds/sfx2_levelfail");
  if (queenPotted == nullptr) queenPotted = LoadClip("Sounds/sfx2_queenpotted");
  if (queenCovered == nullptr) queenCovered = LoadClip("Sounds/sfx2_queencovered");
  if (sfxFireworks == nullptr) sfxFireworks = LoadClip("Sounds/sfx_fireworks");
}

void ToastController::setToastForType(TOAST_TYPE type) {
  // The main camera is fetched for every toast, so the canvas follows a change of camera between
  // toasts.
  if (platform::Canvas* own = canvas.Get()) own->SetWorldCamera(platform::Camera::main());
  platform::Color color = color_white;
  platform::AudioClipHandle clip;
  // Points at a member handle rather than copying it; null means the type has no confetti, as with
  // FOUL and GAME_LOST.
  const platform::Handle<platform::SpriteBurst>* confetti = nullptr;
  switch (type) {
    case TOAST_TYPE::AWESOME:
      color = color_yellow;
      confetti = &confettieSmall;
      break;
    case TOAST_TYPE::FOUL:
      color = color_red;
      // The clip is left empty here, as for the other types that have no sound of their own.
      break;
    case TOAST_TYPE::COMBO:
      color = color_blue;
      confetti = &confettieSmall;
      break;
    case TOAST_TYPE::TURN_CHANGE:
      color = color_white;
      confetti = &confettiePlaced;
      break;
    case TOAST_TYPE::QUEEN_POTTED:
      color = color_white;
      clip = queenPotted;
      confetti = &confettiePlaced;
      break;
    case TOAST_TYPE::QUEEN_COVERED:
      color = color_yellow;
      clip = queenCovered;
      confetti = &confettieSmall;
      break;
    case TOAST_TYPE::GAME_WON:
      color = color_green;
      clip = gameWon;
      confetti = &confettieSmall;
      break;
    case TOAST_TYPE::GAME_LOST:
      color = color_red;
      clip = gameLost;
      break;
  }
  if (platform::Text* label = textValue.Get()) label->SetColor(color);
  PlayOneShotAudio(audioSource.Get(), clip, 0.4f);
  if (confetti != nullptr) Play(*confetti);
}

void ToastController::ScheduleDismiss() {
  // Drops the timer of an earlier toast. With toasts at 0 and 1.5 seconds, the old timer would
  // otherwise hide the second one at 2 seconds instead of 3.5.
  CancelInvoke("dismissToast");
  Invoke("dismissToast", 2, [this] { dismissToast(); });
}

void ToastController::showToastWithText(const std::string& text, TOAST_TYPE type) {
  setToastForType(type);
  if (platform::Image* background = bgImg.Get()) background->gameObject().SetActive(true);
  // Replaces the text of a toast still on screen; toasts are not queued.
  if (platform::Text* label = textValue.Get()) label->SetText(text);
  ScheduleDismiss();
}

void ToastController::showToast(TOAST_TYPE type) {
  setToastForType(type);
  gameObject().SetActive(true);
  ScheduleDismiss();
}

void ToastController::dismissToast() {
  if (platform::Image* background = bgImg.Get()) background->gameObject().SetActive(false);
}

void ToastController::showFireWorks() {
  const bool first = platform::Engine::Current().random().Range(0, 10) < 5;
  // One of the two bursts is picked at random, while the sound is the same for both.
  Play(first ? fireworks1 : fireworks2);
  PlayOneShotAudio(audioSource.Get(), sfxFireworks, 0.4f);
}

bool ToastController::isShowing() const {
  const platform::Image* background = bgImg.Get();
  // Tests the whole hierarchy, so a background under an inactive parent counts as not showing.
  return background != nullptr && background->gameObject().activeInHierarchy();
}

std::string ToastController::shownText() const {
  const platform::Text* label = textValue.Get();
  // Dismissal leaves the label's text in place, so visibility is checked first to avoid reporting
  // an old message.
  return isShowing() && label != nullptr ? label->text() : std::string();
}

}  // namespace carrom
