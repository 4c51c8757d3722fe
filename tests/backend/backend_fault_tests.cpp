// Fault switches, and reading the backend's records while it serves.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace kvtest {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

json RegisterBody(const std::string& deviceId) {
  return {{"device_id", deviceId}, {"game_id", 1}};
}

// Builds the request text by hand for exchanges that bypass the HTTP client and look at the raw
// bytes. Content-Length is taken from the dumped body, because a larger number would leave the
// server waiting for bytes that never come.
std::string RawRegister(const std::string& deviceId) {
  std::string body = RegisterBody(deviceId).dump();
  return "POST /player/api.php?action=register HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

class BackendFaultTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no test runs against a backend that did not
  // start.
  void SetUp() override { ASSERT_TRUE(backend.Start()); }

  // Waits, without a deadline of its own, until the backend has recorded `count` requests.
  void AwaitRecorded(std::size_t count) {
    // Requests are recorded on arrival, before any delay, so this returns while a reply is still
    // held. If nothing arrives it spins until the test runner's own limit.
    while (backend.Requests().size() < count)
      std::this_thread::yield();
  }

  // Declared before the client because the client is built from it, and members are constructed in
  // order and destroyed in reverse.
  GameBackend backend;
  TestClient client{backend};
};

TEST_F(BackendFaultTest, StatusFaultAnswersTheStatusWithAJsonRefusalOrTheGivenBody) {
  backend.SetFault("register", Fault::Status(500));
  HttpReply reply = client.Post(kPlayerApi, "register", RegisterBody("device-0001"));
  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(reply.Error(), "server_error");
  EXPECT_FALSE(reply.Ok());

  // A given body is sent unchanged and the content type follows it: text/html for this page,
  // application/json for the JSON refusal below.
  backend.SetFault("register", Fault::Status(503, "<html>down</html>"));
  reply = client.Post(kPlayerApi, "register", RegisterBody("device-0001"));
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.body, "<html>down</html>");
  EXPECT_EQ(reply.contentType, "text/html");

  backend.SetFault("send_otp", Fault::Status(400, R"({"ok":false,"error":"Too many requests"})"));
  reply = client.Post(kPlayerApi, "send_otp", json::object());
  EXPECT_EQ(reply.status, 400);
  EXPECT_EQ(reply.Error(), "Too many requests");
  EXPECT_EQ(reply.contentType, "application/json");

  // A failed action stored nothing, but every request was recorded with its answer.
  EXPECT_TRUE(backend.Players().empty());
  std::vector<RecordedRequest> requests = backend.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].replyStatus, 500);
  EXPECT_EQ(requests[1].replyBody, "<html>down</html>");
}

TEST_F(BackendFaultTest, GarbageFaultAnswers200WithTextThatIsNotJson) {
  backend.SetFault("now", Fault::Garbage());
  HttpReply reply = client.Get(kTimeApi, "now");
  EXPECT_EQ(reply.status, 200);
  EXPECT_FALSE(reply.IsJson());
  EXPECT_FALSE(reply.body.empty());

  backend.SetFault("now", Fault::Garbage("ok"));
  EXPECT_EQ(client.Get(kTimeApi, "now").body, "ok");
}

TEST_F(BackendFaultTest, HugeFaultStreamsAJsonObjectOfExactlyTheGivenLength) {
  // 3 << 20 is 3145728 bytes. The record keeps only a note of that size, not the text itself.
  backend.SetFault("now", Fault::Huge(3 << 20));
  httplib::Client reader("127.0.0.1", backend.Port());
  httplib::Result result = reader.Get("/time/api.php?action=now");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(3 << 20));
  EXPECT_EQ(result->body.size(), static_cast<std::size_t>(3 << 20));
  // Parsing with exceptions off yields a discarded value for bad JSON, so a damaged reply fails
  // the is_object check instead of throwing.
  json reply = json::parse(result->body, nullptr, false);
  ASSERT_TRUE(reply.is_object());
  EXPECT_EQ(reply["ok"], true);
  EXPECT_EQ(backend.Requests().back().replyBody, "(3145728 bytes)");

  // Below its frame it is the frame alone.
  backend.SetFault("now", Fault::Huge(1));
  // The bare frame is 20 bytes, so a requested length of 1 still gives a complete JSON object with
  // empty padding.
  EXPECT_EQ(client.Get(kTimeApi, "now").body, R"({"ok":true,"pad":""})");
}

TEST_F(BackendFaultTest, EndlessFaultStreamsUntilTheClientGoesAwayOrTheBackendStops) {
  // Limited to one request so that the plain call further down gets a normal answer again.
  backend.SetFault("now", Fault::Endless().Times(1));
  std::size_t received = 0;
  std::string head;
  httplib::Client reader("127.0.0.1", backend.Port());
  httplib::Result cut =
      reader.Get("/time/api.php?action=now", [&](const char* data, std::size_t length) {
        // Keeps just the start of the stream, at most 63 bytes, which is enough for the prefix
        // check without holding megabytes.
        if (head.size() < 32) head.append(data, std::min<std::size_t>(length, 32));
        received += length;
        // Returning false tells httplib to cancel, which is why the result is falsy even though
        // the server sent valid data.
        return received < (4u << 20);  // the client gives up after 4 MiB
      });
  EXPECT_FALSE(cut) << "the reply was still going";
  EXPECT_GE(received, 4u << 20);
  EXPECT_EQ(head.rfind(R"({"ok":true,"pad":"xx)", 0), 0u) << head;
  EXPECT_EQ(backend.Requests().back().replyBody, "(endless reply)");

  // The server goes on answering; a reader that never gives up is ended by Stop.
  EXPECT_TRUE(client.Get(kTimeApi, "now").Ok());
  backend.SetGlobalFault(Fault::Endless());
  // Atomic because the receiving thread adds to it while this thread polls it.
  std::atomic<std::size_t> streamed{0};
  std::thread patient([&] {
    httplib::Client own("127.0.0.1", backend.Port());
    own.Get("/time/api.php?action=now", [&](const char*, std::size_t length) {
      streamed += length;
      return true;
    });
  });
  // Waits for 1 MiB so that Stop is called in the middle of a stream and not before the request
  // has arrived.
  while (streamed < (1u << 20))
    std::this_thread::yield();
  // Stop has to come before join: this reader accepts everything, so its thread ends only when the
  // server breaks off.
  backend.Stop();
  patient.join();
  EXPECT_FALSE(backend.IsRunning());
}

TEST_F(BackendFaultTest, RefuseFaultAnswers200OkFalseWithTheErrorAndCode) {
  // The refusal travels with HTTP status 200, so a caller has to look at the ok field and not at
  // the status alone.
  backend.SetFault("save", Fault::Refuse("session expired", "SESSION_EXPIRED"));
  HttpReply reply = client.Post(kPlayerApi, "save", json::object());
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, R"({"ok":false,"error":"session expired","code":"SESSION_EXPIRED"})");

  // Without a code argument the code field is left out altogether instead of being sent empty.
  backend.SetFault("load", Fault::Refuse("invalid_session"));
  EXPECT_EQ(client.Post(kPlayerApi, "load", json::object()).body,
            R"({"ok":false,"error":"invalid_session"})");
}

TEST_F(BackendFaultTest, DropFaultClosesTheConnectionWithoutAByte) {
  // The same raw request works first, which shows that the empty reply below comes from the fault
  // and not from a malformed request.
  RawResult healthy = RawExchange(backend.Port(), RawRegister("device-0001"));
  EXPECT_EQ(healthy.received.rfind("HTTP/1.1 200", 0), 0u) << healthy.received;

  backend.SetFault("register", Fault::Drop());
  RawResult dropped = RawExchange(backend.Port(), RawRegister("device-0002"));
  EXPECT_TRUE(dropped.connected);
  EXPECT_TRUE(dropped.closedByPeer);
  EXPECT_EQ(dropped.received, "");

  HttpReply viaClient = client.Post(kPlayerApi, "register", RegisterBody("device-0003"));
  EXPECT_FALSE(viaClient.delivered);
  // Only the healthy registration stored a player, although all three were recorded. A replyStatus
  // of 0 marks a request that got no reply.
  EXPECT_EQ(backend.Players().size(), 1u);
  EXPECT_EQ(backend.RequestCount("register"), 3);
  EXPECT_EQ(backend.Requests().back().replyStatus, 0);

  // The server itself is unharmed.
  backend.ClearFault("register");
  EXPECT_TRUE(client.Post(kPlayerApi, "register", RegisterBody("device-0004")).Ok());
}

TEST_F(BackendFaultTest, SlowFaultHoldsTheReplyThenAnswersNormally) {
  backend.SetFault("register", Fault::Slow(seconds(60)));
  HttpReply reply;
  std::thread caller([&] {
    // The client's 120 s limit is longer than the 60 s hold, so the caller cannot give up first.
    // Neither time is waited out, because Stop ends the hold.
    reply =
        TestClient(backend, seconds(120)).Post(kPlayerApi, "register", RegisterBody("device-0001"));
  });
  AwaitRecorded(1);
  // Received, not answered, nothing stored yet.
  EXPECT_EQ(backend.Requests()[0].replyStatus, 0);
  EXPECT_TRUE(backend.Players().empty());
  // Stopping cuts the wait short; the held request is then answered as usual.
  backend.Stop();
  // The thread assigns reply, so it must be joined before reply is read.
  caller.join();
  EXPECT_TRUE(reply.Ok()) << reply.transportError << reply.body;
  EXPECT_EQ(backend.Players().size(), 1u);
}

TEST_F(BackendFaultTest, SlowFaultOutlastsAClientTimeOutAndSurvivesTheClosedPeer) {
  backend.SetFault("now", Fault::Slow(seconds(60)));
  // The client gives up after 200 ms while the handler is still holding the reply.
  HttpReply reply = TestClient(backend, milliseconds(200)).Get(kTimeApi, "now");
  EXPECT_FALSE(reply.delivered);
  // The held handler now writes to a connection its client has closed.
  backend.Stop();
  ASSERT_TRUE(backend.Start());
  // The 60 s hold was set without a request limit, so it is removed before checking that the
  // restarted server answers.
  backend.ClearFaults();
  EXPECT_TRUE(client.Get(kTimeApi, "now").Ok());
}

TEST_F(BackendFaultTest, DelayCombinesWithAnotherFault) {
  backend.SetFault("now", Fault::Status(502).WithDelay(seconds(60)));
  HttpReply reply;
  std::thread caller([&] { reply = TestClient(backend, seconds(120)).Get(kTimeApi, "now"); });
  AwaitRecorded(1);
  EXPECT_EQ(backend.Requests()[0].replyStatus, 0);
  // Stopping shortens only the delay; the status fault behind it still applies, so the caller
  // receives 502 and not a normal answer.
  backend.Stop();
  caller.join();
  EXPECT_EQ(reply.status, 502);
}

TEST_F(BackendFaultTest, PathAndActionBeatsActionWhichBeatsGlobal) {
  backend.SetGlobalFault(Fault::Status(500));
  backend.SetFault("register", Fault::Status(502));
  // Three levels are now active: 503 for this path and action, 502 for register on any other path,
  // and 500 for everything else.
  backend.SetFault(kTimeApi, "register", Fault::Status(503));

  EXPECT_EQ(client.Get(kTimeApi, "now").status, 500);
  EXPECT_EQ(client.Post(kPlayerApi, "register", RegisterBody("device-0001")).status, 502);
  EXPECT_EQ(client.Post(kTimeApi, "register", {{"player_id", "1"}, {"game_id", 1}}).status, 503);

  // Removing the most specific fault uncovers the one below it, so the same request now gets 502
  // instead of 503.
  backend.ClearFault(kTimeApi, "register");
  EXPECT_EQ(client.Post(kTimeApi, "register", {{"player_id", "1"}, {"game_id", 1}}).status, 502);
  backend.ClearFaults();
  EXPECT_TRUE(client.Get(kTimeApi, "now").Ok());
  EXPECT_TRUE(client.Post(kPlayerApi, "register", RegisterBody("device-0001")).Ok());
}

TEST_F(BackendFaultTest, TimesLimitsAFaultToTheNextRequests) {
  // Two requests use the fault up and the third is answered normally, with no call to clear it. A
  // global fault counts down in the same way.
  backend.SetFault("register", Fault::Status(500).Times(2));
  EXPECT_EQ(client.Post(kPlayerApi, "register", RegisterBody("device-0001")).status, 500);
  EXPECT_EQ(client.Post(kPlayerApi, "register", RegisterBody("device-0001")).status, 500);
  EXPECT_TRUE(client.Post(kPlayerApi, "register", RegisterBody("device-0001")).Ok());

  backend.SetGlobalFault(Fault::Garbage().Times(1));
  EXPECT_FALSE(client.Get(kTimeApi, "now").IsJson());
  EXPECT_TRUE(client.Get(kTimeApi, "now").Ok());
}

// Six threads register one device each and then alternate saves and analytics batches, while
// another thread keeps reading the records. The totals afterwards show whether an update was lost:
// 6 * 15 = 90 saves and 90 events.
TEST_F(BackendFaultTest, ReadsAreSafeWhileTheServerAnswersFromManyThreads) {
  constexpr int kThreads = 6;
  constexpr int kRoundsEach = 15;
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads run; the variables
    // taken by reference outlive the threads, which are joined below.
    callers.emplace_back([&, t] {
      TestClient own(backend);
      Account account = RegisterDevice(own, "device-" + std::to_string(t));
      for (int round = 0; round < kRoundsEach; ++round) {
        json data = {{"round", round}};
        if (!own.Post(kPlayerApi, "setdata", Credentials(account, {{"data", data}})).Ok()) {
          failures++;
        }
        // The nested braces make events an array holding a single event object, so each batch adds
        // one event.
        json batch = {{"events",
                       {{{"g", 1},
                         {"e", 10},
                         {"v", round},
                         {"v2", t},
                         {"s", 1},
                         {"t", 0},
                         {"p", account.playerId}}}}};
        if (!own.Post(kAnalyticsApi, "batch", batch).Ok()) failures++;
      }
    });
  }
  std::thread reader([&] {
    // The results are thrown away; these calls exist to overlap with the writers.
    while (!done) {
      backend.Requests();
      backend.RequestCounts();
      backend.Players();
      backend.AnalyticsEvents();
      backend.RequestCount("setdata");
    }
  });
  for (std::thread& caller : callers)
    caller.join();
  // Set only after every caller has finished, so the reads go on for as long as there are writes.
  // Joining the reader before this would never return.
  done = true;
  reader.join();

  EXPECT_EQ(failures, 0);
  EXPECT_EQ(backend.RequestCount("register"), kThreads);
  EXPECT_EQ(backend.RequestCount("setdata"), kThreads * kRoundsEach);
  EXPECT_EQ(backend.AnalyticsEvents().size(), static_cast<std::size_t>(kThreads * kRoundsEach));
  for (const StoredPlayer& player : backend.Players()) {
    // Each save raises the version by one, so 15 saves give 15, and the data left is from the last
    // round, 14.
    EXPECT_EQ(player.saveVersion, kRoundsEach);
    EXPECT_EQ(player.data["round"], kRoundsEach - 1);
  }
  std::vector<RecordedRequest> requests = backend.Requests();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // Numbers follow the recorded order from 0 without gaps or repeats, even when requests arrive
    // at the same time.
    EXPECT_EQ(requests[i].index, static_cast<std::int64_t>(i));
  }
}

TEST_F(BackendFaultTest, StopReturnsWhileAClientKeepsItsConnectionOpen) {
  httplib::Client keeper("127.0.0.1", backend.Port());
  // The client asks to keep the connection and stays alive past Stop, so an idle connection, if
  // the server left one, could hold up the shutdown.
  keeper.set_keep_alive(true);
  httplib::Result first = keeper.Get("/time/api.php?action=now");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  // The server closes every connection after its one reply, so none idles when Stop comes.
  EXPECT_EQ(first->get_header_value("Connection"), "close");
  backend.Stop();
  EXPECT_FALSE(backend.IsRunning());
}

}  // namespace
}  // namespace kvtest
