#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"
#include "tests/platform/net/net_fixture.h"
#include "tests/platform/net/test_servers.h"
#include "tests/support/log_capture.h"

namespace {

using platform::WebRequest;
using platform::WebRequestResult;

TEST(EscapeURL, KeepsTheUnreservedCharactersAndEncodesEveryOtherByte) {
  struct Case {
    std::string value;
    std::string escaped;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {" ", "%20"},
      {"+", "%2B"},
      {"a+b c", "a%2Bb%20c"},
      {"/?&=#%", "%2F%3F%26%3D%23%25"},
      {"!*'();:@$,[]", "%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D"},
      {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
      {"\r\n\t", "%0D%0A%09"},
      {std::string("a\0b", 3), "a%00b"},
      {"é", "%C3%A9"},
      {"€", "%E2%82%AC"},
      {"🎲", "%F0%9F%8E%B2"},
      {"\xff", "%FF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::EscapeURL(c.value), c.escaped) << c.value;
}

TEST(UnescapeURL, DecodesPercentEscapesAndLeavesEverythingElse) {
  struct Case {
    std::string escaped;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"a%2Bb%20c", "a+b c"},
      {"a+b", "a+b"},
      {"%C3%a9", "é"},
      {"%00", std::string("\0", 1)},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%41", "%zzA"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::UnescapeURL(c.escaped), c.value) << c.escaped;
  EXPECT_EQ(platform::UnescapeURL(platform::EscapeURL("🎲 &=#\xff")), "🎲 &=#\xff");
}

TEST(IsLoopbackHost, AcceptsOnlyNamesOfThisMachine) {
  struct Case {
    std::string host;
    bool loopback;
  };
  const std::vector<Case> cases = {
      {"localhost", true},
      {"LocalHost", true},
      {"127.0.0.1", true},
      {"127.255.255.254", true},
      {"127.1.2.3", true},
      {"::1", true},
      {"[::1]", true},
      {"[0:0:0:0:0:0:0:1]", true},
      {"", false},
      {"localhost.example", false},
      {"localhostx", false},
      {"127.0.0.1.nip.io", false},
      {"128.0.0.1", false},
      {"10.0.0.1", false},
      {"0.0.0.0", false},
      {"[::2]", false},
      {"[::]", false},
      {"example.com", false},
      {"127.0.0.1:80", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(EndpointForLog, ShowsSchemeHostPortAndPathOnly) {
  struct Case {
    std::string url;
    std::string endpoint;
  };
  const std::vector<Case> cases = {
      {"https://api.example.com/player/api.php?action=load&session_token=s",
       "https://api.example.com/player/api.php"},
      {"https://user:password@api.example.com:8443/config/api.php?env=prod#top",
       "https://api.example.com:8443/config/api.php"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
      {"not a url?session_token=s", "(malformed URL)"},
      {"", "(malformed URL)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::EndpointForLog(c.url), c.endpoint) << c.url;
}

TEST(AbsoluteURL, AnySchemeReadsAndTheQueryComesAsWritten) {
  struct Case {
    std::string text;
    bool absolute;
    std::string query;
  };
  const std::vector<Case> cases = {
      {"kivanta://i?c=AB12", true, "c=AB12"},
      {"https://kivanta.app/invite/?c=AB12&x=1", true, "c=AB12&x=1"},
      {"app://x?c=AB%20C", true, "c=AB%20C"},  // not decoded
      {"app://x?c=%zz", true, "c=%zz"},
      {"app://x??c=1", true, "?c=1"},
      {"app:///path?c=1", true, "c=1"},
      {"app://x", true, ""},
      {"app://x?", true, ""},
      {"app://x#c=1", true, ""},  // a fragment is no query
      {"not a url", false, ""},
      {"example.com/?c=1", false, ""},
      {"mailto:a@b.example?c=1", false, ""},
      {"app://x?c=A B", false, ""},
      {"app://x?c=\x01", false, ""},
      {std::string("app://x?c=A\0B", 13), false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsAbsoluteURL(c.text), c.absolute) << c.text;
    EXPECT_EQ(platform::RawQuery(c.text), c.query) << c.text;
  }
}
class UrlPolicyTest : public nettest::NetTest {};

TEST_F(UrlPolicyTest, UnsafeOrUnreadableUrlsAreRefusedBeforeAnyConnection) {
  struct Case {
    std::string url;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"http://api.example.com/player/api.php?session_token=SECRET",
       "Insecure connection not allowed"},
      {"HTTP://API.EXAMPLE.COM/", "Insecure connection not allowed"},
      {"http://localhost.example/", "Insecure connection not allowed"},
      {"http://127.0.0.1.nip.io/", "Insecure connection not allowed"},
      {"http://127.0.0.1@evil.example/", "Insecure connection not allowed"},
      {"http://10.0.0.1/", "Insecure connection not allowed"},
      {"http://[::2]/", "Insecure connection not allowed"},
      {"http://evil.example/?next=http://127.0.0.1/", "Insecure connection not allowed"},
      {"ftp://127.0.0.1/file", "Unsupported protocol"},
      {"file:///etc/passwd", "Unsupported protocol"},
      {"gopher://127.0.0.1/", "Unsupported protocol"},
      {"not a url", "Malformed URL"},
      {"", "Malformed URL"},
  };
  for (const Case& c : cases) {
    harness.logs().Clear();
    int calls = 0;
    WebRequest request = WebRequest::Get(c.url);
    request.OnComplete([&](const WebRequest&) { ++calls; });
    request.Send();
    // Complete before any frame ran, so no transfer ever began.
    ASSERT_TRUE(request.IsDone()) << c.url;
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), c.error) << c.url;
    EXPECT_EQ(calls, 0) << "callbacks wait for the network phase";
    harness.engine().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlightCount(), 0u);
    ASSERT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 1) << c.url;
    const std::string& line = harness.logs().Lines().front().text;
    EXPECT_TRUE(line.starts_with("[Net] GET ")) << line;
    EXPECT_TRUE(line.ends_with(" failed: " + c.error)) << line;
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  }
}

TEST_F(UrlPolicyTest, PlainHttpToThisMachineIsAllowed) {
  nettest::LoopbackHttpServer server([](httplib::Server& routes) {
    routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
  });
  const std::string port = std::to_string(server.port());
  for (const std::string& url : {server.Url("/hello"), "http://localhost:" + port + "/hello",
                                 "http://LOCALHOST:" + port + "/hello"}) {
    WebRequest request = WebRequest::Get(url).Send();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(request.result(), WebRequestResult::Success) << url << ": " << request.error();
    EXPECT_EQ(request.text(), "hello");
  }
  // Other loopback addresses are tried too (nothing listens there, so they fail to connect).
  for (const std::string& url : {"http://127.0.0.2:" + port + "/", "http://[::1]:" + port + "/"}) {
    WebRequest request = WebRequest::Get(url).Send();
    EXPECT_FALSE(request.IsDone()) << url;
    ASSERT_TRUE(Pump());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError) << url;
    EXPECT_NE(request.error(), "Insecure connection not allowed") << url;
  }
}

TEST(NoNetworkClient, ARequestWithoutAClientCompletesAtOnce) {
  kvtest::LogCapture logs;
  platform::Log::SetStderrEnabled(false);
  const auto check = [&](const char* situation) {
    logs.Clear();
    int calls = 0;
    WebRequest request =
        WebRequest::Post("https://api.example.com/player/api.php?action=save", "{}");
    request.OnComplete([&](const WebRequest& done) {
      ++calls;
      EXPECT_EQ(done.error(), "No network client");
    });
    request.Send();
    EXPECT_TRUE(request.IsDone()) << situation;
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError) << situation;
    EXPECT_EQ(request.error(), "No network client") << situation;
    EXPECT_EQ(calls, 1) << situation;
    EXPECT_EQ(logs.CountExact("[Net] POST https://api.example.com/player/api.php failed: "
                              "No network client"),
              1)
        << situation << "\n"
        << logs.Dump();
  };
  ASSERT_EQ(platform::Engine::TryCurrent(), nullptr);
  check("no engine");
  kvtest::Harness harness;
  check("an engine without an HTTP client");
  EXPECT_TRUE(platform::PumpUntilDone(
      harness.engine(), [] {}, 1.0));
}

}  // namespace
