// The request envelope's helpers: escaping, URLs, the credential query and dictionary bodies,
// hand-built bodies, the success test and the reply readers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/json/json.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/core/raw_json.h"
#include "sdk/core/sdk_config.h"
#include "sdk/player/player_module.h"
#include "sdk/player/player_records.h"
#include "tests/support/log_capture.h"

namespace {

using platform::json::JsonValue;
using PlovanSDK::EscapeJson;

// Checks the helpers that build requests and read replies, with no backend running. The tests take
// the way of a request: escaping, endpoint URLs, headers, credentials and bodies first, then the
// success test and the reply readers. Tables of cases are looped over with the case name attached
// to each failure, and Finished builds completed requests by hand so that outcomes can be judged
// without a network. The backend origin is shared state, so the test that sets it also clears it.
struct EscapeCase {
  const char* name;
  std::string input;
  std::string expected;
};

TEST(EscapeJsonTest, EscapesAsTheBodiesNeed) {
  // The backslash row fixes the order of replacement: a backslash and a quote, two characters,
  // become four, three backslashes and the quote. Were quotes escaped first, the backslash added
  // for them would be doubled in turn. The inputs with a control character or NUL give their
  // length, since a string built from a plain literal would stop at the NUL. One broken byte grows
  // to the three bytes of U+FFFD.
  const EscapeCase cases[] = {
      {"empty", "", ""},
      {"plain", "Player One", "Player One"},
      {"double quote", "say \"hi\"", "say \\\"hi\\\""},
      {"backslash", "C:\\games", "C:\\\\games"},
      {"backslash before quote, backslash first", "\\\"", "\\\\\\\""},
      {"line feed", "a\nb", "a\\nb"},
      {"carriage return", "a\rb", "a\\rb"},
      {"tab", "a\tb", "a\\tb"},
      {"form feed as \\u000c", "a\fb", "a\\u000cb"},
      {"other control character", std::string("a\x01z", 3), "a\\u0001z"},
      {"NUL", std::string("a\0z", 3), "a\\u0000z"},
      {"non-ASCII passes", "caf\xC3\xA9 \xE2\x9C\x93", "caf\xC3\xA9 \xE2\x9C\x93"},
      {"broken UTF-8 becomes U+FFFD", "a\xFFz", "a\xEF\xBF\xBDz"},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(EscapeJson(c.input), c.expected) << c.name;
  }
}

TEST(EscapeJsonTest, EveryEscapedTextReadsBackAsAJsonString) {
  std::string everyByte;
  // Stops at 127 because a lone byte from 128 up is not valid UTF-8: it would be replaced and
  // could not read back as it was. NUL is left to the table above.
  for (int c = 1; c < 128; ++c)
    everyByte += static_cast<char>(c);
  for (const std::string& text :
       {everyByte, std::string("\"\\\n\r\t\f\b"), std::string("\xE2\x80\x94")}) {
    // EscapeJson adds no quotes around its result, so they are put on here to make a complete JSON
    // string.
    const auto parsed = platform::json::Parse("\"" + EscapeJson(text) + "\"");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->get<std::string>(), text);
  }
}

TEST(SdkConfigTest, OriginWithTrailingSlashesGivesSingleSlashEndpoints) {
  PlovanSDK::SetBackendOrigin("https://backend.example:8443///");
  const PlovanSDK::SDKConfig config;
  // The config took the origin when it was built, so clearing it now changes none of the checks
  // below and leaves nothing behind for later tests.
  PlovanSDK::SetBackendOrigin("");
  EXPECT_EQ(config.BaseUrl, "https://backend.example:8443");
  EXPECT_EQ(config.GameId, 1);
  EXPECT_EQ(config.Env, "prod");
  EXPECT_EQ(config.PlayerApi(), "https://backend.example:8443/player/api.php");
  EXPECT_EQ(config.AnalyticsApi(), "https://backend.example:8443/analytics/api.php");
  EXPECT_EQ(config.InviteApi(), "https://backend.example:8443/invite/api.php");
  EXPECT_EQ(config.ConfigApi(), "https://backend.example:8443/config/api.php");
  EXPECT_EQ(config.TimeApi(), "https://backend.example:8443/time/api.php");
  EXPECT_EQ(config.CrashApi(), "https://backend.example:8443/api/crash.php");
  // ActionUrl adds the action as the first query parameter, which is why the credential query
  // tested below can start with an ampersand.
  EXPECT_EQ(PlovanSDK::ActionUrl(config.PlayerApi(), "get_code"),
            "https://backend.example:8443/player/api.php?action=get_code");
  // A text of nothing but slashes is stripped down to nothing.
  EXPECT_EQ(PlovanSDK::WithoutTrailingSlashes("/"), "");
}

TEST(EnvelopeTest, RequestsCarryTheirHeadersAndTimeOuts) {
  // The request is built but not sent; its state is read directly. The index checks pin the order
  // of the headers too, Content-Type before Cache-Control.
  const platform::WebRequest post = PlovanSDK::MakePost("http://127.0.0.1:1/p?action=save", "{}", 4,
                                                        PlovanSDK::CacheControl::NoCache);
  EXPECT_EQ(post.method(), "POST");
  EXPECT_EQ(post.timeout(), 4);
  EXPECT_EQ(post.State()->body, "{}");
  ASSERT_EQ(post.State()->headers.size(), 2u);
  EXPECT_EQ(post.State()->headers[0].first, "Content-Type");
  EXPECT_EQ(post.State()->headers[0].second, "application/json");
  EXPECT_EQ(post.State()->headers[1].first, "Cache-Control");
  EXPECT_EQ(post.State()->headers[1].second, "no-cache");

  // Without the last argument no Cache-Control header is added.
  const platform::WebRequest plainPost = PlovanSDK::MakePost("http://127.0.0.1:1/p", "{}", 8);
  EXPECT_FALSE(plainPost.State()->HasHeader("Cache-Control"));

  const platform::WebRequest get =
      PlovanSDK::MakeGet("http://127.0.0.1:1/t?action=now", 5, PlovanSDK::CacheControl::NoCache);
  EXPECT_EQ(get.method(), "GET");
  EXPECT_TRUE(get.State()->body.empty());
  EXPECT_TRUE(get.State()->HasHeader("Cache-Control"));
  // A GET has no body, so it names no content type.
  EXPECT_FALSE(get.State()->HasHeader("Content-Type"));
}

TEST(EnvelopeTest, AuthParamsEncodesEachValue) {
  // A space must become %20 and a plus %2B, since many servers read a bare plus in a query as a
  // space. Empty credentials keep their keys, so the server still sees all three parameters.
  EXPECT_EQ(PlovanSDK::AuthParams("", "", "dev id+1"),
            "&player_id=&session_token=&device_id=dev%20id%2B1");
  // The characters ~ . _ - are unreserved in URLs and pass as they are.
  EXPECT_EQ(PlovanSDK::AuthParams("p 1", "t+k", "d~._-"),
            "&player_id=p%201&session_token=t%2Bk&device_id=d~._-");
  // Same parameters, but with the token ahead of the player id.
  EXPECT_EQ(PlovanSDK::AuthParamsTokenFirst("p", "t", "d"),
            "&session_token=t&player_id=p&device_id=d");
  // Encoding works byte by byte: one accented letter of two UTF-8 bytes gives two escapes.
  EXPECT_EQ(PlovanSDK::AuthParams("\xC3\xA9", "", ""),
            "&player_id=%C3%A9&session_token=&device_id=");
}

TEST(EnvelopeTest, BuildBodyPutsCredentialsAfterTheExtraFields) {
  JsonValue extra = JsonValue::object();
  extra["to_player_id"] = "42";
  // The credentials are written after the extra fields, so the real id 7 overwrites this value.
  // The key keeps the place where it was first put, which is why player_id comes second in the
  // expected text and not next to the token.
  extra["player_id"] = "forged";
  extra["body"] = "a \"quoted\" text";
  EXPECT_EQ(PlovanSDK::BuildBody(extra, "7", "tok", "dev"),
            "{\"to_player_id\":\"42\",\"player_id\":\"7\",\"body\":\"a \\\"quoted\\\" text\","
            "\"session_token\":\"tok\",\"device_id\":\"dev\"}");
  // A null value counts as no extra fields, and empty credentials are still written.
  EXPECT_EQ(PlovanSDK::BuildBody(JsonValue(), "", "", "d"),
            "{\"player_id\":\"\",\"session_token\":\"\",\"device_id\":\"d\"}");
}

TEST(EnvelopeTest, JsonBodyWritesTextsQuotedAndNumbersBare) {
  // 9000000000 does not fit in 32 bits, so Number has to carry 64. Raw puts its text in without
  // quotes or escaping, so the caller must pass valid JSON. An empty text still writes its key.
  const std::string body = PlovanSDK::JsonBody()
                               .Text("player_id", "a\"b")
                               .Number("game_id", 1)
                               .Number("coins", 9000000000LL)
                               .Raw("data", "{}")
                               .Text("email", "")
                               .str();
  EXPECT_EQ(body,
            "{\"player_id\":\"a\\\"b\",\"game_id\":1,\"coins\":9000000000,\"data\":{},"
            "\"email\":\"\"}");
  EXPECT_TRUE(platform::json::Parse(body).has_value());
  // With no fields added, the closing brace still gives a valid empty object.
  EXPECT_EQ(PlovanSDK::JsonBody().str(), "{}");
}

// A finished request as the HTTP client leaves it.
platform::WebRequest Finished(platform::WebRequestResult result, long status, std::string body,
                              std::string error = {}) {
  auto state = std::make_shared<platform::WebRequestState>();
  // Marked as sent and done, the state stands for a request that has ended, and no client has to
  // run it.
  state->sent = true;
  state->done = true;
  state->result = result;
  state->responseCode = status;
  state->text = std::move(body);
  state->error = std::move(error);
  return platform::WebRequest(state);
}

struct ActionReply {
  // The default matters: a reply without an ok member keeps false and so counts as refused.
  bool ok = false;
  std::string error;
  KV_FIELDS(ok, error)
};

struct OutcomeCase {
  const char* name;
  platform::WebRequest request;
  // Decides whether a transport failure ends the evaluation at once or the reply text is read
  // regardless of the status.
  PlovanSDK::TransportTest test;
  bool ok;
  std::string error;
};

TEST(SuccessTest, CommonTestAndNoTransportTest) {
  using platform::WebRequestResult;
  using PlovanSDK::TransportTest;
  // Each helper builds a fresh request per call, so rows that use the same reply share no state.
  const auto ok200 = [] { return Finished(WebRequestResult::Success, 200, "{\"ok\":true}"); };
  const auto refused = [] {
    return Finished(WebRequestResult::Success, 200, "{\"ok\":false,\"error\":\"busy\"}");
  };
  const auto refusedBare = [] {
    return Finished(WebRequestResult::Success, 200, "{\"ok\":false}");
  };
  const auto missingOk = [] { return Finished(WebRequestResult::Success, 200, "{\"x\":1}"); };
  const auto html = [] { return Finished(WebRequestResult::Success, 200, "<html>oops</html>"); };
  const auto empty = [] { return Finished(WebRequestResult::Success, 204, ""); };
  const auto status400 = [] {
    return Finished(WebRequestResult::ProtocolError, 400,
                    "{\"ok\":false,\"error\":\"invalid_email\"}", "HTTP 400");
  };
  const auto status500Html = [] {
    return Finished(WebRequestResult::ProtocolError, 500, "<h1>down</h1>", "HTTP 500");
  };
  const auto dropped = [] {
    return Finished(WebRequestResult::ConnectionError, 0, "", "Empty reply from server");
  };
  // The 400 reply shows what the transport test changes: with Required its JSON is ignored and the
  // error is "Network error", with None the body is read and gives "invalid_email". Where no error
  // text can be read, the fallback "Failed" is handed over.
  const OutcomeCase cases[] = {
      {"ok", ok200(), TransportTest::Required, true, ""},
      {"ok false with error", refused(), TransportTest::Required, false, "busy"},
      {"ok false without error", refusedBare(), TransportTest::Required, false, "Failed"},
      {"missing ok reads as false", missingOk(), TransportTest::Required, false, "Failed"},
      {"HTML page reads as no reply", html(), TransportTest::Required, false, "Failed"},
      {"empty reply", empty(), TransportTest::Required, false, "Failed"},
      {"400 with JSON: transport failure", status400(), TransportTest::Required, false,
       "Network error"},
      {"400 with JSON, no transport test: server text", status400(), TransportTest::None, false,
       "invalid_email"},
      {"500 HTML, no transport test: no reply", status500Html(), TransportTest::None, false,
       "Failed"},
      {"dropped", dropped(), TransportTest::Required, false, "Network error"},
      {"dropped, no transport test", dropped(), TransportTest::None, false, "Failed"},
      {"ok, no transport test", ok200(), TransportTest::None, true, ""},
  };
  for (const OutcomeCase& c : cases) {
    const auto result =
        PlovanSDK::EvaluateAction<ActionReply>(c.request, c.test, "Network error", "Failed");
    EXPECT_EQ(result.ok, c.ok) << c.name;
    EXPECT_EQ(result.error, c.error) << c.name;
  }
  EXPECT_TRUE(PlovanSDK::TransportSuccess(ok200()));
  EXPECT_FALSE(PlovanSDK::TransportSuccess(status400()));
  // A request that was never sent is no success either.
  EXPECT_FALSE(PlovanSDK::TransportSuccess(platform::WebRequest::Get("http://127.0.0.1:1/")));
}

TEST(ReplyReaderTest, PlayerRepliesReadByFieldNameOrNotAtAll) {
  using PlovanSDK::PlayerModule;
  using PlovanSDK::RegisterResponse;
  EXPECT_FALSE(PlayerModule::Parse<RegisterResponse>("<html></html>").has_value());
  EXPECT_FALSE(PlayerModule::Parse<RegisterResponse>("").has_value());
  // Valid JSON is not enough: the reply has to be an object.
  EXPECT_FALSE(PlayerModule::Parse<RegisterResponse>("[1,2]").has_value());
  // A member of the wrong kind fails the whole read rather than half-applying it.
  EXPECT_FALSE(PlayerModule::Parse<RegisterResponse>("{\"ok\":\"yes\"}").has_value());

  // The unknown member "extra" is ignored, and the missing is_new keeps its default. The coins are
  // above the 32-bit range on purpose.
  const auto reply = PlayerModule::Parse<RegisterResponse>(
      "{\"ok\":true,\"session_token\":\"t\",\"extra\":5,\"profile\":{\"player_id\":\"9\","
      "\"coins\":9000000000,\"data\":{\"stars\":3,\"list\":[1,2],\"name\":\"\\u00e9\"}}}");
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->ok);
  EXPECT_FALSE(reply->is_new);
  ASSERT_TRUE(reply->profile.has_value());
  EXPECT_EQ(reply->profile->player_id, "9");
  EXPECT_EQ(reply->profile->coins, 9000000000LL);
  // The nested data is kept as JSON text, not as fields. The escaped letter comes back as its two
  // UTF-8 bytes, so the text is written anew from the parsed value and not copied from the reply.
  EXPECT_EQ(reply->profile->data.text, "{\"stars\":3,\"list\":[1,2],\"name\":\"\xC3\xA9\"}");
  EXPECT_FALSE(PlayerModule::Parse<RegisterResponse>("{\"ok\":true}")->profile.has_value());

  // A reply larger than any reply may be is refused before it is parsed.
  kvtest::LogCapture logs;
  // As long as the limit by itself, so with the 11 characters of the reply in front the text is 11
  // bytes too long.
  const std::string padding(platform::json::kReplyTextLimitBytes, ' ');
  EXPECT_FALSE(PlovanSDK::ReadRecord<RegisterResponse>("{\"ok\":true}" + padding).has_value());
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 1) << logs.Dump();
  // Cutting 11 spaces makes the text exactly as long as the limit, which is still accepted: the
  // limit is inclusive.
  EXPECT_TRUE(PlovanSDK::ReadRecord<RegisterResponse>(
                  "{\"ok\":true}" + padding.substr(std::string("{\"ok\":true}").size()))
                  .has_value());
}

TEST(RawJsonConverterTest, ReadsAnyValueAsTextAndWritesTextAsJson) {
  using PlovanSDK::PlayerProfileData;
  // Wraps a value as the data member and returns the text the converter stored for it.
  const auto read = [](const std::string& data) {
    return platform::json::FromJson<PlayerProfileData>("{\"data\":" + data + "}")->data.text;
  };
  EXPECT_EQ(read("{ \"a\" : 1 }"), "{\"a\":1}");
  EXPECT_EQ(read("[1, 2]"), "[1,2]");
  // A string keeps its quotes, so the stored text is itself valid JSON and can be written back as
  // it is.
  EXPECT_EQ(read("\"text\""), "\"text\"");
  EXPECT_EQ(read("7"), "7");
  // An explicit null and a missing member both end as empty text.
  EXPECT_EQ(read("null"), "");
  EXPECT_EQ(platform::json::FromJson<PlayerProfileData>("{}")->data.text, "");

  PlayerProfileData profile;
  profile.data = PlovanSDK::RawJson("{\"a\":[1,{\"b\":2}]}");
  EXPECT_EQ(platform::json::ToJsonValue(profile)["data"].dump(), "{\"a\":[1,{\"b\":2}]}");
  // Empty or unreadable text is written as an empty object, so a bad value cannot spoil the JSON
  // around it.
  profile.data = PlovanSDK::RawJson("");
  EXPECT_EQ(platform::json::ToJsonValue(profile)["data"].dump(), "{}");
  profile.data = PlovanSDK::RawJson("not json");
  EXPECT_EQ(platform::json::ToJsonValue(profile)["data"].dump(), "{}");
}

}  // namespace
