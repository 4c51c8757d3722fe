// The server clock: device clock before and without a sync, server base plus real time after.

#include <gtest/gtest.h>

#include <string>

#include "sdk/analytics/analytics_module.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/time/time_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::TimeModule;

// Runs the time module without a host, so the tests decide when a sync happens.
class ServerClockTest : public SdkTest {
 protected:
  // A run whose real time stands at `realTime` seconds when the sync's answer is applied.
  GameRun& RunAt(double realTime) {
    GameRun& run = NewRun();
    run.Step(realTime);
    return run;
  }
  // RunToEnd uses a dt of 0 here, so the clocks do not move during the exchange and the expected
  // seconds are exact. A failed ASSERT leaves only this helper; the calling test goes on.
  void Sync(GameRun& run) { ASSERT_TRUE(run.RunToEnd(TimeModule::Instance().Sync())); }
};

TEST_F(ServerClockTest, WithoutNetworkTheClockIsTheDeviceUtcClock) {
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = RunAt(3.0);
  // The last 999 ms must be dropped, not rounded up: 1767268800999 / 1000 gives 1767268800, which
  // is noon UTC on 2026-01-01.
  run.wallClock().SetUnixMilliseconds(1767268800999);
  Sync(run);
  EXPECT_FALSE(TimeModule::Instance().IsSynced());
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1767268800);
  EXPECT_EQ(TimeModule::Instance().ServerDateString(), "2026-01-01");
}

TEST_F(ServerClockTest, CountsOnFromTheSyncOnTheRealTimeClockDroppingTheFraction) {
  backend_.SetServerTime(1000);
  GameRun& run = RunAt(10.0);
  Sync(run);
  ASSERT_TRUE(TimeModule::Instance().IsSynced());
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1000);
  // The clock goes from 10.0 to 15.9, so 5.9 s have passed since the sync. Truncation gives 1000 +
  // 5 = 1005, where rounding would give 1006; 1005 s is 16 min 45 s after the epoch.
  run.Step(5.9);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1005);
  EXPECT_EQ(TimeModule::Instance().ServerDateString(), "1970-01-01");
  const platform::DateTime when = TimeModule::Instance().ServerDateTime();
  EXPECT_EQ(when.minute, 16);
  EXPECT_EQ(when.second, 45);
}

TEST_F(ServerClockTest, ChangingTheDeviceClockAfterASyncDoesNotMoveIt) {
  backend_.SetServerTime(1700000000);
  GameRun& run = RunAt(2.0);
  Sync(run);
  // The device clock goes back 30 days and later forward 365, and neither may show in the result.
  // Only the 61 s on the engine clock count, and they are seen without a frame in between.
  run.wallClock().AdvanceSeconds(-86400.0 * 30);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1700000000);
  run.wallClock().AdvanceSeconds(86400.0 * 365);
  run.clock().Advance(61.0);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1700000061);
}

// One reply that must not be accepted as a sync; name identifies the case in a failure message.
struct ReplyCase {
  const char* name;
  std::function<kvtest::Fault()> fault;
};

TEST_F(ServerClockTest, UnusableRepliesLeaveItUnsynced) {
  // The cases that answer 200 with JSON spoil one field each. The last one has a good body under a
  // 503, so it passes only if the status is checked as well.
  const ReplyCase cases[] = {
      {"unix 0", [] { return kvtest::Fault::Status(200, R"({"ok":true,"unix":0})"); }},
      {"ok false", [] { return kvtest::Fault::Status(200, R"({"ok":false,"unix":5000})"); }},
      {"missing ok", [] { return kvtest::Fault::Status(200, R"({"unix":5000})"); }},
      {"not JSON", [] { return kvtest::Fault::Garbage(); }},
      {"unix as text", [] { return kvtest::Fault::Status(200, R"({"ok":true,"unix":"5000"})"); }},
      {"error status with a good body",
       [] { return kvtest::Fault::Status(503, R"({"ok":true,"unix":5000})"); }},
  };
  for (const ReplyCase& c : cases) {
    backend_.SetFault("now", c.fault());
    // A fresh run per case resets the facade, so no case can lean on the outcome of the one
    // before.
    GameRun& run = RunAt(1.0);
    Sync(run);
    EXPECT_FALSE(TimeModule::Instance().IsSynced()) << c.name;
    EXPECT_EQ(TimeModule::Instance().ServerNow(), run.wallClock().UnixMilliseconds() / 1000)
        << c.name;
  }
}

TEST_F(ServerClockTest, AFailedLaterSyncKeepsTheBaseAndAGoodOneMovesIt) {
  backend_.SetServerTime(5000);
  GameRun& run = RunAt(1.0);
  Sync(run);
  backend_.SetFault("now", kvtest::Fault::Status(500));
  // The base of 5000 was taken at 1.0 s and the clock now reads 5.0 s. If the failed sync dropped
  // or moved the base, the result would not be 5004.
  run.Step(4.0);
  Sync(run);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 5004);
  backend_.ClearFaults();
  backend_.SetServerTime(9000);
  Sync(run);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 9000);
}

TEST_F(ServerClockTest, StartUpSyncsFirstAndAnalyticsStampsWithIt) {
  backend_.SetServerTime(1800000000);
  GameRun& run = StartGame();
  EXPECT_EQ(backend_.Requests().at(0).action, "now");
  ASSERT_TRUE(TimeModule::Instance().IsSynced());
  const auto& queue = PlovanSDK::AnalyticsModule::Instance().Queue();
  ASSERT_EQ(queue.size(), 1u);
  // Frames outside requests still move the clock by 1/60 s each, but that stays below a whole
  // second and is truncated away.
  EXPECT_EQ(queue[0].t, 1800000000) << "no real time passed while the requests were in flight";
  EXPECT_EQ(queue[0].g, 1);
  EXPECT_EQ(queue[0].v, 1);
  EXPECT_EQ(queue[0].v2, 0);
  // The range is half-open: 100000 is allowed and 999999 is not.
  EXPECT_GE(queue[0].s, 100000);
  EXPECT_LT(queue[0].s, 999999);
  run.Step(30.0);
  EXPECT_EQ(TimeModule::Instance().ServerNow(), 1800000030);
}

TEST_F(ServerClockTest, EventsLoggedWithoutASyncCarryTheDeviceTime) {
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = StartGame();
  const auto& queue = PlovanSDK::AnalyticsModule::Instance().Queue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].t, run.wallClock().UnixMilliseconds() / 1000);
  // No registration succeeded, so the event has no player id to carry; after an online start p
  // holds that id.
  EXPECT_EQ(queue[0].p, "");
}

}  // namespace
}  // namespace sdktest
