// The account actions of the player module. Not built yet: each action answers as the server
// would have been unreachable (after the sign-in check where the action has one) and sends
// nothing.

#include <cstdio>

#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {
constexpr const char* kNotLoggedIn = "Not logged in";
}  // namespace

platform::DateTime PurchaseRecord::CreditedDate() const {
  platform::DateTime date;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = ' ';
  const int read = std::sscanf(credited_at.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month,
                               &day, &separator, &hour, &minute, &second);
  const bool dateOnly = read == 3;
  const bool full = read == 7 && (separator == ' ' || separator == 'T');
  if ((!dateOnly && !full) || year < 1 || month < 1 || month > 12 || day < 1 ||
      day > platform::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59 ||
      hour < 0 || minute < 0 || second < 0) {
    date.year = 1;
    date.month = 1;
    date.day = 1;
    return date;
  }
  date = platform::WallClock::FromUnixMilliseconds(
      (platform::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) *
      1000);
  return date;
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

platform::Routine PlayerModule::Spend(std::int64_t /*coins*/, int /*gems*/,
                                      std::string /*reason*/,
                                      std::function<void(bool, const std::string&)> onResult) {
  if (onResult) onResult(false, kNetworkErrorText);
  co_return;
}

platform::Routine PlayerModule::SessionEnd() { co_return; }

platform::Routine PlayerModule::GetPurchases(
    std::function<void(const std::optional<std::vector<PurchaseRecord>>&,
                       const std::optional<PurchaseSummary>&, const std::string&)>
        onResult,
    int /*limit*/) {
  if (onResult) onResult(std::nullopt, std::nullopt, IsSignedIn() ? kNetworkErrorText : kNotLoggedIn);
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
