// The account actions of the player module. Not built yet: each action answers as the server
// would have been unreachable (after the sign-in check where the action has one) and sends
// nothing.

#include "sdk/core/date_text.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {
constexpr const char* kNotLoggedIn = "Not logged in";
}  // namespace

platform::DateTime PurchaseRecord::CreditedDate() const {
  return ParseDateTimeOrEarliest(credited_at);
}

platform::Routine PlayerModule::SendEmailOTP(
    std::string /*email*/, std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, IsSignedIn() ? "Unknown error" : kNotLoggedIn);
  co_return;
}

platform::Routine PlayerModule::VerifyEmailOTP(
    std::string /*email*/, std::string /*otp*/,
    std::function<void(bool, int, int, const std::string&)> onResult) {
  if (onResult) onResult(false, 0, 0, IsSignedIn() ? "Verification failed" : kNotLoggedIn);
  co_return;
}

platform::Routine PlayerModule::Recover(std::string /*recoveryCode*/,
                                        std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, kNetworkErrorText);
  co_return;
}

platform::Routine PlayerModule::LinkGoogleAccount(
    std::string /*serverAuthCode*/, std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, IsSignedIn() ? "Google auth failed" : kNotLoggedIn);
  co_return;
}

platform::Routine PlayerModule::Spend(std::int64_t /*coins*/, int /*gems*/, std::string /*reason*/,
                                      std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, kNetworkErrorText);
  co_return;
}

platform::Routine PlayerModule::SessionEnd() {
  co_return;
}

platform::Routine PlayerModule::GetPurchases(
    std::function<void(const std::optional<std::vector<PurchaseRecord>>&,
                       const std::optional<PurchaseSummary>&, const std::string&)>
        onResult,
    int /*limit*/) {
  if (onResult)
    onResult(std::nullopt, std::nullopt, IsSignedIn() ? kNetworkErrorText : kNotLoggedIn);
  co_return;
}

platform::Routine PlayerModule::SetUsername(
    std::string /*newUsername*/, std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, "Network error.");
  co_return;
}

platform::Routine PlayerModule::SetAvatar(int /*avatarId*/,
                                          std::function<void(bool, int)> onResult) {
  if (onResult) onResult(false, -1);
  co_return;
}

}  // namespace PlovanSDK
