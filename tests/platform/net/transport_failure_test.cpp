#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/net/http_client.h"
#include "platform/net/web_request.h"
#include "tests/platform/net/net_fixture.h"
#include "tests/platform/net/test_servers.h"

namespace {

using nettest::RawTcpServer;
using platform::WebRequest;
using platform::WebRequestResult;

// A loopback port that nothing listens on.
int ClosedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

class TransportFailureTest : public nettest::NetTest {};

TEST_F(TransportFailureTest, ATimeOutOnTheRealTimeClockAbortsTheTransfer) {
  RawTcpServer silent(RawTcpServer::Behaviour::HoldUntilClientCloses);
  WebRequest request = WebRequest::Get(silent.Url("/slow?session_token=SECRET"));
  request.SetTimeout(5);
  int calls = 0;
  request.OnComplete([&](const WebRequest&) { ++calls; });
  request.Send();
  ASSERT_TRUE(StepUntil([&] { return silent.requests() == 1; }));

  // Game time does not count, nor does real time short of the limit.
  harness.engine().SetTimeScale(0);
  harness.clock().Advance(4.9);
  harness.engine().Step();
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(client.InFlightCount(), 1u);

  harness.clock().Advance(0.1);
  harness.engine().Step();
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request timeout");
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.InFlightCount(), 0u);
  EXPECT_TRUE(silent.WaitForClientCloses(1, nettest::kWallLimitSeconds));
  EXPECT_EQ(harness.logs().CountExact("[Net] GET " + silent.Url("/slow") +
                                      " failed: Request timeout (after 5 s)"),
            1)
      << harness.logs().Dump();
  EXPECT_FALSE(harness.logs().Has("SECRET"));
}

TEST_F(TransportFailureTest, WithoutATimeOutARequestWaitsAnyLength) {
  RawTcpServer silent(RawTcpServer::Behaviour::HoldUntilClientCloses);
  WebRequest request = WebRequest::Get(silent.Url("/slow"));
  request.SetTimeout(0);
  request.Send();
  ASSERT_TRUE(StepUntil([&] { return silent.requests() == 1; }));
  harness.clock().Advance(3600);
  harness.engine().Step();
  EXPECT_FALSE(request.IsDone());

  // A time-out set while it runs counts from the send.
  request.SetTimeout(60);
  harness.engine().Step();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.error(), "Request timeout");
  EXPECT_TRUE(silent.WaitForClientCloses(1, nettest::kWallLimitSeconds));
}

TEST_F(TransportFailureTest, AnAbortedTransferClosesItsConnection) {
  RawTcpServer silent(RawTcpServer::Behaviour::HoldUntilClientCloses);
  WebRequest request = WebRequest::Post(silent.Url("/slow"), R"({"a":1})").Send();
  ASSERT_TRUE(StepUntil([&] { return silent.requests() == 1; }));
  request.Abort();
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_TRUE(silent.WaitForClientCloses(1, nettest::kWallLimitSeconds));
  // An abort is the caller's choice, not a failure to report.
  EXPECT_EQ(harness.logs().Count("[Net]"), 0) << harness.logs().Dump();
}

TEST_F(TransportFailureTest, ConnectionsThatFailReadAsConnectionErrors) {
  RawTcpServer dropping(RawTcpServer::Behaviour::CloseAfterRequest);
  struct Case {
    std::string url;
    std::string error;
  };
  const std::vector<Case> cases = {
      {dropping.Url("/dropped?session_token=SECRET"), "Received no data in response"},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/closed?session_token=SECRET",
       "Cannot connect to destination host"},
  };
  for (const Case& c : cases) {
    harness.logs().Clear();
    WebRequest request = WebRequest::Get(c.url).Send();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError) << c.url;
    EXPECT_EQ(request.error(), c.error);
    EXPECT_EQ(request.responseCode(), 0);
    ASSERT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 1) << harness.logs().Dump();
    const std::string& line = harness.logs().Lines().front().text;
    EXPECT_TRUE(line.starts_with("[Net] GET http://127.0.0.1:")) << line;
    EXPECT_NE(line.find("failed: " + c.error + " (curl "), std::string::npos) << line;
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  }
}

// A component whose routine waits for a request, as the SDK's routines do.
class Fetcher : public platform::Component {
 public:
  std::vector<std::string> steps;
  WebRequest request;

  platform::Routine Fetch(std::string url, double timeout) {
    request = WebRequest::Get(std::move(url));
    request.SetTimeout(timeout);
    request.Send();
    steps.push_back("sent");
    co_await request;
    steps.push_back(request.result() == WebRequestResult::Success ? "ok " + request.text()
                                                                  : "failed " + request.error());
  }
};

TEST_F(TransportFailureTest, ARoutineAwaitsARequestToItsEnd) {
  nettest::LoopbackHttpServer server([](httplib::Server& routes) {
    routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
  });
  RawTcpServer silent(RawTcpServer::Behaviour::HoldUntilClientCloses);
  auto* fetcher = platform::CreateGameObject("Fetcher")->AddComponent<Fetcher>();
  auto* waiter = platform::CreateGameObject("Waiter")->AddComponent<Fetcher>();
  harness.Step();

  fetcher->StartCoroutine(fetcher->Fetch(server.Url("/hello"), 8));
  waiter->StartCoroutine(waiter->Fetch(silent.Url("/slow"), 2));
  EXPECT_EQ(fetcher->steps, (std::vector<std::string>{"sent"}));
  ASSERT_TRUE(StepUntil([&] { return fetcher->request.IsDone(); }));
  harness.engine().Step();  // the routine sees it in the next frame's routine step
  EXPECT_EQ(fetcher->steps, (std::vector<std::string>{"sent", "ok hello"}));

  ASSERT_TRUE(StepUntil([&] { return silent.requests() == 1; }));
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"sent"}));
  harness.StepSeconds(2.1, 0.1);
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"sent", "failed Request timeout"}));
}

}  // namespace
