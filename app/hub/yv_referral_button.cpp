/*
 * Sends the typed referral code to the invite module and reports the answer in a popup or a toast.
 */
#include "app/hub/yv_referral_button.h"

#include "app/ui_services/popup_message.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/ui/input_field.h"
#include "sdk/core/core.h"
#include "sdk/invite/invite_module.h"

namespace hub {

void YV_Referral_Button::Click_Apply() {
  const platform::InputField* field = InputField.Get();
  // Without an input field an empty code is still sent, leaving the verdict to the module.
  const std::string code = field != nullptr ? field->text() : std::string();
  // The reply captures nothing from this component, so it can run after the button is gone.
  PlovanSDK::Core::Invite().ApplyCode(code, [](const PlovanSDK::InviteModule::ApplyResult& reply) {
    if (reply.ok) {
      Popup_Message::Instance()->ShowSimple(kAcceptedTitle, kAcceptedMessage, kAcceptedButton, {},
                                            "");
      return;
    }
    if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
      toasts->ShowToast(reply.error, TOAST_COLOR::BLACK);
    }
  });
}

}  // namespace hub
