#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

// The connectivity monitor of the carrom menu. It sits under the menu's root, so it runs in the
// carrom menu and match scenes and never over the hub. Every frame it reads the device's
// reachability into LocalStorage.connectionState, shows the disconnected view where a screen
// needs the connection (the carrom home, a room or campaign match), keeps the status icon, and
// measures how long the app was away during a room match.
class DisconnectedChecker : public platform::Component {
 public:
  platform::Handle<platform::GameObject> disconnectedView;
  platform::Handle<platform::GameObject> connectingView;
  platform::Handle<platform::Button> statusButton;
  platform::Sprite wifiOn;
  platform::Sprite wifiOff;
  platform::Handle<platform::GameObject> toastBg;
  platform::Handle<platform::Text> toastText;
  bool isTryingReconnection = false;
  float timeOut = 3;  // seconds
  platform::Handle<DataManager> dataManager;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  void CheckInternetConnection();
  void CheckInternetConnectionStatusOnly();
  void playOfflineAction();
  void retryConnection();
  void statusButtonAction();
  void showToastWithMessage(const std::string& message);

 private:
  void SetIcon(const platform::Sprite& sprite);
  void hideToast();
};

// On a button that needs the connection: interactable exactly while the device is not known to
// be disconnected and offline play is off.
class ButtonNeedsInternet : public platform::Component {
 public:
  void Update() override;
};

}  // namespace carrom
