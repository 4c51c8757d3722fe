// The player's account actions against the loopback backend: every action's answers to a failed
// transport, an unreadable reply and refusals; the sign-in check; the name and avatar rules; the
// purchase history, spending, the Google link and the session end.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/player/player_module.h"
#include "tests/sdk/account_calls.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/test_name.h"

namespace sdktest {
namespace {

using PlovanSDK::PlayerModule;

// The transport's own text stands for itself in the table.
constexpr const char* kTransportText = "<transport>";

// One action meeting one fault. The action's name picks both the backend's fault and the call made
// by RunAction. The fault is kept as a function, so it is built when the test runs and not when
// the table is.
struct AnswerCase {
  std::string name;
  std::string action;
  std::function<kvtest::Fault()> fault;
  std::string text;
};

// GoogleTest finds this by its name and the type's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

// Crosses every action with every fault: eight rows by five columns make 40 cases. The texts are
// matched to the faults by position alone, so a column added, removed or moved needs the same
// change in each row.
std::vector<AnswerCase> AnswerCases() {
  struct Column {
    const char* name;
    std::function<kvtest::Fault()> fault;
  };
  const Column columns[] = {
      {"transport_failure", [] { return kvtest::Fault::Drop(); }},
      {"unreadable", [] { return kvtest::Fault::Garbage(); }},
      {"ok_false", [] { return kvtest::Fault::Status(200, R"({"ok":false})"); }},
      {"ok_false_with_error", [] { return kvtest::Fault::Refuse("refused_here"); }},
      {"status_400_json_error",
       [] { return kvtest::Fault::Status(400, R"({"ok":false,"error":"bad_request_here"})"); }},
  };
  // texts[i] is what the action answers to columns[i]. The avatar action calls back with a number,
  // so its row holds "-1" as text.
  struct Row {
    const char* action;
    std::array<const char*, 5> texts;
  };
  // The actions without a transport test read a refusal carried by status 400; the others, and
  // the spend among them, report it as a transport failure.
  const Row rows[] = {
      {"send_otp",
       {"Unknown error", "Unknown error", "Unknown error", "refused_here", "bad_request_here"}},
      {"verify_otp",
       {"Verification failed", "Verification failed", "Verification failed", "refused_here",
        "bad_request_here"}},
      {"google_auth",
       {"Google auth failed", "Google auth failed", "Google auth failed", "refused_here",
        "bad_request_here"}},
      {"recover",
       {"Network error", "Invalid code", "Invalid code", "refused_here", "Network error"}},
      {"spend",
       {"Network error", "Insufficient funds", "Insufficient funds", "refused_here",
        "Network error"}},
      {"set_username", {"Network error.", "Failed.", "Failed.", "refused_here", "Network error."}},
      {"set_avatar", {"-1", "-1", "-1", "-1", "-1"}},
      {"player_purchases", {kTransportText, "Failed", "Failed", "refused_here", kTransportText}},
  };
  std::vector<AnswerCase> cases;
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < std::size(columns); ++i) {
      // Gives names such as "recover unreadable"; the space is dealt with by TestNameOf when the
      // suite is set up.
      cases.push_back({std::string(row.action) + " " + columns[i].name, row.action,
                       columns[i].fault, row.texts[i]});
    }
  }
  return cases;
}

class AccountAnswerTest : public SdkTest, public ::testing::WithParamInterface<AnswerCase> {};

// Takes a copy of the player's state, lets the action fail, and compares. A failed call has to
// call back exactly once and leave the identity, the session, the profile and the balance as they
// were.
TEST_P(AccountAnswerTest, FailsWithTheActionsTextOnceAndChangesNothing) {
  const AnswerCase& c = GetParam();
  GameRun& run = StartGame();
  PlayerModule& player = PlayerModule::Instance();
  const std::string playerId = player.PlayerId();
  const std::string token = player.SessionToken();
  const std::string username = player.Username();
  const int avatar = player.AvatarId();
  const std::int64_t coins = player.Coins();
  // Set without Times, so it is there for a second request too: the count of 1 below means that
  // the action does not retry by itself, not that a retry got through.
  backend_.SetFault(c.action, c.fault());

  Outcome out;
  ASSERT_TRUE(run.RunToEnd(RunAction(c.action, out)));
  // Gives a late second callback or request the chance to show before the counts are read.
  run.StepFrames(3);
  EXPECT_EQ(backend_.RequestCount(c.action), 1);
  EXPECT_EQ(out.calls, 1);
  EXPECT_FALSE(out.ok);
  if (c.text == kTransportText) {
    // The wording belongs to the transport, so the test asks only that there is some and that it
    // is not the action's general text.
    EXPECT_FALSE(out.text.empty());
    EXPECT_NE(out.text, "Failed");
  } else {
    EXPECT_EQ(out.text, c.text);
  }
  EXPECT_EQ(player.PlayerId(), playerId);
  EXPECT_EQ(player.SessionToken(), token);
  // The saved token is compared as well as the one in memory, since a failure that cleared only
  // the saved one would show no sooner than the next start.
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(player.Username(), username);
  EXPECT_EQ(player.AvatarId(), avatar);
  EXPECT_EQ(player.Coins(), coins);
  // Matters most for verify_otp, where a refused code must not leave the address marked as
  // verified.
  EXPECT_FALSE(player.EmailVerified());
}

INSTANTIATE_TEST_SUITE_P(Answers, AccountAnswerTest, ::testing::ValuesIn(AnswerCases()),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names
                           // and wants each one unique, so the case names must still differ after
                           // the conversion.
                           return kvtest::TestNameOf(info.param.name);
                         });

class AccountActionsTest : public SdkTest {
 protected:
  PlayerModule& player() { return PlayerModule::Instance(); }
  // Runs frames until the action is over, so the Outcome is filled in when it is returned. Its
  // calls field counts the callbacks, which lets a test tell none, one and two apart.
  Outcome Run(GameRun& run, const std::string& action) {
    Outcome out;
    EXPECT_TRUE(run.RunToEnd(RunAction(action, out)));
    return out;
  }
  Outcome Username(GameRun& run, const std::string& name) {
    Outcome out;
    EXPECT_TRUE(run.RunToEnd(player().SetUsername(name, [&](bool ok, const std::string& text) {
      ++out.calls;
      out.ok = ok;
      out.text = text;
    })));
    return out;
  }
  // The answer is an id, turned into text so that the same Outcome serves here: a refusal reads
  // "-1".
  Outcome Avatar(GameRun& run, int id) {
    Outcome out;
    EXPECT_TRUE(run.RunToEnd(player().SetAvatar(id, [&](bool ok, int answer) {
      ++out.calls;
      out.ok = ok;
      out.text = std::to_string(answer);
    })));
    return out;
  }
};

TEST_F(AccountActionsTest, SignedOutActionsAnswerNotLoggedInAndSendNothing) {
  GameRun& run = StartGame();
  player().Logout();
  for (const char* action : {"send_otp", "verify_otp", "google_auth", "player_purchases"}) {
    const Outcome out = Run(run, action);
    EXPECT_EQ(out.calls, 1) << action;
    EXPECT_FALSE(out.ok) << action;
    EXPECT_EQ(out.text, "Not logged in") << action;
    // The count covers the whole run, so it also shows that the start of the game sent none of
    // these.
    EXPECT_EQ(backend_.RequestCount(action), 0) << action;
  }
  ASSERT_TRUE(run.RunToEnd(player().SessionEnd()));
  EXPECT_EQ(backend_.RequestCount("session_end"), 0);
}

TEST_F(AccountActionsTest, UsernameIsTrimmedAndCheckedBeforeItIsSent) {
  GameRun& run = StartGame();
  struct Case {
    const char* name;
    bool ok;
    const char* text;
    const char* sent;  // nullptr: no request
  };
  const char* kLength = "Username must be 3\u201320 characters.";
  const char* kCharacters = "Only letters, numbers, and underscores allowed.";
  const Case cases[] = {
      {"  ab  ", false, kLength, nullptr},
      {"", false, kLength, nullptr},
      {"abcdefghijklmnopqrstu", false, kLength, nullptr},
      // Two characters of four bytes: the length counts characters.
      {"\u00e9\u00e9", false, kLength, nullptr},
      {"ab!", false, kCharacters, nullptr},
      {"r\u00e9mi", false, kCharacters, nullptr},
      {"two words", false, kCharacters, nullptr},
      {"  a_b9  ", true, "a_b9", "a_b9"},
      {"abcdefghijklmnopqrst", true, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
  };
  for (const Case& c : cases) {
    // The count grows over the loop, so each case is compared with the value just before it.
    const int before = backend_.RequestCount("set_username");
    const Outcome out = Username(run, c.name);
    EXPECT_EQ(out.calls, 1) << c.name;
    EXPECT_EQ(out.ok, c.ok) << c.name;
    EXPECT_EQ(out.text, c.text) << c.name;
    if (c.sent == nullptr) {
      EXPECT_EQ(backend_.RequestCount("set_username"), before) << c.name;
      continue;
    }
    // Fatal on purpose: back() on the next line needs at least one recorded request.
    ASSERT_EQ(backend_.RequestCount("set_username"), before + 1) << c.name;
    const auto body = platform::json::Parse(backend_.RequestsFor("set_username").back().body);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ((*body)["username"], c.sent);
    // The trimmed name has to be the same in the request, in the player module and in the
    // backend's record.
    EXPECT_EQ(player().Username(), c.sent);
    EXPECT_EQ(backend_.Player(player().PlayerId())->username, c.sent);
  }

  // A reply without a name keeps the sent one.
  backend_.SetFault("set_username", kvtest::Fault::Status(200, R"({"ok":true})").Times(1));
  const Outcome kept = Username(run, "Kept_Name");
  EXPECT_TRUE(kept.ok);
  EXPECT_EQ(kept.text, "Kept_Name");
  EXPECT_EQ(player().Username(), "Kept_Name");
}

TEST_F(AccountActionsTest, AvatarZeroSendsNothingAndAReplyOfZeroKeepsTheSentId) {
  GameRun& run = StartGame();
  for (int id : {0, -3}) {
    // Zero and negative ids are answered with -1 on the spot, and the avatar stays at 1, the one
    // the player started with.
    const Outcome out = Avatar(run, id);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.text, "-1");
  }
  EXPECT_EQ(backend_.RequestCount("set_avatar"), 0);
  EXPECT_EQ(player().AvatarId(), 1);

  const Outcome set = Avatar(run, 5);
  EXPECT_TRUE(set.ok);
  EXPECT_EQ(set.text, "5");
  EXPECT_EQ(player().AvatarId(), 5);
  EXPECT_EQ(backend_.Player(player().PlayerId())->avatarId, 5);
  const auto body = platform::json::Parse(backend_.RequestsFor("set_avatar").back().body);
  ASSERT_TRUE(body.has_value());
  EXPECT_TRUE((*body)["avatar_id"].is_number_integer()) << "a bare number";

  backend_.SetFault("set_avatar",
                    kvtest::Fault::Status(200, R"({"ok":true,"avatar_id":0})").Times(1));
  // The reply reports success with an id of 0, which is not taken over: the callback and the
  // module both get the 7 that was sent.
  const Outcome zero = Avatar(run, 7);
  EXPECT_TRUE(zero.ok);
  EXPECT_EQ(zero.text, "7");
  EXPECT_EQ(player().AvatarId(), 7);
}

TEST_F(AccountActionsTest, PurchasesComeNewestFirstWithTheLimitAndTheQueryInOrder) {
  GameRun& run = StartGame();
  // Stored oldest first, so the order of the answer is not just the order of the list. The middle
  // purchase is the one not credited: its flag is false and its credit date is empty.
  ASSERT_TRUE(backend_.UpdatePlayer(player().PlayerId(), [](kvtest::StoredPlayer& p) {
    p.purchases = {
        {"coins_small", "order-1", 100, 0, true, "2026-01-02 10:30:00", "2026-01-02 10:29:00"},
        {"gems_pack", "order-2", 0, 20, false, "", "2026-01-03 08:00:00"},
        {"coins_big", "order-3", 1000, 5, true, "2026-01-04T12:00:00", "2026-01-04 11:59:00"},
    };
  }));
  int calls = 0;
  Purchases purchases;
  Summary summary;
  // Starts with a text of its own, so the empty error checked below must have come from the
  // callback.
  std::string error = "unset";
  ASSERT_TRUE(run.RunToEnd(player().GetPurchases(
      [&](const Purchases& p, const Summary& s, const std::string& e) {
        ++calls;
        purchases = p;
        summary = s;
        error = e;
      },
      2)));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(error, "");
  ASSERT_TRUE(purchases.has_value());
  ASSERT_EQ(purchases->size(), 2u);
  EXPECT_EQ((*purchases)[0].order_id, "order-3");
  EXPECT_TRUE((*purchases)[0].IsCredited());
  EXPECT_EQ((*purchases)[0].amount_coins, 1000);
  // This date is written with a "T" between day and time, the first purchase's with a space.
  EXPECT_EQ((*purchases)[0].CreditedDate().year, 2026);
  EXPECT_EQ((*purchases)[0].CreditedDate().day, 4);
  EXPECT_EQ((*purchases)[1].product_id, "gems_pack");
  EXPECT_FALSE((*purchases)[1].IsCredited());
  EXPECT_EQ((*purchases)[1].CreditedDate().year, 1) << "an empty date reads as the earliest";
  ASSERT_TRUE(summary.has_value());
  // The summary is not cut by the limit of 2: it counts all three purchases. Its sums take the
  // credited ones alone: 100 + 1000 coins, and 5 gems without the 20 of the pack.
  EXPECT_EQ(summary->total_purchases, 3);
  EXPECT_EQ(summary->total_coins, 1100);
  EXPECT_EQ(summary->total_gems, 5);

  const kvtest::RecordedRequest request = backend_.RequestsFor("player_purchases").back();
  EXPECT_EQ(request.method, "GET");
  // Compared as one string, so the order of the parameters and the escaping of each value are both
  // fixed by this test.
  EXPECT_EQ(request.target,
            "/player/api.php?action=player_purchases&limit=2&session_token=" +
                platform::EscapeURL(player().SessionToken()) +
                "&player_id=" + platform::EscapeURL(player().PlayerId()) + "&device_id=" +
                platform::EscapeURL(platform::PlayerPrefs::GetString(PlayerModule::DEVICE_PREF)));
  EXPECT_FALSE(request.Header("Cache-Control").has_value());
  // The session token travels in the address of this request, so a log line that quotes the
  // address would give it away.
  ExpectNoCredentialsInLog();
}

TEST_F(AccountActionsTest, PurchasesCallBackOnceWhenTheCallbackThrows) {
  GameRun& run = StartGame();
  int calls = 0;
  // An exception from the callback must not be taken for a failed request, which would call it a
  // second time with an error. It is logged instead, and the coroutine still ends.
  ASSERT_TRUE(run.RunToEnd(player().GetPurchases(
      [&](const Purchases&, const Summary&, const std::string&) {
        ++calls;
        throw std::runtime_error("callback broke");
      },
      5)));
  run.StepFrames(3);
  EXPECT_EQ(calls, 1) << "never handed back";
  EXPECT_TRUE(logs_.Has("callback broke")) << logs_.Dump();
  // One update a frame for five more frames: the exception has not stopped the game loop.
  const int before = run.frames().updates;
  run.StepFrames(5);
  EXPECT_EQ(run.frames().updates, before + 5);
}

TEST_F(AccountActionsTest, SpendAppliesTheProfileAndReportsTheNewBalances) {
  GameRun& run = StartGame();
  // Changed in the backend only, behind the game's back. The 70 and 3 below therefore come from
  // the reply to the spend, 100 - 30 and 5 - 2.
  ASSERT_TRUE(backend_.UpdatePlayer(player().PlayerId(), [](kvtest::StoredPlayer& p) {
    p.coins = 100;
    p.gems = 5;
  }));
  std::vector<std::pair<std::int64_t, int>> changes;
  const auto subscription = player().OnCurrencyChanged.Subscribe([&](std::int64_t c, int g) {
    changes.push_back({c, g});
  });
  Outcome out;
  ASSERT_TRUE(
      run.RunToEnd(player().Spend(30, 2, "shop \"daily\"", [&](bool ok, const std::string& e) {
        ++out.calls;
        out.ok = ok;
        out.text = e;
      })));
  EXPECT_EQ(out.calls, 1);
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.text, "");
  EXPECT_EQ(player().Coins(), 70);
  EXPECT_EQ(player().Gems(), 3);
  // One event carries both balances; coins and gems do not report separately.
  EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, int>>{{70, 3}}));
  const auto body = platform::json::Parse(backend_.RequestsFor("spend").back().body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["coins"], 30);
  // The quotes inside the reason have to survive being written as JSON and read back.
  EXPECT_EQ((*body)["reason"], "shop \"daily\"");

  // Takes 10 coins and a gem, so 70 becomes 60. The 1000 asked for next is more than that: the
  // backend's own error code comes through, and the balance stays at 60.
  const Outcome refused = Run(run, "spend");
  ASSERT_TRUE(run.RunToEnd(player().Spend(1000, 0, "shop", [&](bool ok, const std::string& e) {
    EXPECT_FALSE(ok);
    out.text = e;
  })));
  EXPECT_EQ(out.text, "insufficient_funds");
  EXPECT_TRUE(refused.ok) << "10 coins and a gem were there";
  EXPECT_EQ(player().Coins(), 60);
  // The callback writes to a list that is local to this test, so it must be gone before the body
  // ends.
  player().OnCurrencyChanged.Unsubscribe(subscription);
}

TEST_F(AccountActionsTest, GoogleLinkAndSessionEnd) {
  GameRun& run = StartGame();
  const Outcome linked = Run(run, "google_auth");
  EXPECT_TRUE(linked.ok);
  EXPECT_EQ(linked.text, "");
  EXPECT_FALSE(backend_.Player(player().PlayerId())->googlePlayerId.empty());
  const auto body = platform::json::Parse(backend_.RequestsFor("google_auth").back().body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["game_id"], 1);
  EXPECT_EQ((*body)["server_auth_code"], "any-server-auth-code");

  ASSERT_TRUE(run.RunToEnd(player().SessionEnd()));
  EXPECT_EQ(backend_.RequestCount("session_end"), 1);
  // Nobody reads its reply: a big one is cut short at 64 KiB, and the session goes on.
  backend_.SetFault("session_end", kvtest::Fault::Huge(1u << 20).Times(1));
  // The reply is 1 MiB, sixteen times the limit. Cutting it off is logged and nothing more: the
  // player stays signed in.
  ASSERT_TRUE(run.RunToEnd(player().SessionEnd()));
  EXPECT_TRUE(logs_.Has("reply too large")) << logs_.Dump();
  EXPECT_TRUE(player().IsSignedIn());
  // The backend still accepts the token after two calls, so ending a session here does not sign
  // the player out.
  EXPECT_TRUE(backend_.IsSessionValid(player().SessionToken()));
}

}  // namespace
}  // namespace sdktest
