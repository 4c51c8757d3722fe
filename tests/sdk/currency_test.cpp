// The branded currency against the loopback backend: inactive on the desktop, and the web
// build's paths with a host page stood in.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/device/device.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/vorlane/vorlane_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::PlayerModule;
using PlovanSDK::VorlaneModule;
using Exchanged = std::tuple<bool, int, int, std::string>;

// Drives the currency module through a fixture that starts a game either plainly or inside a host
// page whose address carries the page player's id, token and email. Balance and Exchange run one
// request and return what its callback got, so a test compares a whole answer at once. The
// backend's records, its stored player and the captured log then show what was sent, changed and
// written. Order matters in a page: an exchange is checked against the balance last read, so the
// balance is read before an exchange is expected to go out.
constexpr const char* kEmail = "page.player@example.com";

class CurrencyTest : public SocialTest {
 protected:
  VorlaneModule& vorlane() { return VorlaneModule::Instance(); }

  // A game started inside a host page that hands over the page player's identity.
  GameRun& StartInPage(const kvtest::Account& pagePlayer) {
    GameRun& run = NewRun();
    // The page is set before AddHost, so it is already there when start-up runs. The email goes in
    // with its @ as %40, and the balance request is expected to carry it decoded, equal to kEmail.
    run.engine().FindService<platform::Device>()->SetHostPage(platform::HostPage::FromAddress(
        "https://arcade.example/play#pv_pid=" + pagePlayer.playerId +
        "&pv_tok=" + pagePlayer.sessionToken + "&pv_email=page.player%40example.com"));
    run.AddHost();
    EXPECT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); })) << logs_.Dump();
    return run;
  }
  std::pair<int, std::string> Balance() {
    // Starting from -1 and "no callback" keeps a callback that never ran apart from the zeros a
    // refusal hands over.
    std::pair<int, std::string> got{-1, "no callback"};
    EXPECT_TRUE(Run(vorlane().GetBalance([&](int balance, const std::string& e) {
      got = {balance, e};
    })));
    return got;
  }
  Exchanged Exchange(int amount) {
    Exchanged got{false, -1, -1, "no callback"};
    EXPECT_TRUE(
        Run(vorlane().Exchange(amount, [&](bool ok, int coins, int gems, const std::string& e) {
          got = {ok, coins, gems, e};
        })));
    return got;
  }
};

TEST_F(CurrencyTest, OnTheDesktopEveryRequestAnswersNotWebglAndSendsNothing) {
  Start();
  EXPECT_FALSE(VorlaneModule::IsWebGL());
  EXPECT_FALSE(vorlane().IsInitialized());
  EXPECT_EQ(VorlaneModule::GetHashParam("pv_pid"), "");
  EXPECT_EQ(Balance(), std::make_pair(0, std::string("not_webgl")));
  EXPECT_EQ(Exchange(5), Exchanged(false, 0, 0, "not_webgl"));
  // Counts cannot be negative, so a sum of 0 means neither action reached the backend.
  EXPECT_EQ(backend_.RequestCount("vorlane_balance") + backend_.RequestCount("vorlane_exchange"),
            0);
  EXPECT_EQ(logs_.Count("[Vorlane]"), 0);
}

TEST_F(CurrencyTest, InAPageTheExchangeNeedsABalanceAndRaisesGemsBeforeCoins) {
  const kvtest::Account page = Other("page-device-0001");
  // The backend keeps this balance under the email, not under the player id.
  backend_.SetVorlaneBalance(kEmail, 30);
  StartInPage(page);
  EXPECT_TRUE(vorlane().IsInitialized());
  EXPECT_EQ(logs_.CountExact("[Vorlane] WebGL player resolved: " + page.playerId), 1)
      << logs_.Dump();
  std::vector<std::string> events;
  // Both handlers append to the same list, which is what lets the test check the order between two
  // separate events.
  vorlane().OnGemsUpdated.Subscribe(
      [&](int gems) { events.push_back("gems " + std::to_string(gems)); });
  vorlane().OnCoinsUpdated.Subscribe(
      [&](std::int64_t coins) { events.push_back("coins " + std::to_string(coins)); });

  EXPECT_EQ(Exchange(0), Exchanged(false, 0, 0, "invalid_amount"));
  // The backend holds 30 gems, but the module still counts 0 because nothing has read them yet, so
  // even 1 is too many. The refusal is local: no exchange request is counted.
  EXPECT_EQ(Exchange(1), Exchanged(false, 0, 0, "insufficient_gems")) << "no balance read yet";
  EXPECT_EQ(backend_.RequestCount("vorlane_exchange"), 0);

  EXPECT_EQ(Balance(), std::make_pair(30, std::string()));
  EXPECT_EQ(vorlane().GemsBalance, 30);
  EXPECT_TRUE(events.empty()) << "a balance read raises nothing";
  const kvtest::RecordedRequest balance = backend_.RequestsFor("vorlane_balance")[0];
  EXPECT_EQ(balance.Query("email"), kEmail);
  EXPECT_EQ(balance.Query("player_id"), page.playerId);
  EXPECT_FALSE(balance.Query("device_id"));

  // One gem above the known 30 is refused with the balance handed back unchanged. It sends nothing
  // either: the first recorded exchange below is the one for 12.
  EXPECT_EQ(Exchange(31), Exchanged(false, 0, 30, "insufficient_gems"));
  // 12 gems come to 120 coins and leave 30 - 12 = 18. The gems event must come first, then the
  // coins event.
  EXPECT_EQ(Exchange(12), Exchanged(true, 120, 18, ""));
  EXPECT_EQ(events, (std::vector<std::string>{"gems 18", "coins 120"}));
  EXPECT_EQ(vorlane().GemsBalance, 18);
  const nlohmann::ordered_json body =
      nlohmann::ordered_json::parse(backend_.RequestsFor("vorlane_exchange")[0].body);
  // Comparing the dumped texts of ordered objects pins the order of the fields as well as their
  // values.
  EXPECT_EQ(body.dump(), nlohmann::ordered_json({{"session_token", page.sessionToken},
                                                 {"player_id", page.playerId},
                                                 {"email", kEmail},
                                                 {"gems_amount", 12}})
                             .dump());
  EXPECT_EQ(backend_.Player(page.playerId)->coins, 120);

  backend_.SetFault("vorlane_exchange", kvtest::Fault::Refuse("insufficient_gems"));
  // 5 is within the 18 gems known here, so the local check passes and this refusal is the
  // server's. The balance stays at 18.
  EXPECT_EQ(Exchange(5), Exchanged(false, 0, 18, "insufficient_gems"));
  backend_.SetFault("vorlane_balance", kvtest::Fault::Garbage());
  const auto unreadable = Balance();
  EXPECT_EQ(unreadable.first, 0);
  // Only part of the error is compared, so the parser's own wording may vary.
  EXPECT_NE(unreadable.second.find("parse error"), std::string::npos) << unreadable.second;
  ExpectNoCredentialsInLog();
}

TEST_F(CurrencyTest, ThePagesIdentityIsNeverStoredAsThePlayers) {
  const kvtest::Account page = Other("page-device-0001");
  // A start without a session of its own: the page's identity must still not be adopted.
  PlovanSDK::SetBackendOrigin("");
  StartInPage(page);
  EXPECT_TRUE(vorlane().IsInitialized());
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(PlayerModule::PLAYERID_PREF));
  EXPECT_EQ(StoredToken(), "");
  EXPECT_EQ(PlayerModule::Instance().PlayerId(), "");

  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
  Start();  // a later start, in no page, with its own session
  const std::string own = PlayerModule::Instance().PlayerId();
  // This time a session of the player's own is already stored, and the page's id and token must
  // not replace it.
  StartInPage(page);
  EXPECT_EQ(platform::PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF), own);
  EXPECT_EQ(PlayerModule::Instance().PlayerId(), own);
  EXPECT_NE(StoredToken(), page.sessionToken);
}

TEST_F(CurrencyTest, APageWithoutAPlayerResolvesNoOne) {
  GameRun& run = NewRun();
  // The address has an email but neither a player id nor a token, so the module initializes
  // without logging a resolved player.
  run.engine().FindService<platform::Device>()->SetHostPage(
      platform::HostPage::FromAddress("https://arcade.example/play#pv_email=a%40b.c"));
  run.AddHost();
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  EXPECT_TRUE(vorlane().IsInitialized());
  EXPECT_EQ(logs_.Count("[Vorlane]"), 0);
  // The page can hand over a gem count as text without any request. A text that is no number
  // leaves the last count, 40, in place.
  vorlane().OnArcadeGemsUpdate("40");
  EXPECT_EQ(vorlane().GemsBalance, 40);
  vorlane().OnArcadeGemsUpdate("x");
  EXPECT_EQ(vorlane().GemsBalance, 40);
}

}  // namespace
}  // namespace sdktest
