/*
 * Ties the e-mail line and the sign-in button to the player's verified state. Each component's
 * Awake subscribes its Set to the login popup's events through AccountWatch, Start draws the first
 * state and OnDestroy unsubscribes. Taps read the state again before they open the popup.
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

// The component's Set, for as long as the component lives.
template <typename Button>
std::function<void()> SetWhileAlive(Button* button) {
  // Holds a handle instead of the raw pointer, so an event that comes after the component is gone
  // does nothing.
  return [self = platform::Handle<Button>(button)] {
    if (Button* alive = self.Get()) alive->Set();
  };
}

}  // namespace

void AccountWatch::Watch(std::function<void()> refresh) {
  // A repeated Watch replaces the earlier subscriptions; otherwise one event would refresh twice.
  Stop();
  login_ = TQ_Popup_Login::OnLoginSuccess().Subscribe([refresh](int, int) { refresh(); });
  logout_ = TQ_Popup_Login::OnLogout().Subscribe(std::move(refresh));
}

void AccountWatch::Stop() {
  // An id of 0 means not subscribed, which makes a second Stop harmless.
  if (login_ != 0) TQ_Popup_Login::OnLoginSuccess().Unsubscribe(login_);
  if (logout_ != 0) TQ_Popup_Login::OnLogout().Unsubscribe(logout_);
  login_ = 0;
  logout_ = 0;
}

void YV_VerifedEmail_Btn::Awake() {
  watch_.Watch(SetWhileAlive(this));
}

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

void TQ_LoginBtn::Awake() {
  // The override hides the base Awake, which registers the instance, so it is called explicitly.
  InstanceOF<TQ_LoginBtn>::Awake();
  watch_.Watch(SetWhileAlive(this));
}

void TQ_LoginBtn::Set() {
  gameObject().SetActive(!EmailVerified());
}

void TQ_LoginBtn::Click_Login() {
  if (EmailVerified()) {
    Set();
    return;
  }
  OpenLogin(_popup);
}

}  // namespace hub
