#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace platform

namespace PlovanSDK {
class PlayerDataDefinition;
}

namespace hub {

// The sign-in popup the hub's account buttons open: the player signs in with an e-mail address
// and a one-time code the backend mails to it, and signs out again. A verified sign-in brings the
// account's synced values into the game's preference keys and merges this device's progress
// into them; a sign-out first backs the progress up, then resets those keys to their defaults.
//
// The requests run on the SDK host (on the popup itself when there is none), so closing the
// popup never cuts a send, a verification with its sync and merge, or a sign-out short. The
// popup keeps its busy state while its request runs, also across a close and a reopen; a request
// whose popup went with its scene finishes its SDK steps and leaves the view alone.
class TQ_Popup_Login : public platform::Component {
 public:
  enum class Step { Email = 0, OTP = 1 };

  static constexpr const char* kLoginLabel = "Login";
  static constexpr const char* kVerifyLabel = "Verify";
  static constexpr const char* kCloseLabel = "\u2715";
  static constexpr const char* kDoneLabel = "Done";
  static constexpr const char* kSendingText = "Sending code\u2026";
  static constexpr const char* kVerifyingText = "Verifying\u2026";
  static constexpr const char* kSigningOutText = "Signing out\u2026";
  static constexpr const char* kInvalidEmailText = "Enter a valid email address.";
  static constexpr const char* kShortCodeText = "Enter the 6-digit code from your email.";
  static constexpr const char* kSendFailedText = "Failed to send code. Try again.";
  static constexpr const char* kVerifyFailedText = "Incorrect code. Try again.";
  static constexpr const char* kCodeSentText = "Code sent to ";
  static constexpr const char* kSignedOutText = "Signed out.";
  static constexpr const char* kBackupFailedText = "Could not back up your progress. Try again.";
  static constexpr int kMinimumCodeLength = 4;

  static constexpr platform::Color kErrorColor{1, 0.35f, 0.35f, 1};
  static constexpr platform::Color kNormalColor{0.6f, 0.9f, 0.6f, 1};
  // The status band behind the label: dark, since the status colours and the signed-in text's
  // tints are light.
  static constexpr platform::Color kStatusBandColor = platform::Color::FromBytes(0x14, 0x1C, 0x30);

  // Designer references; the logout button, the status label and the labels on the login and
  // close buttons are optional.
  platform::Handle<platform::InputField> inputEmail;
  platform::Handle<platform::InputField> inputOTP;
  platform::Handle<platform::Button> btnLogin;
  platform::Handle<platform::Button> btnClose;
  platform::Handle<platform::Button> btnLogout;
  platform::Handle<platform::Toggle> toggleRemember;
  platform::Handle<platform::Text> txtStatus;
  // The backdrop the status reads on (optional): shown while there is a status to read.
  platform::Handle<platform::GameObject> statusBand;
  // The synced keys (optional): without it a sign-in syncs and a sign-out resets no key.
  std::shared_ptr<PlovanSDK::PlayerDataDefinition> playerDataDefinition;
  // Where the remembered address is kept.
  std::string rememberPrefKey = "pv_remember_email";

  // Raised after a verified sign-in with the coins and gems the server granted for it, and
  // after a sign-out.
  static platform::Event<int, int>& OnLoginSuccess();
  static platform::Event<>& OnLogout();

  // Wires the buttons and the submit key of both fields.
  void Awake() override;
  // The set-up each time the popup opens: the signed-in view for a verified player, the busy
  // view while a request of this popup runs, else the e-mail step with the remembered address.
  void OnEnable() override;

  void Show();
  void Hide();
  // The login/verify button and the submit key of either field; ignored while busy.
  void OnLoginTapped();
  // The logout button: a sign-out when the player's e-mail is verified and nothing runs.
  void OnLogoutTapped();
  void OnDoneTapped();

  platform::Routine DoSendOTP();
  platform::Routine DoVerifyOTP();
  platform::Routine DoLogout();

  void ShowSignedInState(int coins, int gems);
  void ShowOTPStep();
  void ResetToEmailStep();
  void RestoreCloseButton();
  // While busy the login and logout buttons and both fields are locked; a message other than
  // the empty text becomes the status.
  void SetBusy(bool busy, const std::string& message);
  void SetStatus(const std::string& message, bool error);
  void SetButtonInteractable(bool on);
  static bool IsValidEmail(std::string_view email);
  // The signed-in status text for the signed-in address and the reward granted.
  static std::string SignedInText(const std::string& email, int coins, int gems);

  Step step() const { return step_; }
  bool busy() const { return busy_; }
  const std::string& sentEmail() const { return sent_email_; }

 private:
  // Starts a request routine where it outlives the popup: on the SDK host when there is one.
  void StartRequest(platform::Routine routine);
  // The request routines; they reach the popup only through the handle.
  static platform::Routine SendCode(platform::Handle<TQ_Popup_Login> popup);
  static platform::Routine VerifyCode(platform::Handle<TQ_Popup_Login> popup);
  static platform::Routine SignOut(platform::Handle<TQ_Popup_Login> popup);
  // Whether the player asked to remember the address (the toggle when it is there).
  bool RemembersAddress() const;
  void SetCloseButton(const char* label, void (TQ_Popup_Login::*handler)());
  // The field focused and open for typing.
  static void Focus(platform::InputField* field);

  Step step_ = Step::Email;
  std::string sent_email_;
  bool busy_ = false;
  // The status of the running request, shown again when the popup reopens meanwhile.
  std::string busy_message_;
};

// The popup, hidden, over the parent (a full-screen frame).
TQ_Popup_Login* BuildLoginPopup(platform::GameObject* parent);

}  // namespace hub
