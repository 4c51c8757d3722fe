/*
 * Runs a two-task lesson whose progress is held in the task1 and task2 flags. Nothing here sets
 * them: whoever completes a task sets its flag first and then calls taskChecker, which shows the
 * hint, helper or ending the flags ask for. Start loads the sounds before opening the intro, since
 * the popup's entrance already plays one. Leaving goes through skipButtonAction, whether from the
 * intro, the skip button or the closed outro.
 */
#include "carrom/tutorial/tutorial_manager.h"

#include "app/navigation/yv_scene_manager.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/feedback/popup_motion.h"
#include "carrom/match/toast_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

// An unset or destroyed object is passed over, so a scene lacking one of the helpers still runs
// the lesson.
void Show(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void TutorialManager::Start() {
  sfx_ShowPopup = LoadClip("Sounds/sfx_cardplace");
  sfx_HidePopup = LoadClip("Sounds/sfx_striker_shoot_1");
  audioSource = AddSoundSource(gameObject());
  showIntro();
}

void TutorialManager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

// PopupIn's result gates the sound, so a call that it answers with false stays silent.
void TutorialManager::animatePopupTowardsScreen(platform::GameObject& popup) {
  if (PopupIn(popup)) playOneShotAudio(sfx_ShowPopup, 1);
}

void TutorialManager::animatePopupAwayFromScreen(platform::GameObject& popup) {
  if (PopupOut(popup)) playOneShotAudio(sfx_HidePopup, 1);
}

void TutorialManager::showIntro() {
  if (platform::GameObject* popup = introPopup.Get()) animatePopupTowardsScreen(*popup);
}

void TutorialManager::hideIntroPopup() {
  if (platform::GameObject* popup = introPopup.Get()) animatePopupAwayFromScreen(*popup);
}

void TutorialManager::introSureAction() {
  hideIntroPopup();
  taskChecker();
}

void TutorialManager::introSkipAction() {
  hideIntroPopup();
  skipButtonAction();
}

void TutorialManager::skipButtonAction() {
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Carrom);
}

void TutorialManager::showOutro() {
  if (platform::GameObject* popup = outroPopup.Get()) animatePopupTowardsScreen(*popup);
}

void TutorialManager::hideOutroPopup() {
  if (platform::GameObject* popup = outroPopup.Get()) animatePopupAwayFromScreen(*popup);
  skipButtonAction();
}

// Both flags false asks for task 1, task1 alone for task 2, and both for the ending. With task2
// set but not task1 no branch matches and the screen stays as it is. A repeated call with both set
// plays the confetti and outro again.
void TutorialManager::taskChecker() {
  platform::Text* hint = txtValue.Get();
  if (!task1 && !task2) {
    if (hint != nullptr) hint->SetText(moveStriker);
    Show(textBg, true);
    Show(skipButton, true);
    Show(task1Helper, true);
  } else if (task1 && !task2) {
    if (hint != nullptr) hint->SetText(powerStriker);
    Show(textBg, true);
    Show(task1Helper, false);
    Show(task2Helper, true);
  } else if (task1 && task2) {
    Show(textBg, false);
    Show(skipButton, false);
    Show(task2Helper, false);
    if (ToastController* toast = toastController.Get()) {
      if (platform::SpriteBurst* confetti = toast->confettieSmall.Get()) confetti->Play();
    }
    showOutro();
  }
}

}  // namespace carrom
