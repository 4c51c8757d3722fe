/*
 * Sends WebRequests through an HttpClient to loopback servers and checks results, replies, log
 * lines and callbacks. A test builds a request, sends it, and steps engine frames through Pump
 * until nothing is in flight; reply text and status are read after that. The fixture's echo routes
 * put what arrived into the reply, so one text comparison covers both directions. The lifetime
 * test builds its own harness in an inner scope, because there the engine has to go away while the
 * request handle lives on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/web_request.h"
#include "tests/platform/net/net_fixture.h"
#include "tests/platform/net/test_servers.h"

namespace {

using nettest::LoopbackHttpServer;
using platform::WebRequest;
using platform::WebRequestResult;

// Answers with what it received, so the test can read both sides from the reply.
void EchoRoutes(httplib::Server& server) {
  // httplib returns an empty string for an absent header or parameter, so a field with nothing
  // after the equals sign means that it did not arrive.
  server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content("x=" + request.get_header_value("X-Kivanta-Test") +
                             ";cache=" + request.get_header_value("Cache-Control") +
                             ";action=" + request.get_param_value("action") +
                             ";token=" + request.get_param_value("session_token") +
                             ";injected=" + request.get_header_value("X-Injected"),
                         "text/plain; charset=utf-8");
  });
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content("ct=" + request.get_header_value("Content-Type") + ";cache=" +
                             request.get_header_value("Cache-Control") + "\n" + request.body,
                         "text/plain; charset=utf-8");
  });
}

class HttpClientTest : public nettest::NetTest {
 protected:
  // Declared before the server and therefore destroyed after it: the server's destructor joins its
  // thread, so no handler can touch a dead counter. It is atomic because the handlers run off the
  // test's thread.
  std::atomic<int> target_hits{0};
  LoopbackHttpServer server{[this](httplib::Server& routes) {
    EchoRoutes(routes);
    routes.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content(R"({"ok":false,"error":"boom"})", "application/json");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    routes.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/target");
      response.set_content("moved", "text/plain");
    });
    routes.Get("/target", [this](const httplib::Request&, httplib::Response& response) {
      ++target_hits;
      response.set_content("target", "text/plain");
    });
  }};
};

TEST_F(HttpClientTest, GetSendsItsHeadersAndQueryAndReadsTheReply) {
  // %2B must still be encoded when it reaches the server, which decodes it to a plus and %20 to a
  // space: the echo shows a+b c. A bare plus would turn into a space.
  WebRequest request = WebRequest::Get(server.Url("/echo?action=fetch&session_token=a%2Bb%20c"));
  request.SetRequestHeader("X-Kivanta-Test", "first");
  request.SetRequestHeader("x-kivanta-test", "replaced");  // same header, other case
  request.SetRequestHeader("Cache-Control", "no-cache");
  request.Send();
  // No frame has been stepped since Send, so the request counts as in progress however fast the
  // server answers.
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.result(), WebRequestResult::InProgress);
  EXPECT_EQ(client.InFlightCount(), 1u);

  ASSERT_TRUE(Pump());
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "x=replaced;cache=no-cache;action=fetch;token=a+b c;injected=");
  EXPECT_EQ(harness.logs().Count("[Net]"), 0) << harness.logs().Dump();
}

TEST_F(HttpClientTest, PostSendsAUtf8BodyWithItsContentTypeAndReadsAUtf8Reply) {
  // Holds characters of two, three and four bytes, such as ë, 世 and 🎲: a length counted in
  // characters would cut the body short.
  const std::string body = R"({"name":"Zoë","greeting":"Привет, 世界 ✓","emoji":"🎲"})";
  struct Case {
    std::string contentType;
    std::string expectedContentType;
  };
  const std::vector<Case> cases = {
      {"application/json", "application/json"},
      {"text/plain; charset=utf-8", "text/plain; charset=utf-8"},
  };
  for (const Case& c : cases) {
    WebRequest request = WebRequest::Post(server.Url("/echo?action=save"), body, c.contentType);
    request.SetRequestHeader("Cache-Control", "no-cache");
    request.Send();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(request.result(), WebRequestResult::Success) << request.error();
    EXPECT_EQ(request.method(), "POST");
    EXPECT_EQ(request.text(), "ct=" + c.expectedContentType + ";cache=no-cache\n" + body);
  }
  // The default content type is JSON, and an empty body is still a POST.
  WebRequest empty = WebRequest::Post(server.Url("/echo"), "");
  empty.Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(empty.result(), WebRequestResult::Success) << empty.error();
  EXPECT_EQ(empty.text(), "ct=application/json;cache=\n");
}

TEST_F(HttpClientTest, ErrorStatusesKeepTheBodyAndReportTheStatusLine) {
  struct Case {
    std::string path;
    long code;
    std::string error;
    std::string body;
  };
  // A complete reply with an error status keeps its code and body; error() carries the status
  // line, and the body's own error field stays out of it.
  const std::vector<Case> cases = {
      {"/fail", 500, "HTTP/1.1 500 Internal Server Error", R"({"ok":false,"error":"boom"})"},
      {"/missing", 404, "HTTP/1.1 404 Not Found", "no such page"},
  };
  for (const Case& c : cases) {
    WebRequest request = WebRequest::Get(server.Url(c.path)).Send();
    ASSERT_TRUE(Pump());
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.result(), WebRequestResult::ProtocolError) << c.path;
    EXPECT_EQ(request.responseCode(), c.code);
    EXPECT_EQ(request.error(), c.error);
    EXPECT_EQ(request.text(), c.body);
  }
}

TEST_F(HttpClientTest, ARedirectIsReturnedAsItIsAndNotFollowed) {
  WebRequest request = WebRequest::Get(server.Url("/redirect")).Send();
  ASSERT_TRUE(Pump());
  // 302 counts as a success, unlike the 404 and 500 above, so a caller has to look at the code to
  // notice a redirect.
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.responseCode(), 302);
  EXPECT_EQ(request.text(), "moved");
  // The counter shows that /target was not fetched behind the scenes, which the reply text alone
  // would not prove.
  EXPECT_EQ(target_hits.load(), 0);
}

TEST_F(HttpClientTest, ManyRequestsRunAtOnceAndEachGetsItsOwnReply) {
  std::vector<WebRequest> requests;
  for (int i = 0; i < 8; ++i) {
    // Each request carries its own action, so swapped replies would show. The vector may relocate
    // handles already sent as it grows, so a running transfer must not depend on a handle's
    // address.
    requests.push_back(WebRequest::Get(server.Url("/echo?action=n" + std::to_string(i))));
    requests.back().Send();
  }
  requests.push_back(WebRequest::Get(server.Url("/fail")).Send());
  EXPECT_EQ(client.InFlightCount(), 9u);
  ASSERT_TRUE(Pump());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(requests[i].result(), WebRequestResult::Success);
    EXPECT_NE(requests[i].text().find(";action=n" + std::to_string(i) + ";"), std::string::npos)
        << requests[i].text();
  }
  EXPECT_EQ(requests.back().result(), WebRequestResult::ProtocolError);
}

TEST_F(HttpClientTest, AFailedTransferLogsOneWarningWithTheMarkerAndEndpointButNeverTheQuery) {
  WebRequest request =
      WebRequest::Get(server.Url("/fail?action=load&session_token=SECRET-TOKEN")).Send();
  ASSERT_TRUE(Pump());
  const std::string expected =
      "[Net] GET " + server.Url("/fail") + " failed: HTTP/1.1 500 Internal Server Error";
  EXPECT_EQ(harness.logs().CountExact(expected), 1) << harness.logs().Dump();
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 1);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
  EXPECT_FALSE(harness.logs().Has("SECRET-TOKEN"));
  EXPECT_FALSE(harness.logs().Has("action="));
}

TEST_F(HttpClientTest, CompletionCallbacksRunOnceInTheNetworkPhaseAndExceptionsAreContained) {
  // The hooks add an entry in each stepped frame, so the callback is placed by its two neighbours,
  // not by a fixed index.
  std::vector<std::string> order;
  harness.engine().AddPhaseHook(platform::FramePhase::LateUpdate,
                                [&] { order.push_back("late update"); });
  harness.engine().AddPhaseHook(platform::FramePhase::SceneLoads,
                                [&] { order.push_back("scene loads"); });
  int calls = 0;
  WebRequest request = WebRequest::Get(server.Url("/echo?action=cb"));
  request.OnComplete([&](const WebRequest& done) {
    ++calls;
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(done.result(), WebRequestResult::Success);
    order.push_back("callback");
    // Thrown last, after the checks and the order entry. It must be caught on the way and logged,
    // or it would escape through the frame step and end the test.
    throw std::runtime_error("handler failed");
  });
  request.Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(calls, 1);
  // The callback's frame: after LateUpdate, before the scene loads.
  const auto at = std::find(order.begin(), order.end(), "callback");
  ASSERT_NE(at, order.end());
  ASSERT_NE(at, order.begin());
  EXPECT_EQ(*(at - 1), "late update");
  ASSERT_NE(at + 1, order.end());
  EXPECT_EQ(*(at + 1), "scene loads");
  EXPECT_TRUE(harness.logs().Has("handler failed"));

  // The client goes on; a callback set after delivery runs at once.
  harness.StepFrames(3);
  EXPECT_EQ(calls, 1);
  bool late = false;
  request.OnComplete([&](const WebRequest&) { late = true; });
  EXPECT_TRUE(late);
  WebRequest next = WebRequest::Get(server.Url("/echo")).Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(next.result(), WebRequestResult::Success);
}

TEST_F(HttpClientTest, ASecondSendDoesNothing) {
  WebRequest request = WebRequest::Get(server.Url("/echo"));
  request.Send();
  request.Send();
  // The copy shares the request's state: sending it starts no second transfer, and it reports
  // Success once the original is done. Sending after completion does not restart it either.
  WebRequest copy = request;
  copy.Send();
  EXPECT_EQ(client.InFlightCount(), 1u);
  ASSERT_TRUE(Pump());
  EXPECT_EQ(copy.result(), WebRequestResult::Success);
  copy.Send();
  EXPECT_EQ(client.InFlightCount(), 0u);
}

TEST_F(HttpClientTest, HeadersThatWouldInjectLinesAreRefused) {
  WebRequest request = WebRequest::Get(server.Url("/echo"));
  request.SetRequestHeader("X-Kivanta-Test", "a\r\nX-Injected: 1");
  request.SetRequestHeader("X-Injected\r\nX-Other", "1");
  request.SetRequestHeader("", "empty name");
  request.SetRequestHeader("Bad Name", "space in name");
  // Each of the four calls is dropped whole, not trimmed to a valid part. If the first value went
  // out as written, its CR LF would start a second header line and the echo would show injected=1.
  EXPECT_TRUE(request.State()->headers.empty());
  EXPECT_EQ(harness.logs().Count("request header refused"), 4);
  request.Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(request.text(), "x=;cache=;action=;token=;injected=");
}

TEST_F(HttpClientTest, AbortStopsTheTransferAndCompletesInTheNextNetworkPhase) {
  int calls = 0;
  WebRequest request = WebRequest::Get(server.Url("/echo"));
  request.OnComplete([&](const WebRequest& done) {
    ++calls;
    EXPECT_EQ(done.error(), "Request aborted");
  });
  request.Send();
  request.Abort();
  // Abort sets the result at once, with no frame stepped, while the callback waits for the Step
  // below: calls goes from 0 to 1 there.
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_EQ(calls, 0);
  harness.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.InFlightCount(), 0u);
  request.Abort();  // already done: nothing changes
  EXPECT_EQ(request.error(), "Request aborted");

  // Aborted before it was sent, a request never runs.
  WebRequest unsent = WebRequest::Get(server.Url("/echo"));
  unsent.Abort();
  // Abort has already completed the request, so this Send puts nothing in flight.
  unsent.Send();
  EXPECT_EQ(client.InFlightCount(), 0u);
  EXPECT_EQ(unsent.error(), "Request aborted");
}

TEST(HttpClientLifetime, DestroyingTheEngineEndsRequestsInFlightWithoutCallbacks) {
  // Takes the request and gives no answer, so the transfer stays open. It is declared outside the
  // inner scope and outlives the engine.
  nettest::RawTcpServer silent(nettest::RawTcpServer::Behaviour::HoldUntilClientCloses);
  WebRequest request = WebRequest::Get(silent.Url("/slow"));
  bool called = false;
  {
    kvtest::Harness harness;
    harness.engine().AddService(std::make_unique<platform::HttpClient>(harness.engine()));
    request.OnComplete([&](const WebRequest&) { called = true; });
    request.Send();
    // Waits until the server has the whole request head; without it the engine could go before a
    // connection exists, and the wait for a client close would fail.
    ASSERT_TRUE(nettest::StepUntil(harness.engine(), [&] { return silent.requests() == 1; }));
  }
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_FALSE(called);
  // The server counts a close when its read on the connection ends, so this shows that the
  // client's socket was really closed with the engine.
  EXPECT_TRUE(silent.WaitForClientCloses(1, nettest::kWallLimitSeconds));
  request.Abort();  // the client is gone; nothing to reach
}

}  // namespace
