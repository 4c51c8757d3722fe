/*
 * Two views of one fact, whether the player's e-mail is verified. It is asked of the player module
 * at each call and not stored, so a view shows a change only when its Set or click handler runs
 * again.
 */
#include "app/hub/account_buttons.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "services/login/tq_popup_login.h"

namespace hub {
namespace {

bool EmailVerified() {
  return PlovanSDK::Core::Player().EmailVerified();
}

void OpenLogin(const platform::Handle<TQ_Popup_Login>& popup) {
  if (TQ_Popup_Login* found = popup.Get()) found->Show();
}

}  // namespace

void YV_VerifedEmail_Btn::Set() {
  if (platform::Text* label = _txt_email.Get()) {
    label->SetText(EmailVerified() ? PlovanSDK::Core::Player().Email() : kUnverifiedText);
  }
}

void YV_VerifedEmail_Btn::OnClick() {
  if (!EmailVerified()) {
    OpenLogin(_popup);
    return;
  }
  if (platform::Text* label = _txt_email.Get()) label->SetText(PlovanSDK::Core::Player().Email());
}

void TQ_LoginBtn::Set() {
  gameObject().SetActive(!EmailVerified());
}

void TQ_LoginBtn::Click_Login() {
  // The e-mail may have been verified since the button was last set; the tap then hides the button
  // instead of opening the popup.
  if (EmailVerified()) {
    Set();
    return;
  }
  OpenLogin(_popup);
}

}  // namespace hub
