// The reply cap: a reply is read into memory only up to the request's cap, whether it announces
// its length, comes in chunks, arrives compressed or never ends; past the cap the transfer is
// aborted with one "[Net]" warning.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "platform/net/transfer_error.h"
#include "platform/net/web_request.h"
#include "tests/platform/net/net_fixture.h"
#include "tests/platform/net/test_servers.h"

namespace {

using nettest::LoopbackHttpServer;
using platform::WebRequest;
using platform::WebRequestResult;

std::size_t SizeParam(const httplib::Request& request) {
  return static_cast<std::size_t>(std::stoull(request.get_param_value("n")));
}

class ReplyCapTest : public nettest::NetTest {
 protected:
  std::atomic<bool> endless_ended{false};
  LoopbackHttpServer server{[this](httplib::Server& routes) {
    // n bytes with a Content-Length, in a type the server never compresses.
    routes.Get("/sized", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(SizeParam(request), 'x'), "application/octet-stream");
    });
    // n bytes in chunks, without a length.
    routes.Get("/chunked", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t total = SizeParam(request);
      response.set_chunked_content_provider(
          "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
              sink.done();
              return true;
            }
            const std::string chunk(std::min<std::size_t>(4096, total - offset), 'x');
            return sink.write(chunk.data(), chunk.size());
          });
    });
    // n bytes of text, which the server gzips for a client that accepts it: a few bytes on the
    // wire, n once decoded.
    routes.Get("/compressed", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(SizeParam(request), 'x'), "text/plain");
    });
    routes.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider(
          "application/octet-stream",
          [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(16 * 1024, 'x');
            return sink.write(chunk.data(), chunk.size());
          },
          [this](bool) { endless_ended = true; });
    });
  }};

  WebRequest Fetch(const std::string& path, std::size_t cap) {
    WebRequest request = WebRequest::Get(server.Url(path));
    request.SetMaxReplyBytes(cap);
    request.Send();
    EXPECT_TRUE(Pump()) << path;
    return request;
  }
};

TEST_F(ReplyCapTest, AReplyUpToTheCapIsReadAndOneByteMoreIsAbortedWithAWarning) {
  constexpr std::size_t kCap = 100000;
  struct Case {
    std::string path;
    bool fits;
  };
  const Case cases[] = {
      {"/sized?n=100000", true},      {"/sized?n=100001", false},
      {"/chunked?n=100000", true},    {"/chunked?n=100001", false},
      {"/compressed?n=100000", true}, {"/compressed?n=5000000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    harness.logs().Clear();
    const WebRequest request = Fetch(c.path, kCap);
    ASSERT_TRUE(request.IsDone());
    if (c.fits) {
      EXPECT_EQ(request.result(), WebRequestResult::Success);
      EXPECT_EQ(request.text().size(), kCap);
      EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 0);
      continue;
    }
    EXPECT_EQ(request.result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(request.error(), platform::net_error::kReplyTooLarge);
    EXPECT_TRUE(request.text().empty()) << "a part is no reply";
    const std::string endpoint = server.Url(c.path.substr(0, c.path.find('?')));
    EXPECT_EQ(harness.logs().CountExact("[Net] GET " + endpoint +
                                        " failed: reply too large (more than 100000 bytes)"),
              1)
        << harness.logs().Dump();
  }
}

TEST_F(ReplyCapTest, AnEndlessReplyIsAbortedAtTheCapAndItsConnectionClosed) {
  const WebRequest request = Fetch("/endless", platform::kUnreadReplyLimitBytes);
  EXPECT_EQ(request.error(), platform::net_error::kReplyTooLarge);
  EXPECT_TRUE(request.text().empty());
  EXPECT_TRUE(harness.logs().Has("failed: reply too large (more than 65536 bytes)"));
  // The server's writes fail once the client has gone.
  EXPECT_TRUE(StepUntil([this] { return endless_ended.load(); }));
}

TEST_F(ReplyCapTest, TheDefaultCapIsEightMebibytes) {
  constexpr std::size_t kEight = std::size_t{8} << 20;
  WebRequest plain = WebRequest::Get(server.Url("/sized?n=1"));
  EXPECT_EQ(plain.maxReplyBytes(), kEight);
  EXPECT_EQ(Fetch("/sized?n=" + std::to_string(kEight), kEight).result(),
            WebRequestResult::Success);
  WebRequest over = WebRequest::Get(server.Url("/chunked?n=" + std::to_string(kEight + 1)));
  over.Send();
  ASSERT_TRUE(Pump());
  EXPECT_EQ(over.error(), platform::net_error::kReplyTooLarge);
}

}  // namespace
