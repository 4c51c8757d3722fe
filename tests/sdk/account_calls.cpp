/*
 * Turns a backend action name into one call on the player module singleton and hands back that
 * call's routine. Callbacks of several shapes end in one shared lambda, which fills the caller's
 * Outcome.
 */
#include "tests/sdk/account_calls.h"

#include <gtest/gtest.h>

#include "sdk/player/player_module.h"

namespace sdktest {

platform::Routine RunAction(const std::string& action, Outcome& out) {
  PlovanSDK::PlayerModule& player = PlovanSDK::PlayerModule::Instance();
  // Holds a reference to out, and the wrappers below copy that reference, so the Outcome must
  // outlive the routine returned here.
  auto text = [&out](bool ok, const std::string& text) {
    ++out.calls;
    out.ok = ok;
    out.text = text;
  };
  if (action == "send_otp") return player.SendEmailOTP("ann@example.com", text);
  if (action == "verify_otp") {
    return player.VerifyEmailOTP("ann@example.com", "123456",
                                 [text](bool ok, int coins, int gems, const std::string& error) {
                                   EXPECT_EQ(coins, 0);
                                   EXPECT_EQ(gems, 0);
                                   text(ok, error);
                                 });
  }
  if (action == "recover") return player.Recover("ABCD2345", text);
  if (action == "google_auth") return player.LinkGoogleAccount("any-server-auth-code", text);
  if (action == "spend") return player.Spend(10, 1, "shop", text);
  if (action == "set_username") return player.SetUsername("Rani_7", text);
  if (action == "set_avatar") {
    return player.SetAvatar(4, [text](bool ok, int id) { text(ok, std::to_string(id)); });
  }
  // The last branch takes any other name: a misspelt action fails this expectation, yet still asks
  // for the purchases.
  EXPECT_EQ(action, "player_purchases");
  return player.GetPurchases(
      [text](const Purchases& purchases, const Summary& summary, const std::string& error) {
        EXPECT_EQ(purchases.has_value(), summary.has_value());
        text(purchases.has_value(), error);
      },
      20);
}

}  // namespace sdktest
