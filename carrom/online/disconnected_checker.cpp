/*
 * Polls the device's reachability and carries the decisions of connectivity_rules out on the
 * views, the status icon and LocalStorage. Update takes one of three paths: a running retry
 * countdown, which suspends the checks; the icon-only check while offline play is chosen; or the
 * full check. The button actions and the return of focus steer that choice through
 * hasOptedForOfflinePlay and isTryingReconnection.
 */
#include "carrom/online/disconnected_checker.h"

#include <fmt/format.h>

#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/connectivity_rules.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

int Reachability() {
  return static_cast<int>(platform::Application::internetReachability());
}

}  // namespace

void DisconnectedChecker::Start() {
  // The lookup by name is only for a handle that was not set. If it finds nothing, the checks go
  // on with the scene taken as SPLASH.
  if (!dataManager) {
    if (platform::GameObject* menu = platform::GameObject::Find("DataManager")) {
      dataManager = menu->GetComponent<DataManager>();
    }
  }
  CheckInternetConnection();
}

void DisconnectedChecker::Update() {
  if (isTryingReconnection) {
    timeOut -= platform::Time::deltaTime();
    // The frame that ends the countdown still returns, so the check that hides connectingView runs
    // one frame later at the earliest.
    if (timeOut <= 0) isTryingReconnection = false;
    return;
  }
  if (LocalStorage::getInstance().hasOptedForOfflinePlay) {
    CheckInternetConnectionStatusOnly();
  } else {
    CheckInternetConnection();
  }
}

void DisconnectedChecker::CheckInternetConnection() {
  platform::SetActive(connectingView, false);
  LocalStorage& storage = LocalStorage::getInstance();
  const DataManager* menu = dataManager.Get();
  const SCENE_ON scene = menu != nullptr ? menu->currentActiveScene : SCENE_ON::SPLASH;
  const connectivity::FullCheck check = connectivity::DecideFullCheck(
      Reachability(), menu != nullptr, scene, storage.isOnlineMatch, storage.game_Mode);
  storage.connectionState = check.state;
  if (check.disconnectedView != connectivity::ViewChange::Keep) {
    platform::SetActive(disconnectedView, check.disconnectedView == connectivity::ViewChange::Show);
  }
  if (check.icon == connectivity::FullCheck::Icon::On) SetIcon(wifiOn);
  if (check.icon == connectivity::FullCheck::Icon::Off) SetIcon(wifiOff);
}

// Leaves connectionState as the last full check set it, so during offline play that value can be
// out of date.
void DisconnectedChecker::CheckInternetConnectionStatusOnly() {
  const connectivity::StatusOnlyCheck check = connectivity::DecideStatusOnly(Reachability());
  SetIcon(check.wifiOn ? wifiOn : wifiOff);
  if (check.offerToast) showToastWithMessage("Internet Available, Connect?");
}

void DisconnectedChecker::playOfflineAction() {
  LocalStorage::getInstance().hasOptedForOfflinePlay = true;
  platform::SetActive(connectingView, false);
  platform::SetActive(disconnectedView, false);
}

// Leaves offline play and holds the checks back for 0.5 to 1.5 seconds behind the connecting view;
// the full check after that decides what is shown. A short absence during an online match comes
// through here too and raises currentGameDisconnections.
void DisconnectedChecker::retryConnection() {
  LocalStorage& storage = LocalStorage::getInstance();
  storage.hasOptedForOfflinePlay = false;
  timeOut = platform::Engine::Current().random().Range(0.5f, 1.5f);
  isTryingReconnection = true;
  platform::SetActive(connectingView, true);
  platform::SetActive(disconnectedView, false);
  ++storage.currentGameDisconnections;
}

void DisconnectedChecker::statusButtonAction() {
  const LocalStorage& storage = LocalStorage::getInstance();
  if (storage.connectionState != CONNECTION_STATE::CONNECTED || storage.hasOptedForOfflinePlay) {
    retryConnection();
    return;
  }
  // The quality is drawn, not measured: 0 and 2 read Good, 1 Poor and 3 Weak.
  const int k = platform::Engine::Current().random().Range(0, 4);
  showToastWithMessage(std::string(connectivity::StatusToastText(k)));
}

void DisconnectedChecker::showToastWithMessage(const std::string& message) {
  if (platform::Text* text = toastText.Get()) text->SetText(message);
  platform::GameObject* toast = toastBg.Get();
  // A visible toast takes the new text but keeps its running 2 second timer, so the offer repeated
  // on every frame of offline play does not stack timers.
  if (toast == nullptr || toast->activeSelf()) return;
  toast->SetActive(true);
  Invoke("hideToast", 2, [this] { hideToast(); });
}

void DisconnectedChecker::hideToast() {
  platform::SetActive(toastBg, false);
}

void DisconnectedChecker::OnApplicationFocus(bool focused) {
  LocalStorage& storage = LocalStorage::getInstance();
  storage.isPaused = !focused;
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  if (!focused) {
    storage.lostFocusDateTime = now;
    return;
  }
  storage.gainFocusDateTime = now;
  // A gain with no loss before it (the first focus of a run) has nothing to measure.
  if (!storage.isOnlineMatch || !storage.lostFocusDateTime) return;
  // 90 seconds away give 1.5 and time the match out; exactly 60 seconds, or a negative span, only
  // retries the connection.
  const double minutes = connectivity::MinutesAway(*storage.lostFocusDateTime, now);
  platform::Log::Info(fmt::format("travelTime: {}", minutes));
  if (connectivity::AwayTooLong(minutes)) {
    // Only a match still being played can time out: time away on the result panel must not
    // end the next match or a rematch at once.
    if (!storage.isGameOver) storage.matchTimeout = true;
  } else {
    retryConnection();
  }
}

void DisconnectedChecker::OnApplicationPause(bool paused) {
  LocalStorage::getInstance().isPaused = paused;
}

void DisconnectedChecker::SetIcon(const platform::Sprite& sprite) {
  platform::Button* button = statusButton.Get();
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<platform::Image>()) image->SetSprite(sprite);
}

void ButtonNeedsInternet::Update() {
  auto* button = GetComponent<platform::Button>();
  if (button == nullptr) return;
  const LocalStorage& storage = LocalStorage::getInstance();
  // The offline flag needs its own test because connectionState is not refreshed during offline
  // play and may still say CONNECTED. UNKNOWN leaves the button usable.
  button->SetInteractable(storage.connectionState != CONNECTION_STATE::DISCONNECTED &&
                          !storage.hasOptedForOfflinePlay);
}

}  // namespace carrom
