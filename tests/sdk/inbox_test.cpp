// The inbox module against the loopback backend: the fetch, its polling on the host's ticks,
// and what its messages say.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/messaging/messaging_module.h"
#include "sdk/player/player_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::MessageType;
using PlovanSDK::MessagingModule;
using PlovanSDK::SDKMessage;
using Messages = std::optional<std::vector<SDKMessage>>;

// Each test starts signed in, with raised_ recording what OnMessage raises. raised_ is not cleared
// between fetches, so its counts add up over a test.
class InboxTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    Start();
    MessagingModule::Instance().OnMessage.Subscribe(
        [this](const SDKMessage& message) { raised_.push_back(message); });
  }

  MessagingModule& inbox() { return MessagingModule::Instance(); }
  // Runs one fetch to its end and returns each callback call as a pair of messages and error text.
  // Keeping the calls in a list lets a test tell one call from none or two; a missing message list
  // means failure, an empty one an empty inbox.
  std::vector<std::pair<Messages, std::string>> Fetch() {
    std::vector<std::pair<Messages, std::string>> calls;
    EXPECT_TRUE(Run(inbox().FetchMessages([&](const Messages& messages, const std::string& error) {
      calls.emplace_back(messages, error);
    })));
    return calls;
  }
  void Put(const nlohmann::ordered_json& message) {
    backend_.AddInboxMessage(Me().playerId, message);
  }

  std::vector<SDKMessage> raised_;
};

TEST_F(InboxTest, AFetchRaisesEveryMessageThenCallsBackWithThemAll) {
  Put({{"type", "reward"}, {"title", "Gift"}, {"data", {{"coins", 25}, {"screen", "shop"}}}});
  Put({{"type", "notice"}, {"body", "Hello"}});
  const auto calls = Fetch();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_TRUE(calls[0].first.has_value()) << calls[0].second;
  EXPECT_EQ(calls[0].first->size(), 2u);
  EXPECT_EQ(calls[0].second, "");
  ASSERT_EQ(raised_.size(), 2u);
  EXPECT_EQ(raised_[0].title, "Gift");
  EXPECT_EQ(raised_[0].Coins(), 25);
  EXPECT_EQ(raised_[0].Screen(), "shop");
  // A message without data has no screen, which reads as nullopt rather than an empty text.
  EXPECT_EQ(raised_[1].Screen(), std::nullopt);

  // The query: token first, then the player and device; nothing marks them delivered.
  const std::string target = backend_.RequestsFor("messages")[0].target;
  EXPECT_NE(target.find("?action=messages&session_token=" + Me().sessionToken +
                        "&player_id=" + Me().playerId + "&device_id="),
            std::string::npos)
      << target;
  // Fetching does not use the messages up: the same two are raised again, so 2 + 2 = 4.
  Fetch();
  EXPECT_EQ(raised_.size(), 4u);
}

TEST_F(InboxTest, TypesAndCoinsReadAsTheirTablesSay) {
  struct Case {
    nlohmann::ordered_json message;
    MessageType type;
    int coins;
  };
  // Digits in a string count as coins, so "25" reads as 25. Null, text that is no number, and
  // 3000000000, which is beyond a 32-bit int, read as 0. Type names match by exact case: "Reward"
  // falls back to Notice, as does a missing type.
  const std::vector<Case> cases = {
      {{{"type", "reward"}, {"data", {{"coins", "25"}}}}, MessageType::Reward, 25},
      {{{"type", "navigate"}, {"data", {{"coins", 25}}}}, MessageType::Navigate, 25},
      {{{"type", "custom"}}, MessageType::Custom, 0},
      {{{"type", "Reward"}, {"data", {{"other", 1}}}}, MessageType::Notice, 0},
      {{{"data", {{"coins", nullptr}}}}, MessageType::Notice, 0},
      {{{"type", "notice"}, {"data", {{"coins", "lots"}}}}, MessageType::Notice, 0},
      {{{"type", "notice"}, {"data", {{"coins", 3000000000LL}}}}, MessageType::Notice, 0},
  };
  for (const Case& c : cases)
    Put(c.message);
  Fetch();
  ASSERT_EQ(raised_.size(), cases.size());
  // Messages are raised in the order they were put, so index i pairs each one with its case.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(raised_[i].Type(), cases[i].type) << cases[i].message.dump();
    EXPECT_EQ(raised_[i].Coins(), cases[i].coins) << cases[i].message.dump();
  }
}

TEST_F(InboxTest, FetchesAt5And35And65SecondsOnceStarted) {
  // The first fetch is due after 5 seconds and the following ones 30 seconds apart. Each boundary
  // is approached from a quarter second below: 4.75 + 0.25 = 5, then 29.75 + 0.25 more makes 35.
  // Quarters are exact in binary, so no rounding shifts the sums.
  inbox().StartPolling();
  Advance(4.75);
  EXPECT_EQ(backend_.RequestCount("messages"), 0);
  Advance(0.25);
  EXPECT_EQ(backend_.RequestCount("messages"), 1);
  Advance(29.75);
  EXPECT_EQ(backend_.RequestCount("messages"), 1);
  Advance(0.25);
  EXPECT_EQ(backend_.RequestCount("messages"), 2);
  Advance(30.0);
  EXPECT_EQ(backend_.RequestCount("messages"), 3);
  inbox().StopPolling();
  // Sixty seconds would cover two more periods, so an unchanged count shows that polling has
  // ended.
  Advance(60.0);
  EXPECT_EQ(backend_.RequestCount("messages"), 3);
}

TEST_F(InboxTest, WithoutASessionNothingIsSent) {
  PlovanSDK::PlayerModule::Instance().Logout();
  // The callback is still called without a session, once and with an error, so a caller waiting
  // for it is not left hanging.
  const auto calls = Fetch();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].first.has_value());
  EXPECT_EQ(calls[0].second, "Not logged in");
  EXPECT_EQ(backend_.RequestCount("messages"), 0);
}

TEST_F(InboxTest, RefusedAndUnreadableRepliesAreFailuresAndOnlyAnOkOneIsEmpty) {
  // A waiting message makes the failures visible: a fetch that wrongly went through would raise
  // it, and raised_ must be empty at the end.
  Put({{"type", "notice"}});
  backend_.SetFault("messages", kvtest::Fault::Refuse("busy"));
  auto calls = Fetch();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].first.has_value());
  EXPECT_EQ(calls[0].second, "Failed");

  backend_.SetFault("messages", kvtest::Fault::Garbage());
  calls = Fetch();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, "Failed");
  EXPECT_EQ(logs_.Count("[Messaging] Inbox reply unreadable: "), 1) << logs_.Dump();
  // The count covers the refused fetch too: one error line in total after both faults.
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Error), 1) << "so the error reports see it";

  backend_.SetFault("messages", kvtest::Fault::Status(500));
  calls = Fetch();
  EXPECT_EQ(calls[0].second.rfind("HTTP/1.1 500", 0), 0u) << "the transport's text";

  // An accepted reply without a message list is a success with no messages, not a failure.
  backend_.SetFault("messages", kvtest::Fault::Status(200, R"({"ok":true})"));
  calls = Fetch();
  ASSERT_TRUE(calls[0].first.has_value());
  EXPECT_TRUE(calls[0].first->empty());
  EXPECT_EQ(calls[0].second, "");
  EXPECT_TRUE(raised_.empty());
}

TEST_F(InboxTest, AThrowingSubscriberKeepsNeitherTheNextMessageNorTheCallback) {
  inbox().OnMessage.Subscribe([](const SDKMessage& message) {
    if (message.title == "first") throw std::runtime_error("handler broke");
  });
  Put({{"title", "first"}});
  Put({{"title", "second"}});
  const auto calls = Fetch();
  EXPECT_EQ(calls.size(), 1u);
  // If the exception ended the delivery, "second" would never arrive and the count would stop at
  // 1.
  EXPECT_EQ(raised_.size(), 2u);
  EXPECT_EQ(logs_.CountExact("[Messaging] OnMessage handler threw: handler broke"), 1)
      << logs_.Dump();
}

}  // namespace
}  // namespace sdktest
