// The "Me" page's account line and sign-in button follow a sign-in and a sign-out through the
// login popup while the page stays open.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "services/login/tq_popup_login.h"
#include "tests/app/hub/backend_hub_fixture.h"

namespace hub::hubtest {
namespace {

constexpr const char* kAnn = "ann@example.com";

class MeMenuAccountTest : public BackendHubTest {
 protected:
  // True once the popup has no request running; false if there is no popup or it stays busy until
  // StepUntil gives up. The popup is looked up once, so it must exist before the call.
  bool PopupIdle() {
    auto* popup = platform::FindObjectOfType<TQ_Popup_Login>();
    return StepUntil([popup] { return popup != nullptr && !popup->busy(); });
  }
};

TEST_F(MeMenuAccountTest, SigningInAndOutShowsOnTheOpenPageAtOnce) {
  StartApp();
  Tap("MeTab");
  ASSERT_TRUE(Shown("SignInButton"));
  EXPECT_EQ(TextOf("EmailButton"), "Unverified");

  Tap("SignInButton");
  ASSERT_TRUE(Shown("LoginPopup"));
  // Typed without tapping a field first, so the text goes to whichever field has the focus.
  harness.Type(kAnn);
  Tap("LoginButton");
  ASSERT_TRUE(PopupIdle());
  // The one-time code is read from the backend, in place of the message a player would receive.
  const std::optional<std::string> code = backend.LastOtpFor(kAnn);
  ASSERT_TRUE(code.has_value()) << harness.logs().Dump();
  harness.Type(*code);
  // The same button serves both steps: the first tap sent the address, this one sends the code.
  Tap("LoginButton");
  ASSERT_TRUE(PopupIdle());
  ASSERT_TRUE(Shown("LogoutButton")) << "signed in";
  EXPECT_FALSE(Shown("SignInButton"));
  EXPECT_EQ(TextOf("EmailButton"), kAnn);

  Tap("LogoutButton");
  ASSERT_TRUE(PopupIdle());
  EXPECT_TRUE(Shown("SignInButton"));
  EXPECT_EQ(TextOf("EmailButton"), "Unverified");
}

}  // namespace
}  // namespace hub::hubtest
