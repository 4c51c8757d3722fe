// The standalone time and rewards client: the status scanner, the server clock, start-up with
// and without a stored token, protected storage that refuses it, claims and their every answer,
// the periodic resync and the failures the sync reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/prefs/player_prefs.h"
#include "platform/secure/secure_store.h"
#include "services/standalone/time_manager.h"
#include "tests/services/standalone/standalone_fixture.h"

namespace standalonetest {
namespace {

using hub::TimeManager;
using kvtest::Fault;

// A midnight, so a daily wait of 86400 s ends exactly at the next one, 2026-01-02 00:00:00.
constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

// What the getters must return for one reward type. The order of the fields matters to the tables
// below: {false, 3600, 1} is unavailable, an hour to wait, a streak of 1.
struct Expected {
  bool available;
  std::int64_t wait;
  int streak;
};

class TimeManagerTest : public StandaloneTest {
 protected:
  void SetUp() override {
    StandaloneTest::SetUp();
    backend_.SetServerTime(kNewYear2026);
  }
  // The interval is set while the object is still inactive, so the client has it when it wakes. At
  // 0 the clock is synced once at start-up and not again.
  TimeManager& PlaceTime(float syncInterval = 0) {
    return Place<TimeManager>([&](TimeManager& time) { time.syncInterval = syncInterval; });
  }
  // A run whose client finished its start-up.
  TimeManager& StartClient(float syncInterval = 0) {
    // Ends any earlier run, so a client reference from a previous call must not be used after
    // this. The backend and the data folder stay, which makes a second call a restart of the app.
    NewRun();
    TimeManager& time = PlaceTime(syncInterval);
    EXPECT_TRUE(run_->StepUntil([] { return TimeManager::IsReady(); })) << logs_.Dump();
    // Being ready does not mean that every request has been answered, so the rest is served before
    // a test counts requests.
    run_->Pump();
    return time;
  }
  std::string DeviceId() { return platform::Device::Current().deviceUniqueIdentifier(); }
  // Gives "" for a missing entry as well as for an empty one; a test that must tell them apart
  // asks the store itself.
  std::string StoredToken() { return run_->secure().Get("pv_token_1_" + DeviceId()).value_or(""); }
  // Every token the backend handed out, to look for in the log.
  std::vector<std::string> IssuedTokens() const {
    std::vector<std::string> tokens;
    for (const kvtest::RecordedRequest& request : RequestsOn(kTimePath, "register")) {
      // Parsing without exceptions turns an unreadable reply into a value that is no object, so
      // the garbage replies some tests ask for are passed over. The tokens keep the order of the
      // requests, so at(0) belongs to the first register.
      auto reply = nlohmann::json::parse(request.replyBody, nullptr, false);
      if (reply.is_object() && reply.contains("token")) tokens.push_back(reply["token"]);
    }
    return tokens;
  }
  void ExpectNoTokenInLog() {
    for (const std::string& token : IssuedTokens()) {
      // An empty token would be found at position 0 of every line, and the search below would fail
      // without a leak.
      ASSERT_FALSE(token.empty());
      for (const platform::LogMessage& line : logs_.Lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.stackTrace.find(token), std::string::npos);
      }
    }
  }
  void ExpectCache(const std::map<std::string, Expected>& expected) {
    // The size is compared as well, so a type that should not be in the cache fails the check even
    // though the loop does not look for it.
    EXPECT_EQ(TimeManager::StatusCache().size(), expected.size());
    for (const auto& [type, want] : expected) {
      SCOPED_TRACE(type);
      // Must stop here on a missing type, because the next line dereferences the iterator that
      // find returns.
      ASSERT_TRUE(TimeManager::StatusCache().contains(type));
      EXPECT_EQ(TimeManager::StatusCache().find(type)->second.reward_type, type);
      EXPECT_EQ(TimeManager::IsRewardAvailable(type), want.available);
      EXPECT_EQ(TimeManager::SecondsUntilReward(type), want.wait);
      EXPECT_EQ(TimeManager::GetStreak(type), want.streak);
    }
  }
};

// The status reply is read as text, not as strict JSON, and the cases pin down what that means: a
// value counts only directly after its colon, a type only inside the rewards, and a cut-off reply
// is still read as far as it goes.
TEST_F(TimeManagerTest, TheStatusScannerReadsEachTypeInsideItsOwnObject) {
  struct Case {
    const char* name;
    std::string reply;
    std::map<std::string, Expected> expected;
  };
  // Holds seven types, of which the cache takes six: "spin" is there to show that an unlisted type
  // is ignored.
  const std::string full = R"({"ok":true,"server_time":5,"rewards":{)"
                           R"("daily":{"available":true,"wait_seconds":0,"streak":3},)"
                           R"("weekly":{"available":false,"wait_seconds":3600,"streak":1},)"
                           R"("ads_bonus":{"available":false,"wait_seconds":59,"streak":0},)"
                           R"("friend_gift":{"available":true,"wait_seconds":0,"streak":9},)"
                           R"("tournament":{"available":false,"wait_seconds":86400,"streak":2},)"
                           R"("daily_puzzle":{"available":true,"wait_seconds":0,"streak":12},)"
                           R"("spin":{"available":true,"wait_seconds":0,"streak":4}}})";
  // Each case lists the whole cache expected. In the overflow case 99999999999 is beyond
  // 2147483647, the largest 32-bit int, and the streak becomes 0, not a truncated number.
  const std::vector<Case> cases = {
      {"every known type",
       full,
       {{"daily", {true, 0, 3}},
        {"weekly", {false, 3600, 1}},
        {"ads_bonus", {false, 59, 0}},
        {"friend_gift", {true, 0, 9}},
        {"tournament", {false, 86400, 2}},
        {"daily_puzzle", {true, 0, 12}}}},
      {"a field missing in one type reads 0, not the next type's",
       R"({"rewards":{"daily":{"available":true,"wait_seconds":5},)"
       R"("weekly":{"available":false,"wait_seconds":7,"streak":4}}})",
       {{"daily", {true, 5, 0}}, {"weekly", {false, 7, 4}}}},
      {"a type without its fields",
       R"({"rewards":{"daily":{},"weekly":{"streak":2}}})",
       {{"daily", {false, 0, 0}}, {"weekly", {false, 0, 2}}}},
      {"a blank after the colon reads false and 0",
       R"({"rewards":{"daily":{"available": true,"wait_seconds": 30,"streak": 2}}})",
       {{"daily", {false, 0, 0}}}},
      {"signs and overflows read 0",
       R"({"rewards":{"daily":{"wait_seconds":-5,"streak":99999999999}}})",
       {{"daily", {false, 0, 0}}}},
      {"a missing type is skipped",
       R"({"rewards":{"weekly":{"available":true,"wait_seconds":0,"streak":1}}})",
       {{"weekly", {true, 0, 1}}}},
      {"a type named before the rewards does not count",
       R"({"daily":{"available":true},"rewards":{"weekly":{"available":true}}})",
       {{"weekly", {true, 0, 0}}}},
      {"a brace in a text ends nothing",
       R"({"rewards":{"daily":{"note":"}","available":true,"streak":6}}})",
       {{"daily", {true, 0, 6}}}},
      {"an object never closed runs to the end",
       R"({"rewards":{"daily":{"available":true,"streak":8)",
       {{"daily", {true, 0, 8}}}},
      {"pretty-printed types are not found", R"({"rewards":{"daily": {"available":true}}})", {}},
      {"no rewards", R"({"ok":true,"daily":{"available":true}})", {}},
      {"not JSON at all", "<html>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills the cache with six types first, so that entries surviving from an earlier reply would
    // show. Cases that expect an empty cache would otherwise prove little.
    TimeManager::ParseStatusResponse(full);
    TimeManager::ParseStatusResponse(c.reply);
    ExpectCache(c.expected);
  }
  // The last case left the cache empty, so it is filled again: 3600 s gives "1h 0m", and 59 s
  // stays below a minute and shows seconds only.
  TimeManager::ParseStatusResponse(full);
  EXPECT_EQ(TimeManager::FormatCountdown("weekly"), "1h 0m");
  EXPECT_EQ(TimeManager::FormatCountdown("ads_bonus"), "59s");
  EXPECT_EQ(TimeManager::FormatCountdown("daily"), "Available!");
  EXPECT_EQ(TimeManager::FormatCountdown("spin"), "Available!") << "not a scanned type";
  // For a type outside the cache the countdown text reads "Available!" while this getter says
  // false, so the text cannot stand in for the availability check.
  EXPECT_FALSE(TimeManager::IsRewardAvailable("spin"));
}

TEST_F(TimeManagerTest, TheServerClockCountsOnRealTimeFromItsSync) {
  GameRun& run = NewRun();
  EXPECT_EQ(TimeManager::ServerTime(), run.wallClock().UnixMilliseconds() / 1000)
      << "unsynced: the device's UTC clock";
  backend_.SetServerTime(1000);
  // Ten seconds pass before the client exists, so the sync happens at an uptime other than 0. A
  // clock that added the whole uptime to the server's time would be 10 s ahead.
  run.StepSeconds(10.0);
  ASSERT_DOUBLE_EQ(run.engine().realtimeSinceStartup(), 10.0);
  PlaceTime();
  Settle();
  EXPECT_EQ(TimeManager::ServerTime(), 1000);
  run.wallClock().AdvanceSeconds(86400.0 * 30);  // a device clock change moves nothing
  // 1000 + 5.9 = 1005.9, of which 1005 remains. With the uptime before the sync counted in, it
  // would be 1015.
  run.StepSeconds(5.9, 0.1);
  EXPECT_EQ(TimeManager::ServerTime(), 1005) << "the fraction is dropped";
  EXPECT_EQ(TimeManager::ServerDateString(), "1970-01-01");
  // 1005 s is 16 min 45 s after midnight, so the second is 45.
  EXPECT_EQ(TimeManager::ServerDateTime().second, 1005 % 60);
}

TEST_F(TimeManagerTest, AFirstStartRegistersOnceAndKeepsTheTokenInProtectedStorage) {
  int ready = 0;
  GameRun& run = NewRun();
  // Subscribed after NewRun, which resets the client's static state, and before the client is
  // placed, so the event cannot be missed.
  TimeManager::OnTimeReady().Subscribe([&] { ++ready; });
  TimeManager& time = PlaceTime();
  // Checked before any frame is stepped: the id is already filled in when the object becomes
  // active.
  EXPECT_EQ(time.playerId, DeviceId()) << "an empty player id becomes the device id";
  ASSERT_TRUE(run.StepUntil([] { return TimeManager::IsReady(); }));

  ASSERT_EQ(RequestsOn(kTimePath, "register").size(), 1u);
  const kvtest::RecordedRequest reg = RequestsOn(kTimePath, "register")[0];
  EXPECT_EQ(reg.method, "POST");
  EXPECT_EQ(reg.target, "/time/api.php?action=register");
  EXPECT_EQ(reg.Header("Content-Type"), "application/json");
  // Compared as text, so the order of the fields and the absence of blanks are part of what is
  // checked.
  EXPECT_EQ(reg.body, R"({"player_id":")" + DeviceId() + R"(","game_id":1})");
  const std::string token = IssuedTokens().at(0);
  EXPECT_EQ(StoredToken(), token);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("pv_token_1_" + DeviceId()))
      << "the token is no preference";
  // Only the date goes into the preferences, under a key of its own; the token itself stays in
  // protected storage.
  EXPECT_EQ(platform::PlayerPrefs::GetString("pv_token_date_1_" + DeviceId()), "2026-01-01");

  ASSERT_EQ(RequestsOn(kTimePath, "status").size(), 1u);
  EXPECT_EQ(RequestsOn(kTimePath, "status")[0].body, R"({"token":")" + token + R"("})");
  EXPECT_EQ(RequestsOn(kTimePath, "now").size(), 1u);
  EXPECT_EQ(RequestsOn(kTimePath, "now")[0].Header("Cache-Control"), "no-cache");
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(TimeManager::IsRewardAvailable("daily"));
  EXPECT_EQ(TimeManager::StatusCache().size(), 6u);
  EXPECT_EQ(logs_.CountExact("[TimeManager] Ready. Server time: 2026-01-01 00:00:00 UTC"), 1)
      << logs_.Dump();

  // The next start uses the stored token and registers no more.
  StartClient();
  // The backend's list spans both runs: the register count stays at 1, while a second status
  // carries the same token.
  EXPECT_EQ(RequestsOn(kTimePath, "register").size(), 1u);
  ASSERT_EQ(RequestsOn(kTimePath, "status").size(), 2u);
  EXPECT_EQ(RequestsOn(kTimePath, "status")[1].body, R"({"token":")" + token + R"("})");
  ExpectNoTokenInLog();
}

TEST_F(TimeManagerTest, ATokenProtectedStorageRefusesLastsTheRunAndTheNextStartRegistersAgain) {
  // A folder where the store writes its temporary file: every write of it fails.
  std::filesystem::create_directory(data_dir_.File(platform::SecureStore::kFileName) + ".tmp");
  StartClient();
  EXPECT_EQ(StoredToken(), "");
  const std::string token = IssuedTokens().at(0);
  TimeManager::ClaimResult result;
  // The claim must find the token in memory, as the store has none. That no second register goes
  // out shows it did.
  TimeManager::ClaimReward("daily", [&](const TimeManager::ClaimResult& r) { result = r; });
  run_->Pump();
  EXPECT_TRUE(result.Granted()) << result.error;
  EXPECT_EQ(RequestsOn(kTimePath, "claim").at(0).body,
            R"({"token":")" + token + R"(","reward_type":"daily"})");
  EXPECT_EQ(RequestsOn(kTimePath, "register").size(), 1u);

  // The new run begins with reset statics and nothing in the store, so the token is lost and the
  // register count goes from 1 to 2.
  StartClient();
  EXPECT_EQ(RequestsOn(kTimePath, "register").size(), 2u);
  ExpectNoTokenInLog();
}

TEST_F(TimeManagerTest, ARegisteredTokenHoldingANulIsNoToken) {
  // Protected storage cannot hold it whole, so it would be lost at every start.
  backend_.SetFault(kTimePath, "register",
                    Fault::Status(200, R"({"ok":true,"token":"0123456789abcdef\u0000secret"})"));
  StartClient();
  EXPECT_EQ(logs_.CountExact("[TimeManager] Register reply carries a token that cannot be stored"),
            1)
      << logs_.Dump();
  // Asks the store directly, since StoredToken would return "" for an empty entry too.
  EXPECT_FALSE(run_->secure().Get("pv_token_1_" + DeviceId()).has_value());
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("pv_token_date_1_" + DeviceId()));
  EXPECT_TRUE(RequestsOn(kTimePath, "status").empty()) << "no token, no status";
  EXPECT_TRUE(TimeManager::IsReady());

  // A claim registers again first and goes out without the refused token.
  TimeManager::ClaimReward("daily", nullptr);
  // The claim is sent only once the register has been answered, and between the two nothing may be
  // in flight. The second Pump serves the claim in that case.
  run_->Pump();
  run_->Pump();
  EXPECT_EQ(RequestsOn(kTimePath, "register").size(), 2u);
  ASSERT_EQ(RequestsOn(kTimePath, "claim").size(), 1u);
  EXPECT_EQ(RequestsOn(kTimePath, "claim")[0].body, R"({"token":"","reward_type":"daily"})");
  // Searches for the part before the NUL, which would be found even in a line that was cut off
  // there.
  EXPECT_EQ(logs_.Count("0123456789abcdef"), 0) << "the token never reaches the log";
}

TEST_F(TimeManagerTest, AClaimAnswersOnceWithTheServersResultOrWhatWentWrong) {
  TimeManager::ClaimResult before;
  int calls = 0;
  // With no client in place the callback runs before ClaimReward returns, so no frame is needed to
  // get the answer.
  TimeManager::ClaimReward("daily", [&](const TimeManager::ClaimResult& r) {
    before = r;
    ++calls;
  });
  EXPECT_EQ(calls, 1) << "without a client: at once";
  EXPECT_FALSE(before.ok);
  EXPECT_EQ(before.error, "Not initialised");
  // The callback is optional, also on this early way out.
  TimeManager::ClaimReward("daily", nullptr);

  StartClient();
  // Without a fault the backend answers the claim by its own rules; ok, result and error are what
  // the callback must receive.
  struct Case {
    const char* name;
    std::optional<Fault> fault;
    bool ok;
    std::string result;
    std::string error;
  };
  // The order matters. The first case uses up the daily reward, the second gets "too_soon" for
  // that very reason, and the failing ones rely on the reward still being claimed when they expect
  // a wait of 86400 s.
  const std::vector<Case> cases = {
      {"granted", std::nullopt, true, "granted", ""},
      {"too soon", std::nullopt, true, "too_soon", ""},
      {"a server error", Fault::Status(500), false, "",
       "Network error: HTTP/1.1 500 Internal Server Error"},
      {"not JSON", Fault::Garbage(), false, "", "Parse error"},
      {"refused", Fault::Refuse("invalid_token"), false, "", "invalid_token"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Limited to one request, so the fault does not reach the next case's claim.
    if (c.fault) backend_.SetFault("claim", Fault(*c.fault).Times(1));
    // Only the granted case needs the reward to be available; the later ones start with it already
    // claimed.
    ASSERT_TRUE(TimeManager::IsRewardAvailable("daily") || c.result != "granted");
    std::vector<TimeManager::ClaimResult> answers, raised;
    const auto id = TimeManager::OnRewardClaimed().Subscribe(
        [&](const TimeManager::ClaimResult& r) { raised.push_back(r); });
    // Taken before the claim, because the backend's list keeps growing from case to case.
    const std::size_t statuses = RequestsOn(kTimePath, "status").size();
    TimeManager::ClaimReward("daily",
                             [&](const TimeManager::ClaimResult& r) { answers.push_back(r); });
    ASSERT_TRUE(run_->StepUntil([&] { return !answers.empty(); }));
    // StepUntil stops as soon as the claim is answered, and the Pump that serves the following
    // status comes after this check. Only the first case really shows the mark, since the others
    // begin with the reward unavailable.
    EXPECT_FALSE(TimeManager::IsRewardAvailable("daily")) << "marked until the next status";
    run_->Pump();
    // Counted after the Pump, so that a second call of the callback or the event would be noticed.
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(raised.size(), 1u);
    const TimeManager::ClaimResult& answer = answers[0];
    EXPECT_EQ(answer.ok, c.ok);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.error, c.error);
    EXPECT_EQ(raised[0].result, answer.result);
    EXPECT_EQ(answer.Granted(), c.result == "granted");
    EXPECT_EQ(answer.TooSoon(), c.result == "too_soon");
    if (c.result == "granted") {
      EXPECT_EQ(answer.streak, 1);
      EXPECT_EQ(answer.claim_count, 1);
      EXPECT_EQ(answer.wait_seconds, 86400);
      EXPECT_EQ(answer.next_claim, "2026-01-02T00:00:00Z");
      EXPECT_EQ(answer.server_time, kNewYear2026);
    }
    // A failed claim asks for a status as well, which puts the server's view in place of the mark
    // set by the claim.
    EXPECT_EQ(RequestsOn(kTimePath, "status").size(), statuses + 1) << "a status follows";
    EXPECT_FALSE(TimeManager::IsRewardAvailable("daily")) << "claimed: the server says wait";
    EXPECT_EQ(TimeManager::SecondsUntilReward("daily"), 86400);
    // The handler refers to raised, which ends with this pass of the loop, so it must not stay
    // subscribed.
    TimeManager::OnRewardClaimed().Unsubscribe(id);
  }
  EXPECT_EQ(RequestsOn(kTimePath, "claim").at(0).Header("Content-Type"), "application/json");
  ExpectNoTokenInLog();
}

// The register fault stays until ClearFaults, so both the start-up and the first claim fail to get
// a token. The claim is sent all the same, and its caller hears the backend's refusal, not the
// register's failure.
TEST_F(TimeManagerTest, AClaimWithoutATokenRegistersFirstAndGoesOutEvenWhenThatFails) {
  backend_.SetFault(kTimePath, "register", Fault::Garbage());
  StartClient();
  EXPECT_EQ(logs_.Count("[TimeManager] Register parse error: "), 1) << logs_.Dump();
  EXPECT_TRUE(RequestsOn(kTimePath, "status").empty()) << "no token, no status";
  EXPECT_TRUE(TimeManager::IsReady()) << "start-up ends whatever its steps did";

  std::vector<TimeManager::ClaimResult> answers;
  TimeManager::ClaimReward("daily",
                           [&](const TimeManager::ClaimResult& r) { answers.push_back(r); });
  run_->Pump();
  run_->Pump();
  EXPECT_EQ(RequestsOn(kTimePath, "register").size(), 2u);
  ASSERT_EQ(RequestsOn(kTimePath, "claim").size(), 1u);
  EXPECT_EQ(RequestsOn(kTimePath, "claim")[0].body, R"({"token":"","reward_type":"daily"})");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, "invalid_token");

  // A status without a token answers nothing; with one it hands over the cache.
  int statusAnswers = 0;
  // Without a token the callback is not called at all, not even to report a failure, so a caller
  // must not wait for it.
  TimeManager::GetStatus([&](const TimeManager::StatusMap&) { ++statusAnswers; });
  run_->Pump();
  EXPECT_EQ(statusAnswers, 0);
  backend_.ClearFaults();
  // This claim is what brings the token: with the fault gone, the register before it succeeds, and
  // no restart is needed.
  TimeManager::ClaimReward("weekly", nullptr);
  run_->Pump();
  run_->Pump();
  TimeManager::GetStatus([&](const TimeManager::StatusMap& cache) {
    ++statusAnswers;
    EXPECT_EQ(cache.size(), 6u);
  });
  run_->Pump();
  EXPECT_EQ(statusAnswers, 1);
  // The claim above was granted, so the status now shows weekly as taken.
  EXPECT_FALSE(TimeManager::IsRewardAvailable("weekly"));
}

TEST_F(TimeManagerTest, TheClockResyncsEverySyncIntervalOrOnlyOnceAtZero) {
  StartClient(0);
  run_->StepSeconds(1200.0);
  // The one request is the sync at start-up; 1200 s with an interval of 0 add none.
  EXPECT_EQ(RequestsOn(kTimePath, "now").size(), 1u);

  StartClient(300);
  // The list still holds the earlier run's sync, so the checks below count from here and not from
  // 0.
  const std::size_t first = RequestsOn(kTimePath, "now").size();
  run_->StepSeconds(299.0);
  EXPECT_EQ(RequestsOn(kTimePath, "now").size(), first);
  // Set before the resync is due, so the next sync has a new time to bring.
  backend_.SetServerTime(kNewYear2026 + 7200);
  // 299 + 1.5 = 300.5 s, just past the interval. The clock has then counted about half a second
  // since the sync, which is dropped, so the time reads exactly the new base.
  run_->StepSeconds(1.5);
  EXPECT_EQ(RequestsOn(kTimePath, "now").size(), first + 1);
  EXPECT_EQ(TimeManager::ServerTime(), kNewYear2026 + 7200) << "the base moved";
  run_->StepSeconds(600.0);
  // 600 s more bring the total to 900.5 s, past the marks at 600 and 900: two syncs on top of the
  // one at 300.
  EXPECT_EQ(RequestsOn(kTimePath, "now").size(), first + 3);
}

TEST_F(TimeManagerTest, AFailedOrUnreadableSyncWarnsAndLeavesTheDeviceClock) {
  // The warning is matched as part of a line, so the dropped connection needs only the words
  // before the transport's own text.
  struct Case {
    const char* name;
    Fault fault;
    std::string warning;  // "" for none
  };
  const std::vector<Case> cases = {
      {"a server error", Fault::Status(500),
       "[TimeManager] Time sync failed: HTTP/1.1 500 Internal Server Error \u2014 using device "
       "time"},
      {"a dropped connection", Fault::Drop(), "[TimeManager] Time sync failed: "},
      {"not JSON", Fault::Garbage(), "[TimeManager] Time sync parse error: "},
      {"ok false", Fault::Refuse("busy"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.SetFault("now", c.fault);
    // The capture spans all runs of the test, so without this the earlier cases' warnings would be
    // counted again.
    logs_.Clear();
    StartClient();
    EXPECT_EQ(TimeManager::ServerTime(), run_->wallClock().UnixMilliseconds() / 1000);
    if (c.warning.empty()) {
      // A well-formed refusal is not logged. The shortened text covers both the "failed" and the
      // "parse error" warning.
      EXPECT_EQ(logs_.Count("[TimeManager] Time sync"), 0) << logs_.Dump();
    } else {
      EXPECT_EQ(logs_.Count(c.warning), 1) << logs_.Dump();
    }
    EXPECT_TRUE(TimeManager::IsReady());
  }
}

TEST_F(TimeManagerTest, WithoutABackendOriginTheClientCarriesOnWithTheDeviceClock) {
  // Must come before the client is placed, because its address defaults to the origin at that
  // time.
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = NewRun();
  PlaceTime(300);
  run.StepFrames(10);
  EXPECT_TRUE(TimeManager::IsReady());
  EXPECT_EQ(TimeManager::ServerTime(), run.wallClock().UnixMilliseconds() / 1000);
  EXPECT_EQ(logs_.Count("[TimeManager] Time sync failed: Network error"), 1) << logs_.Dump();
  TimeManager::ClaimResult result;
  TimeManager::ClaimReward("daily", [&](const TimeManager::ClaimResult& r) { result = r; });
  run.StepFrames(10);
  // The first "Network error: " is the claim's own prefix and the second is the transport's
  // message, the same one that ends the sync warning above.
  EXPECT_EQ(result.error, "Network error: Network error");
  // The backend is still running here, so an empty list shows that the client did not reach it by
  // an address kept from before.
  EXPECT_TRUE(backend_.Requests().empty());
}

}  // namespace
}  // namespace standalonetest
