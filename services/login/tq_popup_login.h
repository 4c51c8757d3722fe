#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace hub {

// The sign-in popup the hub's account buttons open: an e-mail address, the login button and a
// status line.
//
// The e-mail one-time-code sign-in needs the SDK's account actions, which do not answer yet;
// until they do, a login tap says so in the status line and nothing is sent.
class TQ_Popup_Login : public platform::Component {
 public:
  static constexpr const char* kUnavailableText = "Sign-in is not available yet.";

  platform::Handle<platform::InputField> inputEmail;
  platform::Handle<platform::Button> btnLogin;
  platform::Handle<platform::Button> btnClose;
  platform::Handle<platform::Text> txtStatus;

  // Wires the buttons: login to OnLoginTapped, close to Hide.
  void Awake() override;
  // Each time the popup opens: an empty status line.
  void OnEnable() override;

  void Show();
  void Hide();
  void OnLoginTapped();
  void SetStatus(const std::string& message, bool error);
};

// The popup, hidden, over the parent (a full-screen frame).
TQ_Popup_Login* BuildLoginPopup(platform::GameObject* parent);

}  // namespace hub
