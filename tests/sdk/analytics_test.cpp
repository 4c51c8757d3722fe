// Analytics batching against the loopback backend: the 20-event and 10-second flushes, one
// batch in flight, a failed or unconfirmed batch back at the head of the queue, the wire form,
// pause and quit, events from before start-up, and the queue's bound.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::AnalyticsModule;

constexpr std::int64_t kServerTime = 1800000000;

void NoAutoSave(PlovanSDK::PlovanSDKManager& host) {
  host.autoSaveInterval = 0;
}

class AnalyticsTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    backend_.SetServerTime(kServerTime);
  }
  AnalyticsModule& analytics() { return AnalyticsModule::Instance(); }
  // The event ids the backend received, in order.
  std::vector<int> ReceivedIds() {
    std::vector<int> ids;
    for (const kvtest::ReceivedEvent& event : backend_.AnalyticsEvents())
      ids.push_back(event.e);
    return ids;
  }
  std::vector<int> QueuedIds() {
    std::vector<int> ids;
    for (const PlovanSDK::AnalyticsEvent& event : analytics().Queue())
      ids.push_back(event.e);
    return ids;
  }
  // Logs events with the ids first, first + 1, ... (count of them).
  void LogIds(int first, int count) {
    // An event gets v = id * 10 and v2 = 1, so event 12 carries 120 and 1, and a mix-up of fields
    // or events shows.
    for (int id = first; id < first + count; ++id)
      analytics().Log(id, id * 10, 1);
  }
  // Builds an expected id list: Ids({1}, 100, 19) is 1, then 100 to 118. head comes in by value,
  // so the caller's list is left as it was.
  static std::vector<int> Ids(std::vector<int> head, int first, int count) {
    for (int id = first; id < first + count; ++id)
      head.push_back(id);
    return head;
  }
};

TEST_F(AnalyticsTest, TheTwentiethEventStartsABatchAtOnceAndTheNextOneWaits) {
  GameRun& run = StartGame(NoAutoSave);
  // Start-up has already queued event 1, so 18 more make 19, one short of the trigger of 20; id
  // 118 is the twentieth.
  LogIds(100, 18);
  EXPECT_FALSE(analytics().IsFlushing()) << "19 queued with event 1";
  analytics().Log(118, 0, 0);
  EXPECT_TRUE(analytics().IsFlushing()) << "the 20th starts the upload in the same call";
  EXPECT_TRUE(analytics().Queue().empty());
  // Logged while the batch is in flight, so it must not join it: the batch holds 1 and 100 to 118,
  // twenty ids.
  analytics().Log(119, 0, 0);
  EXPECT_EQ(QueuedIds(), (std::vector<int>{119}));
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("batch"), 1);
  EXPECT_EQ(ReceivedIds(), Ids({1}, 100, 19));
  EXPECT_EQ(QueuedIds(), (std::vector<int>{119})) << "it waits for the next trigger";
  EXPECT_FALSE(analytics().IsFlushing());
}

TEST_F(AnalyticsTest, WaitingEventsGoOutEveryTenSecondsStampedWithTheServerClock) {
  GameRun& run = StartGame(NoAutoSave);
  // 4 + 5 = 9 seconds stay under the interval, and a further 1.5 bring it to 10.5. Logging at
  // second 4 keeps the time of logging apart from the time of sending.
  run.StepSeconds(4.0);
  LogIds(10, 3);
  run.StepSeconds(5.0);
  EXPECT_EQ(backend_.RequestCount("batch"), 0);
  run.StepSeconds(1.5);
  ASSERT_EQ(backend_.RequestCount("batch"), 1);
  const std::vector<kvtest::ReceivedEvent> events = backend_.AnalyticsEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].e, 1);
  EXPECT_EQ(events[0].t, kServerTime);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(events[i].e, 9 + i);
    EXPECT_EQ(events[i].v, (9 + i) * 10);
    EXPECT_EQ(events[i].v2, 1);
    EXPECT_EQ(events[i].t, kServerTime + 4) << "the server clock at logging";
    EXPECT_EQ(events[i].s, events[0].s) << "one session number per launch";
    EXPECT_EQ(events[i].p, PlovanSDK::PlayerModule::Instance().PlayerId());
  }

  // Nothing waiting: the next rounds send nothing; a new event goes with the next round.
  run.StepSeconds(20.0);
  EXPECT_EQ(backend_.RequestCount("batch"), 1);
  analytics().Log(13, 0, 0);
  run.StepSeconds(10.0);
  EXPECT_EQ(backend_.RequestCount("batch"), 2);
}

TEST_F(AnalyticsTest, TheTenSecondsAreGameTime) {
  GameRun& run = StartGame(NoAutoSave);
  // At half speed 19 real seconds are 9.5 of game time, and 20.5 are 10.25, so only the second
  // step crosses the ten seconds.
  run.engine().SetTimeScale(0.5f);
  run.StepSeconds(19.0);
  EXPECT_EQ(backend_.RequestCount("batch"), 0);
  run.StepSeconds(1.5);
  EXPECT_EQ(backend_.RequestCount("batch"), 1);
}

TEST_F(AnalyticsTest, AFailedBatchGoesBackAtTheHeadInOrderAndIsSentAgain) {
  GameRun& run = StartGame(NoAutoSave);
  // The delay holds the failing batch in flight while the lines below log more events and pull the
  // other triggers; without it the failure could come back before them.
  backend_.SetFault("batch",
                    kvtest::Fault::Status(500).WithDelay(std::chrono::milliseconds(200)).Times(1));
  LogIds(100, 19);
  ASSERT_TRUE(analytics().IsFlushing());
  LogIds(200, 2);
  // A second trigger while the batch is in flight sends nothing more.
  analytics().FlushNow();
  run.engine().SetPaused(true);
  run.engine().SetPaused(false);
  ASSERT_TRUE(run.StepUntil([&] { return !analytics().IsFlushing(); }));
  EXPECT_EQ(backend_.RequestCount("batch"), 1);
  // The failed twenty come before 200 and 201, which were logged later: putting them back at the
  // tail would break the order of logging.
  EXPECT_EQ(QueuedIds(), Ids(Ids({1}, 100, 19), 200, 2));

  analytics().FlushNow();
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("batch"), 2);
  EXPECT_EQ(ReceivedIds(), Ids(Ids({1}, 100, 19), 200, 2));
  EXPECT_TRUE(analytics().Queue().empty());
}

// Only a reply that reads and says ok true delivers a batch; every other answer keeps it for the
// next round of the 10-second timer.
TEST_F(AnalyticsTest, ABatchIsDeliveredOnlyWhenTheReplySaysOk) {
  // One way for a batch to go unconfirmed. fault is a function, so its Fault is made when the case
  // runs, and line is a piece of the log that must appear.
  struct Case {
    const char* name;
    std::function<kvtest::Fault()> fault;
    const char* line;  // the warning that tells of it
  };
  const Case cases[] = {
      {"a page that is not JSON", [] { return kvtest::Fault::Garbage(); },
       "[Analytics] Batch not confirmed (the reply could not be read); its 3 events stay queued"},
      {"ok false", [] { return kvtest::Fault::Refuse("busy\nforged line"); },
       "[Analytics] Batch not confirmed (busy\\nforged line); its 3 events stay queued"},
      {"an object without ok", [] { return kvtest::Fault::Garbage(R"({"received":3})"); },
       "[Analytics] Batch not confirmed (the reply did not say ok); its 3 events stay queued"},
      {"an error status", [] { return kvtest::Fault::Status(503); }, "[Net] POST"},
      {"a dropped connection", [] { return kvtest::Fault::Drop(); }, "[Net] POST"},
      {"a reply past the cap", [] { return kvtest::Fault::Huge(64 * 1024 + 1); },
       "failed: reply too large (more than 65536 bytes)"},
      {"an endless reply", [] { return kvtest::Fault::Endless(); },
       "failed: reply too large (more than 65536 bytes)"},
  };
  GameRun& run = StartGame(NoAutoSave);
  // Sends event 1 first, so each case starts with an empty queue and its batch holds exactly 3
  // events. The extra half second keeps the later 10-second steps clear of the timer's edge.
  run.StepSeconds(10.5);
  std::vector<int> expected = {1};
  ASSERT_EQ(ReceivedIds(), expected);
  int first = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.Clear();
    // The fault lasts for one request: the first ten seconds fail to deliver the batch, the next
    // ten deliver the same three events.
    backend_.SetFault("batch", c.fault().Times(1));
    LogIds(first, 3);
    run.StepSeconds(10.0);
    EXPECT_EQ(QueuedIds(), Ids({}, first, 3)) << "kept, in order";
    EXPECT_TRUE(logs_.Has(c.line)) << logs_.Dump();
    // The refusal carries a real line break, which the log must show as a backslash and an n.
    // Equal counts mean that each appearance of the text is in that escaped form; where the text
    // does not appear, both are 0.
    EXPECT_EQ(logs_.Count("forged line"), logs_.Count("busy\\nforged line"))
        << "a reply never starts a log line of its own";
    run.StepSeconds(10.0);
    EXPECT_TRUE(analytics().Queue().empty());
    expected = Ids(expected, first, 3);
    EXPECT_EQ(ReceivedIds(), expected) << "sent once, after";
    // New ids for each case, so an event sent twice or late cannot pass for one of another case.
    first += 10;
  }
}

TEST_F(AnalyticsTest, TheQueueKeepsTheNewestThousandEventsAndSaysWhatItDropped) {
  GameRun& run = StartGame(NoAutoSave);
  run.StepSeconds(10.5);
  // No Times here: the fault holds until ClearFaults, so no batch can relieve the queue while it
  // fills.
  backend_.SetFault("batch", kvtest::Fault::Status(500));
  logs_.Clear();
  // Twenty at a time start a batch that fails and comes back: the queue grows to its bound.
  LogIds(10000, 1200);
  run.Pump();
  run.StepSeconds(10.0);
  ASSERT_FALSE(analytics().IsFlushing());
  ASSERT_EQ(analytics().Queue().size(), AnalyticsModule::MAX_QUEUED);
  // 1200 logged less 1000 kept is 200 dropped from the head, so ids 10200 to 11199 remain. Event 1
  // was delivered before the fault and is the extra one in the count of received events below.
  EXPECT_EQ(QueuedIds().front(), 10200) << "the oldest went first";
  EXPECT_EQ(QueuedIds().back(), 11199);
  EXPECT_EQ(logs_.CountExact("[Analytics] More than 1000 events waiting: the oldest are dropped "
                             "until a batch gets through"),
            1)
      << "said once, not per event";

  backend_.ClearFaults();
  run.StepSeconds(10.0);
  EXPECT_TRUE(analytics().Queue().empty());
  const std::vector<int> received = ReceivedIds();
  EXPECT_EQ(received.size(), 1u + 1000u);
  EXPECT_EQ(received.back(), 11199);
  EXPECT_EQ(logs_.CountExact("[Analytics] 200 events were dropped while the queue was full"), 1);
}

TEST_F(AnalyticsTest, TheBatchIsOneRecordWithTheFieldsInOrderAndNoCredentials) {
  GameRun& run = StartGame(NoAutoSave);
  analytics().FlushNow();
  run.Pump();
  ASSERT_EQ(backend_.RequestCount("batch"), 1);
  const kvtest::RecordedRequest batch = backend_.RequestsFor("batch")[0];
  EXPECT_EQ(batch.method, "POST");
  EXPECT_EQ(batch.target, "/analytics/api.php?action=batch");
  EXPECT_EQ(batch.Header("Content-Type"), "application/json");
  // The whole body is compared, so field order and the lack of spaces count too. In the fmt
  // pattern doubled braces stand for single ones, and an empty pair takes a value.
  EXPECT_EQ(batch.body,
            fmt::format(R"({{"events":[{{"g":1,"e":1,"v":1,"v2":0,"s":{},"t":{},"p":"{}"}}]}})",
                        analytics().SessionId(), kServerTime,
                        PlovanSDK::PlayerModule::Instance().PlayerId()));
  EXPECT_EQ(batch.body.find("session_token"), std::string::npos);
}

TEST_F(AnalyticsTest, PauseAndQuitFlushWhatIsQueuedAndAnEmptyQueueSendsNothing) {
  GameRun& run = StartGame(NoAutoSave);
  run.engine().SetPaused(true);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("batch"), 1);
  run.engine().SetPaused(false);
  run.engine().SetPaused(true);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("batch"), 1) << "nothing was queued";
  run.engine().SetPaused(false);
  analytics().Log(12, 1, 0);
  // The run has to end before the count is taken: one event is well short of twenty and no ten
  // seconds pass, so only the quit sends event 12.
  EndRun();
  EXPECT_EQ(backend_.RequestCount("batch"), 2) << "the quit flushed the last event";
  EXPECT_EQ(ReceivedIds(), (std::vector<int>{1, 12}));
}

TEST_F(AnalyticsTest, EventsFromBeforeStartUpWaitForTheFirstFlush) {
  GameRun& run = NewRun();
  LogIds(10, 3);
  EXPECT_EQ(QueuedIds(), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(analytics().Queue()[0].p, "") << "no player yet";
  EXPECT_EQ(analytics().Queue()[0].t, run.wallClock().UnixMilliseconds() / 1000)
      << "no server clock yet: the device's";
  run.AddHost(NoAutoSave);
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  // Event 1 comes from start-up and joins behind the three already waiting; the queue from before
  // the host is kept, not replaced.
  EXPECT_EQ(QueuedIds(), (std::vector<int>{10, 11, 12, 1}));
  run.StepSeconds(10.5);
  EXPECT_EQ(ReceivedIds(), (std::vector<int>{10, 11, 12, 1}));
}

TEST_F(AnalyticsTest, TwentyEventsBeforeTheHostExistsStartNothingUntilItDoes) {
  GameRun& run = NewRun();
  LogIds(100, 25);
  EXPECT_FALSE(analytics().IsFlushing());
  EXPECT_EQ(analytics().Queue().size(), 25u);
  // Twenty-five are past the trigger, yet without a host no upload starts, not even as frames go
  // by.
  run.StepFrames(5);
  EXPECT_EQ(backend_.RequestCount("batch"), 0);
  run.AddHost(NoAutoSave);
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("batch"), 1) << "event 1 made it 26: over the trigger";
  EXPECT_EQ(ReceivedIds(), Ids(Ids({}, 100, 25), 1, 1));
}

}  // namespace
}  // namespace sdktest
