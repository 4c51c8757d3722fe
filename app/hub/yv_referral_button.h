#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace hub {

// The referral-code entry: Apply sends the code as typed to the invite module.
class YV_Referral_Button : public platform::Component {
 public:
  static constexpr const char* kAcceptedTitle = "Invite Accepted";
  static constexpr const char* kAcceptedMessage = "You have successfully accepted the invite!";
  static constexpr const char* kAcceptedButton = "Thanks";

  platform::Handle<platform::InputField> InputField;
  platform::Handle<platform::Button> ApplyButton;

  // An accepted code shows the "Invite Accepted" popup; a refused one its error in a toast.
  void Click_Apply();
};

}  // namespace hub
