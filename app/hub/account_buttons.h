#pragma once

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

class TQ_Popup_Login;

// The player's e-mail state: the address once it is verified, else "Unverified", which opens
// the sign-in popup.
class YV_VerifedEmail_Btn : public platform::Component {
 public:
  static constexpr const char* kUnverifiedText = "Unverified";

  platform::Handle<platform::Text> _txt_email;
  platform::Handle<TQ_Popup_Login> _popup;

  void Start() override { Set(); }
  void Set();
  void OnClick();
};

// The sign-in button, shown only while the player's e-mail is not verified.
class TQ_LoginBtn : public InstanceOF<TQ_LoginBtn> {
 public:
  platform::Handle<TQ_Popup_Login> _popup;

  void Start() override { Set(); }
  void Set();
  void Click_Login();
};

}  // namespace hub
