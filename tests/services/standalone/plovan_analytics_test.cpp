// The standalone analytics sender: the wire form, its triggers (real time, the count, pause,
// quit), the order kept across a failed batch, the delivery rule, the queue's bound and the pace
// of uploads while the endpoint fails.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/standalone/plovan_analytics.h"
#include "tests/services/standalone/standalone_fixture.h"

namespace standalonetest {
namespace {

using hub::PlovanAnalytics;
using kvtest::Fault;

// The tests follow events by their ids: LogIds queues a range, QueuedIds reads what still waits in
// the sender, ReceivedIds what the backend accepted, and Ids builds the expected list. A new
// sender queues an app launch with id 1 by itself, which is why expected lists start with 1 and
// counts are one higher than what was logged.
class PlovanAnalyticsTest : public StandaloneTest {
 protected:
  // Each call begins a new run, but the backend's records go on across runs, so a test with
  // several senders compares against a count taken beforehand.
  PlovanAnalytics& StartSender() {
    NewRun();
    return Place<PlovanAnalytics>();
  }
  // Counts the uploads that reached the backend, the failed ones included. ReceivedIds lists only
  // events of accepted batches.
  int Batches() const { return backend_.RequestCount(kAnalyticsPath, "batch"); }
  std::vector<int> ReceivedIds() const {
    std::vector<int> ids;
    for (const kvtest::ReceivedEvent& event : backend_.AnalyticsEvents())
      ids.push_back(event.e);
    return ids;
  }
  static std::vector<int> QueuedIds(const PlovanAnalytics& sender) {
    std::vector<int> ids;
    for (const PlovanAnalytics::AnalyticsEvent& event : sender.Queue())
      ids.push_back(event.e);
    return ids;
  }
  // Log is static and drops events while there is no sender, so StartSender has to come first.
  static void LogIds(int first, int count) {
    for (int id = first; id < first + count; ++id)
      PlovanAnalytics::Log(id, id * 2, 7);
  }
  // The list is taken by value and returned, so calls nest: Ids(Ids({1}, 100, 5), 200, 3) gives 1,
  // 100 to 104, 200 to 202.
  static std::vector<int> Ids(std::vector<int> head, int first, int count) {
    for (int id = first; id < first + count; ++id)
      head.push_back(id);
    return head;
  }
};

TEST_F(PlovanAnalyticsTest, TheFirstBatchStartsWithTheAppLaunchInTheWireForm) {
  PlovanAnalytics::Log(99, 1, 1);  // before any sender: dropped
  PlovanAnalytics& sender = StartSender();
  // The wire form carries whole seconds, hence the division. It is read before any step moves the
  // clock.
  const std::int64_t launchedAt = run_->wallClock().UnixMilliseconds() / 1000;
  EXPECT_GE(sender.SessionId(), 100000);
  EXPECT_LT(sender.SessionId(), 999999);
  ASSERT_EQ(sender.Queue().size(), 1u);
  // Three seconds stay below the 10 s timer, so the launch is still queued and shares a batch with
  // the next event, whose time must be 3 higher.
  run_->StepSeconds(3.0);
  PlovanAnalytics::Log(PlovanAnalytics::Event::LevelStart, 4, 0);
  PlovanAnalytics::FlushNow();
  run_->Pump();

  ASSERT_EQ(Batches(), 1);
  const kvtest::RecordedRequest batch = RequestsOn(kAnalyticsPath, "batch")[0];
  EXPECT_EQ(batch.method, "POST");
  EXPECT_EQ(batch.target, "/analytics/api.php?action=batch");
  EXPECT_EQ(batch.Header("Content-Type"), "application/json");
  // Doubled braces are literal ones for fmt. The body is compared as text, so the order of the
  // members counts too.
  EXPECT_EQ(batch.body, fmt::format(R"({{"events":[{{"g":1,"e":1,"v":1,"v2":0,"s":{0},"t":{1}}},)"
                                    R"({{"g":1,"e":10,"v":4,"v2":0,"s":{0},"t":{2}}}]}})",
                                    sender.SessionId(), launchedAt, launchedAt + 3));
  EXPECT_TRUE(sender.Queue().empty());
}

TEST_F(PlovanAnalyticsTest, UploadsGoOutOnRealTimeTheCountPauseAndQuit) {
  {
    SCOPED_TRACE("10 s of real time, the game clock stopped");
    StartSender();
    run_->engine().SetTimeScale(0);
    // 9.75 s is just short of the timer and the next half second takes it to 10.25 s. With the
    // time scale at 0, a timer on game time would not fire at all.
    run_->StepSeconds(9.75);
    EXPECT_EQ(Batches(), 0);
    run_->StepSeconds(0.5);
    EXPECT_EQ(Batches(), 1);
    EXPECT_EQ(ReceivedIds(), (std::vector<int>{1}));
    // An empty queue: the timer goes on firing and sends nothing.
    run_->StepSeconds(35.0);
    EXPECT_EQ(Batches(), 1);
  }
  {
    SCOPED_TRACE("the 20th queued event, on the next frame; logging alone never uploads");
    PlovanAnalytics& sender = StartSender();
    const int before = Batches();
    // 19 events and the app launch make 20. The upload waits for the next frame, so IsFlushing is
    // still false right after logging.
    LogIds(100, 19);
    EXPECT_FALSE(sender.IsFlushing());
    run_->Step();
    EXPECT_TRUE(sender.IsFlushing());
    PlovanAnalytics::Log(500, 0, 0);  // waits behind the batch
    run_->Pump();
    EXPECT_EQ(Batches(), before + 1);
    // The batch took the 20 events queued when it started. The one logged afterwards stays for the
    // next upload.
    EXPECT_EQ(QueuedIds(sender), (std::vector<int>{500}));
  }
  {
    SCOPED_TRACE("pause");
    StartSender();
    const int before = Batches();
    run_->engine().SetPaused(true);
    run_->Pump();
    EXPECT_EQ(Batches(), before + 1);
    run_->engine().SetPaused(false);
    run_->Pump();
    EXPECT_EQ(Batches(), before + 1) << "nothing new to send on resume";
  }
  {
    SCOPED_TRACE("quit");
    StartSender();
    const int before = Batches();
    LogIds(600, 2);
    run_->engine().SendQuit();
    run_->Pump();
    EXPECT_EQ(Batches(), before + 1);
    // Ids 600 and 601 were logged, so 601 at the end shows that the quit sent the queue to its
    // last event.
    EXPECT_EQ(backend_.AnalyticsEvents().back().e, 601);
  }
}

TEST_F(PlovanAnalyticsTest, AFailedBatchGoesBackInFrontOfTheEventsLoggedMeanwhile) {
  PlovanAnalytics& sender = StartSender();
  // The delay keeps the batch in flight long enough to log more events behind it, and Times(1)
  // lets the second upload succeed.
  backend_.SetFault("batch", Fault::Status(500).WithDelay(std::chrono::milliseconds(200)).Times(1));
  LogIds(100, 5);
  PlovanAnalytics::FlushNow();
  ASSERT_TRUE(sender.IsFlushing());
  LogIds(200, 3);
  PlovanAnalytics::FlushNow();  // one upload at a time
  ASSERT_TRUE(run_->StepUntil([&] { return !sender.IsFlushing(); }));
  EXPECT_EQ(Batches(), 1);
  // The order is that of logging: the failed batch with the launch and 100 to 104, then 200 to
  // 202.
  EXPECT_EQ(QueuedIds(sender), Ids(Ids({1}, 100, 5), 200, 3));
  EXPECT_EQ(logs_.Count("[Analytics] Flush failed: HTTP/1.1 500 Internal Server Error"), 1)
      << logs_.Dump();

  PlovanAnalytics::FlushNow();
  run_->Pump();
  EXPECT_EQ(Batches(), 2);
  EXPECT_EQ(ReceivedIds(), Ids(Ids({1}, 100, 5), 200, 3));
  EXPECT_TRUE(sender.Queue().empty());
}

TEST_F(PlovanAnalyticsTest, ABatchIsDeliveredOnlyWhenItsReplySaysOk) {
  struct Case {
    const char* name;
    Fault fault;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"a 200 without ok", Fault::Status(200, R"({"received":2})"), "the reply did not say ok"},
      {"a 200 that is not JSON", Fault::Garbage(), "the reply could not be read"},
      {"ok false", Fault::Refuse("too_big"), "too_big"},
      {"a dropped connection", Fault::Drop(), "[Analytics] Flush failed: "},
      {"a reply slower than the time-out", Fault::Slow(std::chrono::seconds(30)),
       "[Analytics] Flush failed: Request timeout"},
      {"a reply past 64 KiB", Fault::Huge(std::size_t{65} << 10),
       "[Analytics] Flush failed: reply too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlovanAnalytics& sender = StartSender();
    // The table row is const, so a copy gets the limit of one use. The flush at the end of the
    // round then meets a healthy backend.
    backend_.SetFault("batch", Fault(c.fault).Times(1));
    logs_.Clear();
    PlovanAnalytics::FlushNow();
    // The last argument lets the clocks run while the request is in flight. Without it the slow
    // reply could not reach its time-out.
    ASSERT_TRUE(run_->StepUntil([&] { return !sender.IsFlushing(); }, 0.25, true));
    EXPECT_EQ(QueuedIds(sender), (std::vector<int>{1})) << "kept for the next flush";
    EXPECT_EQ(logs_.Count(c.warning), 1) << logs_.Dump();
    PlovanAnalytics::FlushNow();
    run_->Pump();
    EXPECT_TRUE(sender.Queue().empty());
  }
}

TEST_F(PlovanAnalyticsTest, TheQueueKeepsTheNewestThousandEventsWhileTheEndpointFails) {
  backend_.SetFault("batch", Fault::Status(503));
  PlovanAnalytics& sender = StartSender();
  // With the launch this makes 1006 events for 1000 places, so the six oldest go: the launch and
  // 1000 to 1004. The warning comes once, not once per dropped event.
  LogIds(1000, 1005);
  ASSERT_EQ(sender.Queue().size(), PlovanAnalytics::MAX_QUEUED);
  EXPECT_EQ(sender.Queue().front().e, 1005) << "the app launch and 1000 to 1004 dropped";
  EXPECT_EQ(sender.Queue().back().e, 2004);
  EXPECT_EQ(logs_.Count("[Analytics] More than 1000 events waiting"), 1);
  // Past the 10 s timer: a full batch is sent, fails and returns to the queue without pushing it
  // over the bound.
  run_->StepSeconds(10.5);
  EXPECT_EQ(sender.Queue().size(), PlovanAnalytics::MAX_QUEUED) << "requeued within the bound";

  backend_.ClearFaults();
  run_->StepSeconds(10.0);
  EXPECT_TRUE(sender.Queue().empty());
  EXPECT_EQ(backend_.AnalyticsEvents().size(), PlovanAnalytics::MAX_QUEUED);
  // The number of dropped events is reported once uploads work again.
  EXPECT_EQ(logs_.Count("[Analytics] 6 events were dropped while the queue was full"), 1)
      << logs_.Dump();
}

TEST_F(PlovanAnalyticsTest, TwentyFiveEventsAgainstAFailingEndpointUploadOncePerTenSeconds) {
  backend_.SetFault("batch", Fault::Status(500));
  PlovanAnalytics& sender = StartSender();
  // 25 events with the launch, above the count of 20 from the start. The count trigger therefore
  // holds in every frame and only the pacing after a failure keeps uploads apart.
  LogIds(100, 24);
  std::vector<double> sentAt;
  for (int frame = 0; frame < 60 * 60; ++frame) {  // a minute at 60 frames a second
    run_->StepSeconds(1.0 / 60, 1.0 / 60);
    // Notes the game time of each upload in the frame it is first seen. Two uploads within one
    // frame would give two equal times and fail the gap check below.
    while (static_cast<int>(sentAt.size()) < Batches())
      sentAt.push_back(run_->clock().Now());
  }
  // One at the start and one every 10 s make six within the minute, or seven if the one at 60 s
  // still falls inside. The 9.99 below leaves room for rounding of the frame times.
  ASSERT_GE(sentAt.size(), 6u);
  EXPECT_LE(sentAt.size(), 7u);
  EXPECT_LT(sentAt[0], 0.1) << "the count starts the first at once";
  for (std::size_t i = 1; i < sentAt.size(); ++i)
    EXPECT_GE(sentAt[i] - sentAt[i - 1], 9.99) << "upload " << i;
  EXPECT_EQ(sender.Queue().size(), 25u);

  // After a success the count starts uploads again.
  backend_.ClearFaults();
  run_->StepSeconds(10.5);
  EXPECT_TRUE(sender.Queue().empty());
  const int before = Batches();
  LogIds(300, 20);
  // A quarter of a second is far below the timer, so this upload can only come from the count.
  run_->StepSeconds(0.25);
  EXPECT_EQ(Batches(), before + 1);
}

TEST_F(PlovanAnalyticsTest, WithoutABackendOriginEventsWaitAndASecondSenderRemovesItself) {
  PlovanSDK::SetBackendOrigin("");
  PlovanAnalytics& sender = StartSender();
  PlovanAnalytics& second = Place<PlovanAnalytics>();
  // The extra sender removes itself during these frames. It leaves no trace in the queue either,
  // where a second app launch would show.
  run_->StepFrames(2);
  EXPECT_EQ(PlovanAnalytics::Instance(), &sender);
  EXPECT_NE(PlovanAnalytics::Instance(), &second);
  EXPECT_EQ(sender.Queue().size(), 1u) << "one app launch";
  run_->StepSeconds(10.5);
  EXPECT_EQ(logs_.Count("[Analytics] Flush failed: Network error"), 1) << logs_.Dump();
  EXPECT_EQ(sender.Queue().size(), 1u);
  // The failure is reported without any request having reached the backend.
  EXPECT_TRUE(backend_.Requests().empty());
}

}  // namespace
}  // namespace standalonetest
