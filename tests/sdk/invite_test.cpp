// The invite client against the loopback backend: the player's own code and its link, applying a
// friend's code, deep-link codes kept for the next start-up, milestones, the status, sharing,
// and each backend fault on each action.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/invite/invite_module.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::InviteModule;
using PlovanSDK::PlayerModule;

// Unlike the inbox fixture, this one does not start the game in SetUp: some tests must store a
// link or change the backend's origin before the first start, so each test calls Start() or
// NewRun() itself.
class InviteTest : public SocialTest {
 protected:
  void TearDown() override {
    if (run_ != nullptr) {
      // The tests subscribe lambdas that capture their own locals by reference. These are gone
      // once the test body returns, so the handlers are dropped before the base teardown, where a
      // raised event would otherwise call into dead variables.
      InviteModule::Instance().OnInviteCodeReady.Clear();
      InviteModule::Instance().OnMilestoneRewarded.Clear();
      PlayerModule::Instance().OnCurrencyChanged.Clear();
    }
    SocialTest::TearDown();
  }

  InviteModule& Invites() { return InviteModule::Instance(); }
  // The result is dereferenced unchecked, so a run must exist and its engine must offer the device
  // service.
  platform::Device& Device() { return *run_->engine().FindService<platform::Device>(); }

  // Another player's own code, made at the backend.
  std::string FriendCode(const std::string& deviceId = "friend-device-0001") {
    // The code is fetched through client_ rather than InviteModule, so the signed-in player's own
    // code, link and events stay as they are. It needs no run, and one test calls it before there
    // is one.
    const kvtest::Account other = Other(deviceId);
    const kvtest::HttpReply reply =
        client_.Post(kvtest::kInviteApi, "get_code", {{"session_token", other.sessionToken}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
    return reply.json.value("code", std::string());
  }

  // Returns a snapshot by value; after a change at the backend it has to be called again.
  std::optional<kvtest::StoredPlayer> MeStored() { return backend_.Player(Me().playerId); }
};

std::string UpperAscii(std::string text) {
  // The cast to unsigned char comes first because toupper is undefined for negative values, which
  // a plain char can hold.
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Requests to the invite endpoint.
int InviteRequests(const kvtest::GameBackend& backend) {
  int count = 0;
  // Counts by path, whatever the action, so one number covers all invite calls of a test.
  for (const kvtest::RecordedRequest& request : backend.Requests())
    count += request.path == kvtest::kInviteApi ? 1 : 0;
  return count;
}

// What a result callback received.
template <class Result>
struct Calls {
  // Grows by one entry per answer, so its size shows whether a callback ran not at all, once or
  // repeatedly.
  std::vector<Result> results;
  std::function<void(const Result&)> Callback() {
    // The returned function keeps a pointer to this object, so the object must stay in place until
    // the last answer has come. The tests call Settle() before it goes out of scope.
    return [this](const Result& result) { results.push_back(result); };
  }
};

TEST_F(InviteTest, AFirstStartFetchesTheCodeAndKeepsItWithItsLinkForTheNextStart) {
  Start();
  const std::optional<kvtest::StoredPlayer> stored = MeStored();
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->inviteCode.size(), 6u);
  EXPECT_EQ(Invites().InviteCode, stored->inviteCode);
  EXPECT_EQ(Invites().InviteUrl, backend_.BaseUrl() + "/invite/?c=" + stored->inviteCode);
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::CODE_PREF), stored->inviteCode);
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::URL_PREF), Invites().InviteUrl);
  EXPECT_FALSE(run_->prefs().HasUnsavedChanges()) << "the code is flushed at once";
  EXPECT_EQ(logs_.CountExact("[PlovanSDK] \u2713 Invite ready \u2014 Code: " + stored->inviteCode),
            1)
      << logs_.Dump();

  // The request's form: the session token alone, as a JSON string.
  ASSERT_EQ(backend_.RequestCount(kvtest::kInviteApi, "get_code"), 1);
  const kvtest::RecordedRequest request = backend_.RequestsFor("get_code")[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/invite/api.php?action=get_code");
  // Compared as a whole string, so an extra field or a space would fail the test as well.
  EXPECT_EQ(request.body, "{\"session_token\":\"" + Me().sessionToken + "\"}");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.Header("Cache-Control"), "no-cache");

  // The next start takes both from storage and asks nothing; the conversions are not stored.
  StartGame();
  // Still 1 after the second start, so the code and link checked below did not come from another
  // request.
  EXPECT_EQ(backend_.RequestCount("get_code"), 1);
  EXPECT_EQ(Invites().InviteCode, stored->inviteCode);
  EXPECT_EQ(Invites().InviteUrl, backend_.BaseUrl() + "/invite/?c=" + stored->inviteCode);
  EXPECT_EQ(Invites().Conversions, 0);
  ExpectNoCredentialsInLog();
}

TEST_F(InviteTest, EveryGetCodeAsksAgainAndCountsTheFriendsWhoJoined) {
  Start();
  const std::string code = Invites().InviteCode;
  std::vector<std::string> raised;
  // Subscribed after Start(), so only the two calls below are recorded: three requests in all, but
  // two events.
  Invites().OnInviteCodeReady.Subscribe([&](const std::string& ready) { raised.push_back(ready); });
  Calls<InviteModule::CodeResult> calls;

  Invites().GetCode(calls.Callback());
  Settle();
  // A friend joins with the code.
  const kvtest::Account other = Other();
  // The friend applies the code through client_, so the module learns of it only from its next
  // GetCode, where the total goes from 0 to 1.
  ASSERT_TRUE(client_
                  .Post(kvtest::kInviteApi, "apply",
                        {{"session_token", other.sessionToken}, {"invite_code", code}})
                  .Ok());
  Invites().GetCode(calls.Callback());
  Settle();

  ASSERT_EQ(calls.results.size(), 2u);
  EXPECT_EQ(backend_.RequestCount("get_code"), 3);  // the start-up's and these two
  EXPECT_EQ(calls.results[0].total_converted, 0);
  EXPECT_EQ(calls.results[1].total_converted, 1);
  EXPECT_EQ(calls.results[1].code, code);
  EXPECT_EQ(Invites().Conversions, 1);
  EXPECT_EQ(raised, (std::vector<std::string>{code, code}));
}

TEST_F(InviteTest, ApplyingACodeAnswersOncePerInstallation) {
  Start();
  const std::string friendCode = FriendCode();
  const std::string ownCode = Invites().InviteCode;
  std::string lowerFriend = friendCode;
  for (char& c : lowerFriend)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A code made of digits alone would be the same in both cases, and the lower-case row below
  // would then prove nothing.
  ASSERT_NE(lowerFriend, friendCode) << "the backend's codes hold letters";

  struct Case {
    const char* name;
    std::string code;
    // When this is 1, ApplyCode answers from storage without asking the backend.
    int storedFlag;        // "pv_invite_applied" before the call
    bool appliedAtServer;  // the backend knows this player applied a code before
    std::optional<kvtest::Fault> fault;
    bool withCallback;
    // Whether a request must reach the backend; ok and error are checked only when a callback was
    // given.
    bool sends;
    bool ok;
    std::string error;
    int flagAfter;
  };
  // The flag ends at 1 both when the code is accepted and when the server says one was applied
  // before, so later tries stop locally. A wrong code, the player's own code and a failed request
  // leave it at 0, and the player can try again.
  const std::vector<Case> cases = {
      {"accepted, typed in lower case", lowerFriend, 0, false, {}, true, true, true, "", 1},
      {"applied on this installation before",
       friendCode,
       1,
       false,
       {},
       true,
       false,
       false,
       "already_applied",
       1},
      {"applied before, no callback", friendCode, 1, false, {}, false, false, false, "", 1},
      {"the server says applied before",
       friendCode,
       0,
       true,
       {},
       true,
       true,
       false,
       "already_applied",
       1},
      {"an unknown code", "NOPE99", 0, false, {}, true, true, false, "invalid_code", 0},
      {"the player's own code", ownCode, 0, false, {}, true, true, false, "own_code", 0},
      {"server error", friendCode, 0, false, kvtest::Fault::Status(500), true, true, false,
       "Network error", 0},
      {"an unreadable reply", friendCode, 0, false, kvtest::Fault::Garbage(), true, true, false,
       "Network error", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt(InviteModule::CODE_APPLIED_PREF, c.storedFlag);
    // The cases share one player, so both the local flag and the server's record are set anew each
    // time. Otherwise the first accepted code would turn the later rows into "already_applied".
    backend_.UpdatePlayer(Me().playerId, [&](kvtest::StoredPlayer& me) {
      me.appliedInviteCode = c.appliedAtServer ? friendCode : "";
    });
    if (c.fault) backend_.SetFault("apply", *c.fault);
    // Saved before the call, so that unsaved changes found afterwards can only come from ApplyCode
    // itself.
    PlayerPrefs::Save();
    const int before = backend_.RequestCount("apply");
    Calls<InviteModule::ApplyResult> calls;
    // The callback is optional: a null one must be accepted both when a request is sent and when
    // the stored flag stops it.
    Invites().ApplyCode(c.code, c.withCallback ? calls.Callback() : nullptr);
    Settle();
    backend_.ClearFaults();

    EXPECT_EQ(backend_.RequestCount("apply") - before, c.sends ? 1 : 0);
    if (c.sends) {
      const kvtest::RecordedRequest sent = backend_.RequestsFor("apply").back();
      // The module sends the code in upper case however it was typed, so the lower-case row must
      // produce the same body as the friend's code in its own form.
      EXPECT_EQ(sent.body, "{\"session_token\":\"" + Me().sessionToken + "\",\"invite_code\":\"" +
                               UpperAscii(c.code) + "\"}");
    }
    ASSERT_EQ(calls.results.size(), c.withCallback ? 1u : 0u);
    if (c.withCallback) {
      EXPECT_EQ(calls.results[0].ok, c.ok);
      EXPECT_EQ(calls.results[0].error, c.error);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF), c.flagAfter);
    EXPECT_FALSE(run_->prefs().HasUnsavedChanges());
  }
  EXPECT_EQ(MeStored()->appliedInviteCode, "") << "reset by the last case";
}

TEST_F(InviteTest, WithoutASessionOrAHostNothingIsSentAndNothingAnswers) {
  Start();
  const std::string friendCode = FriendCode();
  Calls<InviteModule::ApplyResult> applies;
  Calls<InviteModule::CodeResult> codes;
  Calls<InviteModule::MilestoneResult> milestones;
  Calls<InviteModule::StatusResult> statuses;
  // Each call has valid arguments, so only the missing session or host can hold it back.
  auto callEach = [&] {
    Invites().ApplyCode(friendCode, applies.Callback());
    Invites().GetCode(codes.Callback());
    Invites().ReportMilestone("first_win", milestones.Callback());
    Invites().GetStatus(statuses.Callback());
    Settle();
  };
  // Taken after FriendCode(), whose own request goes to the same endpoint and must not count.
  const int before = InviteRequests(backend_);

  // No session: the local sign-out leaves the host running.
  PlayerModule::Instance().Logout();
  callEach();
  // No host: a run without the splash's host.
  EndRun();
  PlovanSDK::Core::Reset();
  NewRun();
  // Confirms that the new run has no host, so the second round tests that condition and not a host
  // left from the first run.
  ASSERT_EQ(PlovanSDK::PlovanSDKManager::Instance(), nullptr);
  callEach();

  EXPECT_EQ(InviteRequests(backend_), before);
  // These calls stay silent: the callback does not run, not even with an error. Code that waits
  // for an answer must therefore check for a session and a host first.
  EXPECT_TRUE(applies.results.empty());
  EXPECT_TRUE(codes.results.empty());
  EXPECT_TRUE(milestones.results.empty());
  EXPECT_TRUE(statuses.results.empty());
  EXPECT_FALSE(logs_.Has("[Invite]")) << logs_.Dump();
}

TEST_F(InviteTest, ADeepLinkKeepsTheFirstSingleValuedCPartAsWritten) {
  // There is no Start() here: a link can arrive before any sign-in, and HandleDeepLink works with
  // neither session nor host.
  NewRun();
  struct Case {
    std::string link;
    // No value means that nothing is stored, which differs from an empty code: "c=" stores an
    // empty text.
    std::optional<std::string> kept;
  };
  // The query is split at "&" and a part counts only if it is exactly one lower-case "c" and one
  // value. So "c=a=b" is passed over and "c=X" taken, while of "c=Q2&c=Q3" the first wins. Extra
  // question marks and empty parts are skipped, a fragment is not searched, and text without a
  // scheme is no link. Percent escapes are stored undecoded.
  const std::vector<Case> cases = {
      {"kivanta://i?c=AB12CD", "AB12CD"},
      {"app://x?a=1&c=AB", "AB"},
      {"app://x?c=a=b&c=X", "X"},
      {"app://x??c=Q1", "Q1"},
      {"app://x?&&c=Q2&c=Q3", "Q2"},
      {"app://x?c=", ""},
      {"app://x?c=AB%20C", "AB%20C"},
      {"https://kivanta.app/invite/?ref=mail&c=ZZ9", "ZZ9"},
      {"app://x?C=AB", std::nullopt},
      {"app://x?cc=AB", std::nullopt},
      {"app://x?c", std::nullopt},
      {"app://x", std::nullopt},
      {"app://x?", std::nullopt},
      {"app://x#c=AB", std::nullopt},
      {"not a url", std::nullopt},
      {"?c=AB", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Removed before each link, so a code kept from the previous row cannot pass for this one's.
    PlayerPrefs::DeleteKey(InviteModule::PENDING_PREF);
    logs_.Clear();
    InviteModule::HandleDeepLink(c.link);
    // Key presence is checked apart from the value, because GetString alone would not show whether
    // an empty code was stored.
    EXPECT_EQ(PlayerPrefs::HasKey(InviteModule::PENDING_PREF), c.kept.has_value());
    if (!c.kept) {
      EXPECT_FALSE(logs_.Has("[Invite]"));
      continue;
    }
    EXPECT_EQ(PlayerPrefs::GetString(InviteModule::PENDING_PREF), *c.kept);
    EXPECT_FALSE(run_->prefs().HasUnsavedChanges());
    EXPECT_EQ(logs_.CountExact("[Invite] Deep link code saved: " + *c.kept), 1);
  }
  // A code that would forge a log line is escaped in it.
  InviteModule::HandleDeepLink("app://x?c=A%0AB\xE2\x80\xA8");
  // "%0A" stays as three plain characters since nothing is decoded. The bytes E2 80 A8 are the
  // line separator U+2028 in UTF-8, and the log shows them as a written escape.
  EXPECT_EQ(logs_.CountExact("[Invite] Deep link code saved: A%0AB\\u2028"), 1) << logs_.Dump();
}

TEST_F(InviteTest, APendingCodeStaysUntilTheServerHasAnswered) {
  Start();
  const std::string friendCode = FriendCode();
  struct Case {
    const char* name;
    std::string code;
    int storedFlag;
    std::optional<kvtest::Fault> fault;
    // Whether the pending code is still stored afterwards, to be tried again later.
    bool kept;
    bool appliedLine;
  };
  // The code is kept while no usable answer has come, as after a 500, a dropped connection or
  // garbage. Once the server has accepted or refused it, or the local flag says a code was
  // applied, another try would bring nothing new and it is removed. Only an accepted code writes
  // the log line.
  const std::vector<Case> cases = {
      {"server error", friendCode, 0, kvtest::Fault::Status(500), true, false},
      {"dropped connection", friendCode, 0, kvtest::Fault::Drop(), true, false},
      {"an unreadable reply", friendCode, 0, kvtest::Fault::Garbage(), true, false},
      {"refused", "NOPE99", 0, {}, false, false},
      {"applied before on this installation", friendCode, 1, {}, false, false},
      {"accepted", friendCode, 0, {}, false, true},
  };
  // The server's record is not reset between these rows, so "accepted" has to stay last: after it
  // the backend would answer that a code was applied before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt(InviteModule::CODE_APPLIED_PREF, c.storedFlag);
    PlayerPrefs::SetString(InviteModule::PENDING_PREF, c.code);
    if (c.fault) backend_.SetFault("apply", *c.fault);
    PlayerPrefs::Save();
    logs_.Clear();
    Invites().ApplyPendingDeepLink();
    Settle();
    backend_.ClearFaults();
    EXPECT_EQ(PlayerPrefs::HasKey(InviteModule::PENDING_PREF), c.kept);
    EXPECT_FALSE(run_->prefs().HasUnsavedChanges());
    EXPECT_EQ(logs_.CountExact("[Invite] Pending deep link applied: " + c.code),
              c.appliedLine ? 1 : 0);
  }
  // The backend holds the code as well, so the log line of the accepted row stands for a real
  // apply.
  EXPECT_EQ(MeStored()->appliedInviteCode, friendCode);

  // An empty code waits for nothing and sends nothing.
  const int applies = backend_.RequestCount("apply");
  // The accepted row left this flag at 1, which alone would stop a request. Set back to 0, it
  // leaves the empty code as the reason that nothing is sent.
  PlayerPrefs::SetInt(InviteModule::CODE_APPLIED_PREF, 0);
  PlayerPrefs::SetString(InviteModule::PENDING_PREF, "");
  Invites().ApplyPendingDeepLink();
  Settle();
  EXPECT_EQ(backend_.RequestCount("apply"), applies);

  // Without a session nothing reaches the server: the code waits.
  PlayerPrefs::SetString(InviteModule::PENDING_PREF, friendCode);
  PlayerModule::Instance().Logout();
  // The flag is still 0 and the code is valid, so here only the missing session keeps it waiting.
  Invites().ApplyPendingDeepLink();
  Settle();
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::PENDING_PREF), friendCode);
}

TEST_F(InviteTest, ALinkOpenedOfflineIsAppliedAtTheFirstStartThatReachesTheServer) {
  const std::string friendCode = FriendCode();
  PlovanSDK::SetBackendOrigin("");
  NewRun();
  // Handled before AddHost(), so the code is already in storage when the start-up begins.
  InviteModule::HandleDeepLink("kivanta://i?c=" + friendCode);
  run_->AddHost();
  // The start-up completes even though the code could not be delivered; a pending code must not
  // hold up the game.
  ASSERT_TRUE(run_->StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::PENDING_PREF), friendCode);

  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
  // A second start over the same stored preferences. The link is not opened again, so the code can
  // only come from storage.
  Start();
  Settle();
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::PENDING_PREF));
  // Storage and backend must agree: the pending key is gone, the flag is set, and the server holds
  // the friend's code.
  EXPECT_EQ(PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF), 1);
  EXPECT_EQ(MeStored()->appliedInviteCode, friendCode);
  EXPECT_EQ(logs_.CountExact("[Invite] Pending deep link applied: " + friendCode), 1);
}

TEST_F(InviteTest, MilestonesCreditOnlyTheBalancesTheReplyCarries) {
  Start();
  struct Case {
    const char* name;
    std::optional<kvtest::Fault> fault;  // a canned reply, else the backend's own answer
    bool ok;
    std::string error;
    // Separate from ok, because a milestone claimed earlier succeeds without a reward.
    bool rewarded;  // event and log line
    // The balances expected afterwards, starting from 40 coins and 9 gems.
    std::int64_t coins;
    int gems;
  };
  auto reply = [](const std::string& json) { return kvtest::Fault::Status(200, json); };
  // The object is left open after its last comma, so that each row can add its own closing fields.
  const std::string credited =
      R"({"ok":true,"milestone":"level_5","already_claimed":false,"invitee_reward_coins":100,)"
      R"("invitee_reward_gems":2,"inviter_reward_coins":50,"inviter_reward_gems":1,)";
  // Balances in the reply replace the local ones: 500 coins means 500, not 540. A missing or zero
  // balance leaves the old value, so "coins only" ends at 300 and 9. An already claimed milestone
  // changes nothing, although its reply carries 900 coins. The row without a canned reply is
  // refused because this player has applied no invite code.
  const std::vector<Case> cases = {
      {"credited with both balances", reply(credited + R"("new_coins":500,"new_gems":7})"), true,
       "", true, 500, 7},
      {"credited with the coins only", reply(credited + R"("new_coins":300})"), true, "", true, 300,
       9},
      {"credited with the gems only", reply(credited + R"("new_gems":4})"), true, "", true, 40, 4},
      {"credited with both at 0", reply(credited + R"("new_coins":0,"new_gems":0})"), true, "",
       true, 40, 9},
      {"credited with neither", reply(credited + R"("error":""})"), true, "", true, 40, 9},
      {"already claimed",
       reply(R"({"ok":true,"milestone":"level_5","already_claimed":true,"new_coins":900})"), true,
       "", false, 40, 9},
      {"refused by the backend", std::nullopt, false, "no_referral", false, 40, 9},
      {"server error", kvtest::Fault::Status(500), false, "Network error", false, 40, 9},
      {"an unreadable reply", kvtest::Fault::Garbage(), false, "Network error", false, 40, 9},
      {"dropped connection", kvtest::Fault::Drop(), false, "Network error", false, 40, 9},
  };
  PlovanSDK::PlayerDataModule& data = PlovanSDK::PlayerDataModule::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both balances are set again for each row, and before the subscription below, so that
    // anything this raises is not recorded.
    data.LoadFromServer("coins", std::int64_t{40});
    data.LoadFromServer("gems", 9);
    if (c.fault) backend_.SetFault("milestone", *c.fault);
    std::vector<std::pair<std::int64_t, int>> changed;
    // The handler of the previous round refers to a vector that no longer exists, so it must go
    // before anything can raise the event again.
    PlayerModule::Instance().OnCurrencyChanged.Clear();
    PlayerModule::Instance().OnCurrencyChanged.Subscribe(
        [&](std::int64_t coins, int gems) { changed.emplace_back(coins, gems); });
    int rewarded = 0;
    Invites().OnMilestoneRewarded.Clear();
    Invites().OnMilestoneRewarded.Subscribe(
        [&](const InviteModule::MilestoneResult&) { ++rewarded; });
    logs_.Clear();
    Calls<InviteModule::MilestoneResult> calls;
    Invites().ReportMilestone("level_5", calls.Callback());
    Settle();
    backend_.ClearFaults();

    ASSERT_EQ(calls.results.size(), 1u);
    EXPECT_EQ(calls.results[0].ok, c.ok);
    EXPECT_EQ(calls.results[0].error, c.error);
    EXPECT_EQ(rewarded, c.rewarded ? 1 : 0);
    // The amounts in the line come from the invitee's reward fields, 100 and 2, not from the new
    // balances. The line is therefore the same for every rewarded row, even where no balance
    // changed.
    EXPECT_EQ(logs_.CountExact("[Invite] Milestone level_5 rewarded: +100 coins, +2 gems"),
              c.rewarded ? 1 : 0)
        << logs_.Dump();
    EXPECT_EQ(PlayerModule::Instance().Coins(), c.coins);
    EXPECT_EQ(PlayerModule::Instance().Gems(), c.gems);
    using Balances = std::vector<std::pair<std::int64_t, int>>;
    // One event carries both balances, even if only one moved: "gems only" gives a single {40, 4}.
    // With both at 0 the reward event is raised, but no currency event.
    const bool credits = c.coins != 40 || c.gems != 9;
    const Balances expected = credits ? Balances{{c.coins, c.gems}} : Balances{};
    EXPECT_EQ(changed, expected);
  }
  // The last row's connection was dropped, yet its request was recorded, so its body can be
  // checked.
  const kvtest::RecordedRequest sent = backend_.RequestsFor("milestone").back();
  EXPECT_EQ(sent.body,
            "{\"session_token\":\"" + Me().sessionToken + "\",\"milestone\":\"level_5\"}");
}

TEST_F(InviteTest, AMilestoneOfAReferredPlayerPaysBothSides) {
  Start();
  const kvtest::Account inviter = Other("inviter-device-0001");
  const std::string code =
      client_.Post(kvtest::kInviteApi, "get_code", {{"session_token", inviter.sessionToken}})
          .json.value("code", "");
  // Applied first, because without a referral the backend refuses the milestone with
  // "no_referral".
  Invites().ApplyCode(code);
  Settle();
  Calls<InviteModule::MilestoneResult> calls;
  Invites().ReportMilestone("first_win", calls.Callback());
  Settle();
  ASSERT_EQ(calls.results.size(), 1u);
  const InviteModule::MilestoneResult& result = calls.results[0];
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.milestone, "first_win");
  ASSERT_TRUE(result.invitee_reward.has_value());
  EXPECT_EQ(result.invitee_reward->coins, 100);
  // The player starts with no coins, so the reward shows as exactly 100.
  EXPECT_EQ(PlayerModule::Instance().Coins(), 100);
  // The inviter's share is read at the backend, as that account is not the one signed in here.
  EXPECT_EQ(backend_.Player(inviter.playerId)->coins, 100);

  // Once per name: the second report is already claimed and credits nothing.
  Invites().ReportMilestone("first_win", calls.Callback());
  Settle();
  ASSERT_EQ(calls.results.size(), 2u);
  EXPECT_TRUE(calls.results[1].already_claimed);
  // Still 100 and not 200, so a repeated report pays nothing.
  EXPECT_EQ(PlayerModule::Instance().Coins(), 100);
}

TEST_F(InviteTest, TheStatusIsHandedOnAndChangesNothingOfTheModule) {
  Start();
  const std::string code = Invites().InviteCode;
  // Marker values that no reply would bring: if GetStatus wrote its answer into the module, they
  // would be overwritten and the last checks would fail.
  Invites().InviteUrl = "kept";
  Invites().Conversions = 7;
  struct Case {
    const char* name;
    std::optional<kvtest::Fault> fault;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"answered", std::nullopt, true},
      {"server error", kvtest::Fault::Status(500), false},
      {"an unreadable reply", kvtest::Fault::Garbage(), false},
      {"dropped connection", kvtest::Fault::Drop(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) backend_.SetFault("status", *c.fault);
    Calls<InviteModule::StatusResult> calls;
    Invites().GetStatus(calls.Callback());
    Settle();
    backend_.ClearFaults();
    ASSERT_EQ(calls.results.size(), 1u);
    EXPECT_EQ(calls.results[0].ok, c.ok);
    // A failed status has neither a code nor an error text, so a caller has to look at ok to
    // notice the failure.
    EXPECT_EQ(calls.results[0].code, c.ok ? code : "");
    EXPECT_EQ(calls.results[0].error, "");
  }
  EXPECT_EQ(Invites().InviteCode, code);
  EXPECT_EQ(Invites().InviteUrl, "kept");
  EXPECT_EQ(Invites().Conversions, 7);
}

TEST_F(InviteTest, SharesCarryTheTextsAndTheMessagingLinkDecodesBackToIt) {
  Start();
  InviteModule& invites = Invites();
  // Set by hand, so the expected texts can be written out in full; with a code present, sharing
  // needs no request.
  invites.InviteCode = "AB12CD";
  invites.InviteUrl = "https://kivanta.app/i?c=AB12CD";
  struct Case {
    const char* name;
    bool messaging;
    std::string game;
    std::string text;
  };
  // Without a game name the messaging text uses a general phrase instead. The name with "&", "?"
  // and "%" is there for the link: left unescaped, "&" would end the text parameter early and "%"
  // would be read as the start of an escape.
  const std::vector<Case> cases = {
      {"messaging, named", true, "Kivanta",
       "Hey! Join me on Kivanta! Use my invite code AB12CD to get bonus coins! "
       "https://kivanta.app/i?c=AB12CD"},
      {"messaging, no name", true, "",
       "Hey! Join me on Plovan Labs games! Use my invite code AB12CD to get bonus coins! "
       "https://kivanta.app/i?c=AB12CD"},
      {"messaging, a name to escape", true, "Ludo & Co? 100%",
       "Hey! Join me on Ludo & Co? 100%! Use my invite code AB12CD to get bonus coins! "
       "https://kivanta.app/i?c=AB12CD"},
      {"share sheet, named", false, "Kivanta",
       "Use my invite code AB12CD to join Kivanta and get bonus coins! "
       "https://kivanta.app/i?c=AB12CD"},
      {"share sheet, no name", false, "",
       "Use my invite code AB12CD to join  and get bonus coins! https://kivanta.app/i?c=AB12CD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so the text of the previous share cannot satisfy the check.
    Device().SetClipboard("");
    // The last opened link may stem from an earlier messaging row, so the share sheet is compared
    // with this value and not with an empty one.
    const std::string linkBefore = Device().lastOpenedURL();
    if (c.messaging) {
      invites.ShareViaWhatsApp(c.game);
    } else {
      invites.ShareNative(c.game);
    }
    // Both ways of sharing put the plain text on the clipboard; only the messaging one also opens
    // a link.
    EXPECT_EQ(Device().lastClipboardText(), c.text);
    if (!c.messaging) {
      EXPECT_EQ(Device().lastOpenedURL(), linkBefore) << "the share sheet opens no link";
      continue;
    }
    const std::string link = Device().lastOpenedURL();
    const std::string prefix = "whatsapp://send?text=";
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    const std::string escaped = link.substr(prefix.size());
    // Only unreserved characters and "%" may remain. Since "+" is not among them, a space has to
    // be written as "%20".
    EXPECT_EQ(escaped.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                        "0123456789-_.~%"),
              std::string::npos)
        << escaped;
    // The character check alone would accept lost text; decoding shows that nothing is missing or
    // escaped twice.
    EXPECT_EQ(platform::UnescapeURL(escaped), c.text);
  }
  EXPECT_EQ(backend_.RequestCount("get_code"), 1) << "a known code shares at once";
}

TEST_F(InviteTest, AShareWithoutACodeWaitsForTheFetchAndAFailedFetchSharesNothing) {
  Start();
  InviteModule& invites = Invites();
  const std::string code = invites.InviteCode;

  // A code but no link yet (a start made before links were kept): the share goes out at once.
  invites.InviteUrl.clear();
  invites.ShareNative("Kivanta");
  // With no link the text simply ends after the exclamation mark and its space; an empty link is
  // no reason to fetch.
  EXPECT_EQ(Device().lastClipboardText(),
            "Use my invite code " + code + " to join Kivanta and get bonus coins! ");

  // Without a code the share has nothing to say, so from here on it must fetch first.
  invites.InviteCode.clear();
  backend_.SetFault("get_code", kvtest::Fault::Status(500));
  Device().SetClipboard("");
  logs_.Clear();
  invites.ShareViaWhatsApp("Kivanta");
  Settle();
  EXPECT_EQ(Device().lastClipboardText(), "");
  // No messaging share has succeeded in this run yet, so no link can have been opened.
  EXPECT_EQ(Device().lastOpenedURL(), "");
  EXPECT_EQ(logs_.Count("[Invite] GetCode failed: "), 1) << logs_.Dump();
  // A failed fetch is logged, but not as an error.
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Error), 0);

  backend_.ClearFaults();
  const int before = backend_.RequestCount("get_code");
  invites.ShareViaWhatsApp("Kivanta");
  // The share returns before its text exists; the clipboard is still as cleared above and is
  // filled when the reply arrives.
  EXPECT_EQ(Device().lastClipboardText(), "") << "not before the reply";
  Settle();
  EXPECT_EQ(backend_.RequestCount("get_code"), before + 1);
  // The fetch has restored the link that was cleared earlier, so this text ends with it.
  EXPECT_EQ(Device().lastClipboardText(), "Hey! Join me on Kivanta! Use my invite code " + code +
                                              " to get bonus coins! " + invites.InviteUrl);
}

TEST_F(InviteTest, CopyingTheLinkPutsItOnTheClipboardOnlyWhenThereIsOne) {
  Start();
  InviteModule& invites = Invites();
  invites.CopyLink();
  EXPECT_EQ(Device().lastClipboardText(), invites.InviteUrl);
  EXPECT_EQ(logs_.CountExact("[Invite] Link copied: " + invites.InviteUrl), 1);

  invites.InviteUrl = "https://kivanta.app/i?c=X\nforged line";
  invites.CopyLink();
  // The clipboard gets the link unchanged, line break included, while the log shows the break as a
  // backslash and an n, which keeps the entry on one line.
  EXPECT_EQ(Device().lastClipboardText(), invites.InviteUrl);
  EXPECT_EQ(logs_.CountExact("[Invite] Link copied: https://kivanta.app/i?c=X\\nforged line"), 1);

  invites.InviteUrl.clear();
  // A marker text: had the empty link been copied, the clipboard would no longer hold it.
  Device().SetClipboard("before");
  logs_.Clear();
  invites.CopyLink();
  EXPECT_EQ(Device().lastClipboardText(), "before");
  EXPECT_FALSE(logs_.Has("[Invite]"));
}

TEST_F(InviteTest, SigningOutDropsTheCodeAndTheNextStartTakesTheNewAccountsOwn) {
  Start();
  const std::string oldCode = Invites().InviteCode;
  // Set to a value other than 0, so that the reset by the sign-out can be seen.
  Invites().Conversions = 3;
  PlayerPrefs::SetInt(InviteModule::CODE_APPLIED_PREF, 1);
  ASSERT_TRUE(Run(PlayerModule::Instance().LogoutAsync()));
  EXPECT_EQ(Invites().InviteCode, "");
  EXPECT_EQ(Invites().InviteUrl, "");
  EXPECT_EQ(Invites().Conversions, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::CODE_PREF));
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::URL_PREF));
  // This flag belongs to the installation, not the account: signing out and starting afresh does
  // not allow a second code.
  EXPECT_EQ(PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF), 1) << "kept per installation";

  Start();
  EXPECT_EQ(backend_.Players().size(), 2u) << "the backend unbound the device";
  EXPECT_FALSE(Invites().InviteCode.empty());
  // Were the old code still in storage, this start would show it for the new player, so the code
  // must both differ and match the backend's record.
  EXPECT_NE(Invites().InviteCode, oldCode);
  EXPECT_EQ(Invites().InviteCode, MeStored()->inviteCode);
}

TEST_F(InviteTest, MovingOntoAnotherAccountDropsTheCodeAndTheNextShareTakesThatAccountsOwn) {
  Start();
  PlayerModule& player = PlayerModule::Instance();
  const std::string myCode = Invites().InviteCode;
  auto codeOf = [this](const kvtest::Account& account) {
    // Asks the backend as that account, which gives the expected code without touching the module.
    return client_.Post(kvtest::kInviteApi, "get_code", {{"session_token", account.sessionToken}})
        .json.value("code", std::string());
  };
  auto recover = [&](const std::string& recoveryCode) {
    // Starts as false, so a callback that never runs counts as a failed recovery.
    bool ok = false;
    EXPECT_TRUE(
        Run(player.Recover(recoveryCode, [&](bool result, const std::string&) { ok = result; })));
    return ok;
  };

  // Recovering this very account keeps its code.
  ASSERT_TRUE(recover(player.RecoveryCode()));
  EXPECT_EQ(Invites().InviteCode, myCode);

  // Recovery onto another account.
  const kvtest::Account other = Other("other-device-0002");
  const std::string otherCode = codeOf(other);
  Invites().Conversions = 4;
  ASSERT_TRUE(recover(other.recoveryCode));
  EXPECT_EQ(player.PlayerId(), other.playerId);
  EXPECT_EQ(Invites().InviteCode, "");
  EXPECT_EQ(Invites().InviteUrl, "");
  EXPECT_EQ(Invites().Conversions, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::CODE_PREF));
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::URL_PREF));
  // The code is empty now, so this share fetches one with the new session and puts the other
  // account's code in the text.
  Invites().ShareNative("Kivanta");
  Settle();
  EXPECT_EQ(Invites().InviteCode, otherCode);
  // Position 0 means that the text begins with the new code's sentence.
  EXPECT_EQ(Device().lastClipboardText().find("Use my invite code " + otherCode + " "), 0u);

  // A cross-device e-mail sign-in onto a third account, whose address it verified before.
  const kvtest::Account third = Other("third-device-0003");
  const std::string email = "third@example.com";
  ASSERT_TRUE(
      client_.Post(kvtest::kPlayerApi, "send_otp", kvtest::Credentials(third, {{"email", email}}))
          .Ok());
  // Verifying the address through client_ ties it to the third account. This has to happen first,
  // because the later sign-in finds its account by that address.
  ASSERT_TRUE(client_
                  .Post(kvtest::kPlayerApi, "verify_otp",
                        kvtest::Credentials(
                            third, {{"email", email}, {"otp", *backend_.LastOtpFor(email)}}))
                  .Ok());
  // The code sent before has been used for the third account, so the module asks for its own;
  // LastOtpFor must be read after this request.
  ASSERT_TRUE(Run(player.SendEmailOTP(email, nullptr)));
  bool verified = false;
  ASSERT_TRUE(
      Run(player.VerifyEmailOTP(email, *backend_.LastOtpFor(email),
                                [&](bool ok, int, int, const std::string&) { verified = ok; })));
  ASSERT_TRUE(verified);
  EXPECT_EQ(player.PlayerId(), third.playerId);
  EXPECT_EQ(Invites().InviteCode, "");
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::CODE_PREF));
}

TEST_F(InviteTest, ACodeReplyForAnAccountLeftMeanwhileIsNotTaken) {
  Start();
  // Holds the reply back at the backend, so the account can change while the request is under way.
  backend_.SetFault("get_code", kvtest::Fault::Hold());
  Calls<InviteModule::CodeResult> calls;
  Invites().GetCode(calls.Callback());
  // Waits until the request has really arrived. Leaving earlier could test a request that was
  // never sent.
  ASSERT_TRUE(AwaitHeld("get_code"));
  Invites().OnAccountLeft();
  PlayerModule::Instance().Logout();
  // The fault is removed before the release, so only the one held reply is let go and later
  // requests are not held.
  backend_.ClearFaults();
  backend_.Release("get_code");
  Settle();
  // The late reply is dropped whole: no callback, no code in memory, none in storage. Otherwise
  // the next account would take over the code of the one just left.
  EXPECT_TRUE(calls.results.empty());
  EXPECT_EQ(Invites().InviteCode, "");
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::CODE_PREF));
}

// Each fault on each invite action: the answer the action gives, at most one callback, nothing
// stored lost and the game going on.
struct FaultCase {
  const char* name;
  // A function rather than a value, so each action gets a fault of its own.
  std::function<kvtest::Fault()> fault;
  bool answered;  // the backend's own answer comes through
  // Whether GetCode logs its failure line: it does for a 500 and a dropped connection, but not for
  // an unreadable reply.
  bool getCodeWarns;
};

// googletest finds this function by its parameter type and prints the case name in its output
// instead of the raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.name;
}

// The slow row is the control: its answer comes 150 ms late but complete, so it must end like a
// normal success.
const FaultCase kFaults[] = {
    {"slow", [] { return kvtest::Fault::Slow(std::chrono::milliseconds(150)); }, true, false},
    {"status 500", [] { return kvtest::Fault::Status(500); }, false, true},
    {"garbage", [] { return kvtest::Fault::Garbage(); }, false, false},
    {"dropped connection", [] { return kvtest::Fault::Drop(); }, false, true},
};

// Adds the fault parameter to the invite fixture, so the test below runs once per row of kFaults.
class InviteFaultTest : public InviteTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InviteFaultTest, EachActionAnswersAtMostOnceAndKeepsWhatIsStored) {
  const FaultCase& fault = GetParam();
  Start();
  const std::string friendCode = FriendCode();
  const std::string code = Invites().InviteCode;
  const std::string url = Invites().InviteUrl;
  // Set only after Start() and FriendCode(), which both need a working get_code.
  for (const char* action : {"get_code", "apply", "milestone", "status"})
    backend_.SetFault(kvtest::kInviteApi, action, fault.fault());
  logs_.Clear();

  Calls<InviteModule::CodeResult> codes;
  Calls<InviteModule::ApplyResult> applies;
  Calls<InviteModule::MilestoneResult> milestones;
  Calls<InviteModule::StatusResult> statuses;
  // One after another: a milestone counts only once the apply has been answered.
  Invites().GetCode(codes.Callback());
  Settle();
  Invites().ApplyCode(friendCode, applies.Callback());
  Settle();
  Invites().ReportMilestone("level_5", milestones.Callback());
  Settle();
  Invites().GetStatus(statuses.Callback());
  Settle();
  const int frames = run_->frames().updates;
  run_->StepFrames(30);
  // The game loop keeps running after the faults: 30 steps give exactly 30 more updates.
  EXPECT_EQ(run_->frames().updates, frames + 30);

  // GetCode is the exception among the four: on failure it does not call back, while the other
  // actions answer once with ok false.
  EXPECT_EQ(codes.results.size(), fault.answered ? 1u : 0u);
  EXPECT_EQ(logs_.Count("[Invite] GetCode failed: "), fault.getCodeWarns ? 1 : 0) << logs_.Dump();
  ASSERT_EQ(applies.results.size(), 1u);
  EXPECT_EQ(applies.results[0].ok, fault.answered);
  EXPECT_EQ(applies.results[0].error, fault.answered ? "" : "Network error");
  ASSERT_EQ(milestones.results.size(), 1u);
  EXPECT_EQ(milestones.results[0].ok, fault.answered);
  EXPECT_EQ(milestones.results[0].error, fault.answered ? "" : "Network error");
  ASSERT_EQ(statuses.results.size(), 1u);
  EXPECT_EQ(statuses.results[0].ok, fault.answered);
  // Status gives no error text even on failure, unlike apply and milestone with "Network error".
  EXPECT_EQ(statuses.results[0].error, "");

  EXPECT_EQ(Invites().InviteCode, code);
  EXPECT_EQ(Invites().InviteUrl, url);
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::CODE_PREF), code);
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::URL_PREF), url);
  // After a failed request the flag stays 0, so the friend's code can still be applied later.
  EXPECT_EQ(PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF), fault.answered ? 1 : 0);
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Error), 0) << logs_.Dump();
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Exception), 0) << logs_.Dump();
}

INSTANTIATE_TEST_SUITE_P(Faults, InviteFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // googletest allows only letters, digits and underscores in these
                           // names, and some case names contain spaces, so they cannot be used as
                           // they stand.
                           return TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace sdktest
