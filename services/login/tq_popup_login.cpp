/*
 * Moves the popup between an e-mail step, a code step and a signed-in view, and runs the request
 * behind each change. A tap or a submit reaches OnLoginTapped, which chooses the routine by step_,
 * and StartRequest hands it to its runner. The routines copy what they need before waiting and
 * look the popup up again before touching it afterwards, since it may be gone by then. busy_ keeps
 * a second request from starting, and sent_email_ carries the address from the send to the
 * verification and the signed-in text. The two static events report the outcome even without a
 * view.
 */
#include "services/login/tq_popup_login.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/engine_local.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/utf8.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"
#include "services/login/email_address.h"

namespace hub {
namespace {

using platform::PlayerPrefs;

void SetShown(platform::Component* part, bool shown) {
  if (part != nullptr) part->gameObject().SetActive(shown);
}

void SetInteractable(platform::Selectable* part, bool on) {
  if (part != nullptr) part->SetInteractable(on);
}

void SetLabel(platform::Button* button, const std::string& text) {
  if (button == nullptr) return;
  if (auto* label = button->GetComponentInChildren<platform::Text>(true)) label->SetText(text);
}

std::string TrimmedText(const platform::InputField* field) {
  return field != nullptr ? platform::utf8::TrimWhiteSpace(field->text()) : std::string();
}

void Empty(platform::InputField* field) {
  if (field != nullptr) field->SetText("");
}

}  // namespace

platform::Event<int, int>& TQ_Popup_Login::OnLoginSuccess() {
  static platform::EngineLocal<platform::Event<int, int>> event;
  return event.Get();
}

platform::Event<>& TQ_Popup_Login::OnLogout() {
  static platform::EngineLocal<platform::Event<>> event;
  return event.Get();
}

void TQ_Popup_Login::Awake() {
  platform::BindClick(btnLogin.Get(), this, &TQ_Popup_Login::OnLoginTapped);
  platform::BindClick(btnClose.Get(), this, &TQ_Popup_Login::Hide);
  platform::BindClick(btnLogout.Get(), this, &TQ_Popup_Login::OnLogoutTapped);
  // Both fields share the login button's handler, so what a submit does depends on the current
  // step and not on the field it came from.
  const std::function<void()> submit = platform::WeakCall(this, &TQ_Popup_Login::OnLoginTapped);
  for (platform::InputField* field : {inputEmail.Get(), inputOTP.Get()}) {
    if (field != nullptr) field->onSubmit.Subscribe([submit](const std::string&) { submit(); });
  }
}

void TQ_Popup_Login::OnEnable() {
  // The request that runs still owns the view; its end shows the outcome.
  if (busy_) {
    SetBusy(true, busy_message_);
    return;
  }
  const PlovanSDK::PlayerModule& player = PlovanSDK::Core::Player();
  if (player.EmailVerified() && !player.Email().empty()) {
    sent_email_ = player.Email();
    // The zeros leave the reward line out: a reward is announced just after the verification that
    // granted it, not on later openings.
    ShowSignedInState(0, 0);
    return;
  }
  // The reset comes first because it blanks the status and unlocks the address field. It leaves
  // that field's text and the toggle alone, so the remembered address is filled in after it.
  ResetToEmailStep();
  if (PlayerPrefs::HasKey(rememberPrefKey)) {
    if (platform::InputField* email = inputEmail.Get()) {
      email->SetText(PlayerPrefs::GetString(rememberPrefKey, ""));
    }
    if (platform::Toggle* remember = toggleRemember.Get()) remember->SetIsOn(true);
  }
  Focus(inputEmail.Get());
}

void TQ_Popup_Login::Show() {
  gameObject().SetActive(true);
}

void TQ_Popup_Login::Hide() {
  gameObject().SetActive(false);
}

void TQ_Popup_Login::OnLoginTapped() {
  if (busy_) return;
  // The signed-in view also has Step::Email, but there the login button and both fields are
  // hidden.
  StartRequest(step_ == Step::Email ? DoSendOTP() : DoVerifyOTP());
}

void TQ_Popup_Login::OnLogoutTapped() {
  // A second tap while the first sign-out runs would reset and sign out twice.
  if (busy_ || !PlovanSDK::Core::Player().EmailVerified()) return;
  StartRequest(DoLogout());
}

void TQ_Popup_Login::OnDoneTapped() {
  RestoreCloseButton();
  Hide();
}

platform::Routine TQ_Popup_Login::DoSendOTP() {
  // The pointer becomes a handle here, which lets the routine notice that the popup was destroyed
  // while it waited.
  return SendCode(this);
}

platform::Routine TQ_Popup_Login::DoVerifyOTP() {
  return VerifyCode(this);
}

platform::Routine TQ_Popup_Login::DoLogout() {
  return SignOut(this);
}

void TQ_Popup_Login::StartRequest(platform::Routine routine) {
  if (PlovanSDK::PlovanSDKManager* host = PlovanSDK::PlovanSDKManager::Instance()) {
    host->StartCoroutine(std::move(routine));
    return;
  }
  StartCoroutine(std::move(routine));
}

platform::Routine TQ_Popup_Login::SendCode(platform::Handle<TQ_Popup_Login> popup) {
  TQ_Popup_Login* view = popup.Get();
  if (view == nullptr) co_return;
  // The trimmed text is what gets checked, sent, kept in sent_email_ and remembered, so blanks
  // around the typed address reach none of them.
  const std::string address = TrimmedText(view->inputEmail.Get());
  if (!IsValidEmail(address)) {
    view->SetStatus(kInvalidEmailText, true);
    co_return;
  }
  // Read now in case the popup is gone when the answer comes. It is read again after the wait if
  // the popup is still there, because SetBusy does not lock the toggle.
  bool remember = view->RemembersAddress();
  const std::string rememberKey = view->rememberPrefKey;
  view->SetBusy(true, kSendingText);

  bool sent = false;
  std::string error;
  // The callback writes to locals by reference, which works because a coroutine's locals stay in
  // its frame across the wait. With sent starting as false, a callback that never ran counts as a
  // failed send.
  co_await PlovanSDK::Core::Player().SendEmailOTP(
      address, [&sent, &error](bool ok, const std::string& text) {
        sent = ok;
        error = text;
      });

  view = popup.Get();
  if (view != nullptr) view->SetBusy(false, "");
  if (!sent) {
    if (view != nullptr) view->SetStatus(error.empty() ? kSendFailedText : error, true);
    co_return;
  }
  if (view != nullptr) {
    // Must be set before ShowOTPStep, which puts the address into its status text.
    view->sent_email_ = address;
    view->ShowOTPStep();
    remember = view->RemembersAddress();
  }
  // Reached after a successful send only, so a refused one leaves the address remembered earlier
  // as it was.
  if (remember) {
    PlayerPrefs::SetString(rememberKey, address);
  } else {
    PlayerPrefs::DeleteKey(rememberKey);
  }
  PlayerPrefs::Save();
}

platform::Routine TQ_Popup_Login::VerifyCode(platform::Handle<TQ_Popup_Login> popup) {
  TQ_Popup_Login* view = popup.Get();
  if (view == nullptr) co_return;
  // The length is all that is checked: the server tells a wrong code.
  const std::string code = TrimmedText(view->inputOTP.Get());
  // Counted after trimming: " 123 " has 3 characters and is turned down, while "1234" meets the
  // minimum of 4 and goes to the server.
  if (platform::utf8::Length(code) < static_cast<std::size_t>(kMinimumCodeLength)) {
    view->SetStatus(kShortCodeText, true);
    co_return;
  }
  // The address the code went to, whatever the (locked) field shows.
  const std::string email = view->sent_email_;
  // The shared pointer is copied so that the sync and merge still have their definition if the
  // popup is destroyed during the wait.
  const std::shared_ptr<PlovanSDK::PlayerDataDefinition> definition = view->playerDataDefinition;
  view->SetBusy(true, kVerifyingText);

  PlovanSDK::PlayerModule& player = PlovanSDK::Core::Player();
  // Taken before the request, since the verification may change the id. If it was "A" and is "B"
  // afterwards, the device moved and the Account side is used; if it is still "A", Reconcile is
  // used.
  const std::string playerBefore = player.PlayerId();
  bool verified = false;
  int coins = 0;
  int gems = 0;
  std::string error;
  co_await player.VerifyEmailOTP(
      email, code, [&](bool ok, int rewardCoins, int rewardGems, const std::string& text) {
        verified = ok;
        coins = rewardCoins;
        gems = rewardGems;
        error = text;
      });
  // Runs before the popup is looked up, so a closed or destroyed popup does not skip it, and
  // before the event, so listeners find the merged values.
  if (verified && definition != nullptr) {
    // A sign-in that moved this device onto another account writes that account's values
    // into the keys before this device's progress is merged into them.
    const bool moved = player.PlayerId() != playerBefore;
    definition->SyncFromServer(moved ? PlovanSDK::ProfileSide::Account
                                     : PlovanSDK::ProfileSide::Reconcile);
    definition->MergeWithLocal();
  }

  view = popup.Get();
  if (view != nullptr) {
    view->SetBusy(false, "");
    if (verified) {
      view->ShowSignedInState(coins, gems);
    } else {
      view->SetStatus(error.empty() ? kVerifyFailedText : error, true);
      // The step and sent_email_ stay as they are, so the next code typed is checked against the
      // same address without a new send.
      Empty(view->inputOTP.Get());
      Focus(view->inputOTP.Get());
    }
  }
  // Raised last, with no use of the view after it, so a listener may destroy the popup.
  if (verified) OnLoginSuccess().Invoke(coins, gems);
}

platform::Routine TQ_Popup_Login::SignOut(platform::Handle<TQ_Popup_Login> popup) {
  TQ_Popup_Login* view = popup.Get();
  if (view == nullptr) co_return;
  const std::shared_ptr<PlovanSDK::PlayerDataDefinition> definition = view->playerDataDefinition;
  const std::string rememberKey = view->rememberPrefKey;
  view->SetBusy(true, kSigningOutText);

  // The sign-out clears the player data: what the server has not confirmed would be lost, so
  // it goes out first, and a refused or interrupted backup leaves everything as it was.
  PlovanSDK::PlayerDataModule& data = PlovanSDK::PlayerDataModule::Instance();
  bool saved = false;
  co_await data.SaveNow([&saved](bool ok) { saved = ok; });
  // A save reported as successful is not enough: data still marked dirty after it also stops the
  // sign-out.
  if (!saved || data.IsDirty()) {
    if ((view = popup.Get()) != nullptr) {
      view->SetBusy(false, "");
      view->SetStatus(kBackupFailedText, true);
    }
    co_return;
  }

  if (definition != nullptr) definition->ResetToDefaults();
  co_await PlovanSDK::Core::Player().LogoutAsync();
  PlayerPrefs::DeleteKey(rememberKey);
  PlayerPrefs::Save();

  view = popup.Get();
  // The busy state ends before the event, so listeners find the popup idle.
  if (view != nullptr) view->SetBusy(false, "");
  OnLogout().Invoke();
  // Looked up once more because a listener of the event may have destroyed the popup.
  if ((view = popup.Get()) != nullptr) {
    view->ResetToEmailStep();
    view->RestoreCloseButton();
    // Comes after the reset, which would otherwise blank this message.
    view->SetStatus(kSignedOutText, false);
  }
}

// The caller must have set sent_email_, which the text shows, and ended the busy state, since the
// logout button is shown here but not unlocked.
void TQ_Popup_Login::ShowSignedInState(int coins, int gems) {
  step_ = Step::Email;
  SetShown(inputEmail.Get(), false);
  SetShown(inputOTP.Get(), false);
  SetShown(toggleRemember.Get(), false);
  SetShown(btnLogin.Get(), false);
  SetShown(btnLogout.Get(), true);
  SetStatus(SignedInText(sent_email_, coins, gems), false);
  SetCloseButton(kDoneLabel, &TQ_Popup_Login::OnDoneTapped);
}

std::string TQ_Popup_Login::SignedInText(const std::string& email, int coins, int gems) {
  const bool rewarded = coins > 0 || gems > 0;
  const char* progress =
      rewarded ? "<size=85%><color=#6a8aa0>Progress backed up. Opens on any device.</color></size>"
               : "<size=85%><color=#6a8aa0>Your progress is backed up.</color></size>";
  std::string reward;
  // With 50 coins and 5 gems the last line reads "+50 coins  +5 gems reward!", with 50 and 0 the
  // gems part is dropped, and with 0 and 0 there is no such line.
  if (rewarded) {
    const std::string gemText = gems > 0 ? fmt::format("  +{} gems", gems) : std::string();
    reward = fmt::format("\n<size=90%><color=#ffd166>+{} coins{} reward!</color></size>", coins,
                         gemText);
  }
  return "\u2713 Signed in\n<size=90%>" + email + "</size>\n" + progress + reward;
}

void TQ_Popup_Login::ShowOTPStep() {
  step_ = Step::OTP;
  // The address is locked so that the field keeps showing where the code went. Reopening an idle
  // popup returns an unverified player to the e-mail step and unlocks it.
  SetInteractable(inputEmail.Get(), false);
  platform::InputField* code = inputOTP.Get();
  SetShown(code, true);
  SetInteractable(code, true);
  Empty(code);
  SetStatus(kCodeSentText + sent_email_, false);
  SetLabel(btnLogin.Get(), kVerifyLabel);
  Focus(code);
}

// Also clears busy_, so it must not be called while a request runs: a second one could then start
// beside it. OnEnable returns early when busy, and SignOut calls this once its own work is done.
void TQ_Popup_Login::ResetToEmailStep() {
  sent_email_.clear();
  step_ = Step::Email;
  busy_ = false;
  busy_message_.clear();
  SetShown(inputEmail.Get(), true);
  SetInteractable(inputEmail.Get(), true);
  SetShown(inputOTP.Get(), false);
  Empty(inputOTP.Get());
  SetShown(toggleRemember.Get(), true);
  SetShown(btnLogin.Get(), true);
  SetShown(btnLogout.Get(), false);
  SetStatus("", false);
  SetLabel(btnLogin.Get(), kLoginLabel);
  SetInteractable(btnLogin.Get(), true);
}

void TQ_Popup_Login::RestoreCloseButton() {
  SetCloseButton(kCloseLabel, &TQ_Popup_Login::Hide);
}

void TQ_Popup_Login::SetCloseButton(const char* label, void (TQ_Popup_Login::*handler)()) {
  platform::Button* close = btnClose.Get();
  if (close == nullptr) return;
  SetLabel(close, label);
  // BindClick adds a handler, so without the clearing the button would run its former action along
  // with the new one.
  close->onClick.Clear();
  platform::BindClick(close, this, handler);
}

void TQ_Popup_Login::SetBusy(bool busy, const std::string& message) {
  busy_ = busy;
  // An empty message while busy keeps the stored one, which OnEnable needs to restore the status
  // on reopening.
  if (!busy) {
    busy_message_.clear();
  } else if (!message.empty()) {
    busy_message_ = message;
  }
  SetInteractable(btnLogin.Get(), !busy);
  SetInteractable(btnLogout.Get(), !busy);
  // Only the current step's field is unlocked, so step_ decides the result. After a send this runs
  // with the step still at Email, and ShowOTPStep then locks the address again.
  SetInteractable(inputEmail.Get(), !busy && step_ == Step::Email);
  SetInteractable(inputOTP.Get(), !busy && step_ == Step::OTP);
  // An empty message leaves the shown status alone; clearing it takes a call to SetStatus.
  if (!message.empty()) SetStatus(message, false);
}

void TQ_Popup_Login::SetStatus(const std::string& message, bool error) {
  // The band is switched before the label is checked, so it follows the message even when there is
  // no label.
  if (platform::GameObject* band = statusBand.Get()) band->SetActive(!message.empty());
  platform::Text* status = txtStatus.Get();
  if (status == nullptr) return;
  status->SetText(message);
  status->SetColor(error ? kErrorColor : kNormalColor);
}

void TQ_Popup_Login::SetButtonInteractable(bool on) {
  SetInteractable(btnLogin.Get(), on);
}

bool TQ_Popup_Login::IsValidEmail(std::string_view email) {
  return IsEmailAddress(email);
}

bool TQ_Popup_Login::RemembersAddress() const {
  const platform::Toggle* remember = toggleRemember.Get();
  return remember != nullptr && remember->isOn();
}

void TQ_Popup_Login::Focus(platform::InputField* field) {
  if (field != nullptr) field->ActivateInputField();
}

}  // namespace hub
