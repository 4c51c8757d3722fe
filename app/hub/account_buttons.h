#pragma once

#include <functional>

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

class TQ_Popup_Login;

// Calls its refresh at each sign-in and sign-out through the login popup while it watches, so a
// page already open shows the new state at once.
class AccountWatch {
 public:
  void Watch(std::function<void()> refresh);
  void Stop();

 private:
  platform::Event<int, int>::Id login_ = 0;
  platform::Event<>::Id logout_ = 0;
};

// The player's e-mail state: the address once it is verified, else "Unverified", which opens
// the sign-in popup.
class YV_VerifedEmail_Btn : public platform::Component {
 public:
  static constexpr const char* kUnverifiedText = "Unverified";

  platform::Handle<platform::Text> _txt_email;
  platform::Handle<TQ_Popup_Login> _popup;

  void Awake() override;
  void Start() override { Set(); }
  void OnDestroy() override { watch_.Stop(); }
  void Set();
  void OnClick();

 private:
  AccountWatch watch_;
};

// The sign-in button, shown only while the player's e-mail is not verified.
class TQ_LoginBtn : public InstanceOF<TQ_LoginBtn> {
 public:
  platform::Handle<TQ_Popup_Login> _popup;

  // Watches from its first showing on, hidden or not: the button hides itself when signed in.
  void Awake() override;
  void Start() override { Set(); }
  void OnDestroy() override { watch_.Stop(); }
  void Set();
  void Click_Login();

 private:
  AccountWatch watch_;
};

}  // namespace hub
