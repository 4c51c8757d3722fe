/*
 * Shows and hides the menu's popups. Most show methods resolve a handle, fill in texts or choices,
 * and pass the popup's object to animatePopupTowardsScreen; the hide methods mirror this with
 * animatePopupAwayFromScreen. Both play their sound only if the motion helper returns true. An
 * unset popup handle turns the call into a no-op, so callers need not know which popups a scene
 * has. The loading popup is the exception, switched on and off directly without motion or sound.
 */
#include "carrom/menu/popup_manager.h"

#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/popup_motion.h"
#include "carrom/online/online_view_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/device/application.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

platform::Transform* Bg(platform::GameObject& popup) {
  return popup.transform().Find("Bg");
}

// Two overloads let the show and hide methods treat handles alike: a component handle yields the
// object it sits on, an object handle yields the object itself, and both yield null when unset.
template <typename T>
platform::GameObject* PopupOf(const platform::Handle<T>& popup) {
  T* live = popup.Get();
  return live != nullptr ? &live->gameObject() : nullptr;
}

platform::GameObject* PopupOf(const platform::Handle<platform::GameObject>& popup) {
  return popup.Get();
}

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

}  // namespace

void PopupManager::Start() {
  LoadClips();
  if (!audioSource) audioSource = AddSoundSource(gameObject());
}

void PopupManager::LoadClips() {
  if (sfx_ShowPopup == nullptr) sfx_ShowPopup = LoadClip("Sounds/sfx_cardplace");
  if (sfx_HidePopup == nullptr) sfx_HidePopup = LoadClip("Sounds/sfx_striker_shoot_1");
}

// Repeats the set-up done in Start, because a popup can be shown before Start has run. Both steps
// skip what already exists, so repeated calls add no second audio source.
void PopupManager::PlayPopupSound(const platform::AudioClipHandle& clip) {
  LoadClips();
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  PlayOneShotAudio(audioSource.Get(), clip, 1);
}

void PopupManager::animatePopupTowardsScreen(platform::GameObject& popup) {
  if (PopupIn(popup)) PlayPopupSound(sfx_ShowPopup);
}

void PopupManager::animatePopupAwayFromScreen(platform::GameObject& popup) {
  if (PopupOut(popup)) PlayPopupSound(sfx_HidePopup);
}

// Without a "Bg" child the popup is merely activated. Otherwise it is active at once but invisible
// at scale 0 until the half-second wait ends. The sound plays immediately, ahead of the growth.
void PopupManager::animateGameInfoTowardsScreen(platform::GameObject& popup) {
  popup.SetActive(true);
  platform::Transform* bg = Bg(popup);
  if (bg == nullptr) return;
  // Ends a scale tween still running from an earlier showing, which would otherwise overwrite the
  // reset to 0.
  platform::DOKill(*bg);
  bg->SetLocalScale({0, 0, 0});
  // The callback fires half a second later, when this component may be gone, so it holds a handle
  // and checks it instead of capturing the raw pointer. SetLink ties the sequence's life to the
  // popup in the same spirit.
  platform::Handle<PopupManager> self(this);
  platform::Tweens::NewSequence()
      .AppendInterval(0.5f)
      .AppendCallback([self] {
        if (PopupManager* live = self.Get()) live->hideLoading();
      })
      .Append(platform::DOScale(*bg, 1, 0.5f).SetEase(platform::Ease::InOutBack))
      .SetLink(popup);
  PlayPopupSound(sfx_ShowPopup);
}

void PopupManager::showRateUs() {
  if (platform::GameObject* popup = PopupOf(rateUsPop)) animatePopupTowardsScreen(*popup);
}

void PopupManager::hideRateUs() {
  if (platform::GameObject* popup = PopupOf(rateUsPop)) animatePopupAwayFromScreen(*popup);
}

void PopupManager::showMessagePopup(const std::string& title, const std::string& header,
                                    const std::string& footer, const std::string& btnText) {
  MessagePopup* popup = messagePopup.Get();
  if (popup == nullptr) return;
  // Texts are set before the motion starts, so the previous message is not seen growing in.
  SetText(popup->title, title);
  SetText(popup->messageHeader, header);
  SetText(popup->messageFooter, footer);
  SetText(popup->buttonText, btnText);
  animatePopupTowardsScreen(popup->gameObject());
}

void PopupManager::hideMessagePopup() {
  if (platform::GameObject* popup = PopupOf(messagePopup)) animatePopupAwayFromScreen(*popup);
}

void PopupManager::showUpdateAvailableAuto() {
  UpdateAvailable* popup = updateAvailable.Get();
  // The flag lives on the popup component, so the automatic showing happens once in that
  // component's lifetime. Calling showUpdateAvailable directly neither checks nor sets it.
  if (popup == nullptr || popup->autoShown) return;
  popup->autoShown = true;
  showUpdateAvailable();
}

void PopupManager::showUpdateAvailable() {
  UpdateAvailable* popup = updateAvailable.Get();
  if (popup == nullptr) return;
  const LocalStorage& storage = LocalStorage::getInstance();
  SetText(popup->desc, NumberedUpdateLines(storage.versionDesc));
  SetText(popup->version, storage.versionAvailable);
  animatePopupTowardsScreen(popup->gameObject());
}

void PopupManager::hideUpdateAvailable() {
  if (platform::GameObject* popup = PopupOf(updateAvailable)) animatePopupAwayFromScreen(*popup);
}

void PopupManager::updateApplicationAction() {
  if (UpdateAvailable* popup = updateAvailable.Get()) platform::Application::OpenURL(popup->appUrl);
  hideUpdateAvailable();
}

void PopupManager::showlevelPopup() {
  platform::GameObject* popup = PopupOf(levelPopup);
  // The active check keeps a second call from replaying the motion and sound of a popup that is
  // already open.
  if (popup != nullptr && !popup->activeSelf()) animatePopupTowardsScreen(*popup);
}

void PopupManager::hidelevelPopup() {
  platform::GameObject* popup = PopupOf(levelPopup);
  if (popup != nullptr && popup->activeSelf()) animatePopupAwayFromScreen(*popup);
}

// Opens the set-up popup with its choices reset by setView. showPlayerPopup and showCpuPopup
// instead store the game mode first and then call setViewOnly.
void PopupManager::showlocalPopup() {
  PracticeManager* practice = practiceManager.Get();
  if (practice == nullptr) return;
  practice->setView();
  animatePopupTowardsScreen(practice->gameObject());
}

void PopupManager::showPlayerPopup() {
  PracticeManager* practice = practiceManager.Get();
  if (practice == nullptr) return;
  LocalStorage::getInstance().game_Mode = GAME_MODE::LOCAL;
  practice->setViewOnly();
  animatePopupTowardsScreen(practice->gameObject());
}

void PopupManager::showCpuPopup() {
  PracticeManager* practice = practiceManager.Get();
  if (practice == nullptr) return;
  LocalStorage::getInstance().game_Mode = GAME_MODE::CPU;
  practice->setViewOnly();
  animatePopupTowardsScreen(practice->gameObject());
}

void PopupManager::hidelocalPopup() {
  if (platform::GameObject* popup = PopupOf(practiceManager)) animatePopupAwayFromScreen(*popup);
}

void PopupManager::showOnlinePopup() {
  OnlineViewManager* online = onlinePopup.Get();
  if (online == nullptr) return;
  // Free style is selected again on each call, even with the popup already open; only the motion
  // depends on it being closed.
  online->freeStyleClickAction();
  online->setGameMode();
  if (!online->gameObject().activeSelf()) animatePopupTowardsScreen(online->gameObject());
}

void PopupManager::hideOnlinePopup() {
  platform::GameObject* popup = PopupOf(onlinePopup);
  if (popup != nullptr && popup->activeSelf()) animatePopupAwayFromScreen(*popup);
}

void PopupManager::showLoading() {
  if (platform::GameObject* loading = loadingPop.Get()) loading->SetActive(true);
}

void PopupManager::hideLoading() {
  if (platform::GameObject* loading = loadingPop.Get()) loading->SetActive(false);
}

// For BOUNCE_PROFILE the object swells from its current scale rather than from 0, so it does not
// vanish first. Both kinds take 0.2 seconds and end at 1. The offset is not used.
void PopupManager::bounceAnimation(platform::GameObject& object, int type, platform::Vector3) {
  platform::Transform& transform = object.transform();
  platform::DOKill(transform);
  if (type != Constants::BOUNCE_PROFILE) transform.SetLocalScale({0, 0, 0});
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(transform, 1.3f, 0.1f))
      .Append(platform::DOScale(transform, 1, 0.1f))
      .SetLink(object);
}

void PopupManager::bounceAnimation(platform::GameObject&, int) {}

// "Faster|New boards" becomes "1. Faster" and "2. New boards", each ending in a newline. Empty
// pieces are numbered too: an empty description gives a single "1. " line, and a trailing bar adds
// an empty last entry.
std::string NumberedUpdateLines(const std::string& versionDesc) {
  std::string lines;
  std::size_t start = 0;
  int number = 1;
  while (true) {
    const std::size_t bar = versionDesc.find('|', start);
    const std::string piece =
        versionDesc.substr(start, bar == std::string::npos ? bar : bar - start);
    lines += std::to_string(number++) + ". " + piece + "\n";
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace carrom
