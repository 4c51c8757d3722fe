// The chat module against the loopback backend: sending, history pages, unread counts, and the
// conversation poll on the host's ticks.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "sdk/chat/chat_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::ChatMessage;
using PlovanSDK::ChatModule;

class ChatTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Set before Start, so the messages are dated by this clock; the history test reads back the
    // year 2026 and the hour 8.
    backend_.SetServerTime(1767254400);  // 2026-01-01 08:00:00 UTC
    Start();
    other_ = Other();
    // Records each raised id, duplicates included, so a test can check both order and count with
    // one comparison.
    ChatModule::Instance().OnMessage.Subscribe(
        [this](const ChatMessage& message) { raised_.push_back(message.id); });
  }

  ChatModule& chat() { return ChatModule::Instance(); }
  int Polls() { return backend_.RequestCount("chat_poll"); }
  // Posts as the other account straight to the backend, past the chat module, and returns the new
  // message's id, or 0 if the reply has none.
  int SendFromOther(const std::string& body) {
    kvtest::HttpReply reply =
        OtherPost(other_, "chat_send", {{"to_player_id", Me().playerId}, {"body", body}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
    return reply.json.value("message_id", 0);
  }
  // Returns an empty optional if the callback passed no page or did not run, so a failure differs
  // from an empty page. The limit is 50, and a beforeId of 0 asks for the newest page.
  std::optional<std::vector<ChatMessage>> History(int beforeId = 0) {
    std::optional<std::vector<ChatMessage>> page;
    EXPECT_TRUE(Run(chat().GetHistory(
        other_.playerId,
        [&](const std::optional<std::vector<ChatMessage>>& messages, const std::string&) {
          page = messages;
        },
        50, beforeId)));
    return page;
  }
  // A poll reply of the test's own making, for the next poll only.
  void NextPollAnswers(const std::string& messages) {
    backend_.SetFault(
        "chat_poll",
        kvtest::Fault::Status(200, R"({"ok":true,"messages":)" + messages + "}").Times(1));
  }

  kvtest::Account other_;
  std::vector<int> raised_;
};

TEST_F(ChatTest, SendTrimsTheBodyAndRefusesABlankOneWithoutARequest) {
  std::vector<std::pair<bool, std::string>> results;
  auto record = [&](bool ok, const std::string& error) { results.emplace_back(ok, error); };
  // The blank body mixes a space, a tab and the three UTF-8 bytes of U+3000, the ideographic
  // space, so trimming must know more than the ASCII blanks.
  ASSERT_TRUE(Run(chat().Send(other_.playerId, " \t\xE3\x80\x80 ", record)));
  EXPECT_EQ(backend_.RequestCount("chat_send"), 0);
  ASSERT_TRUE(Run(chat().Send(other_.playerId, "  hello there\n", record)));
  ASSERT_TRUE(Run(chat().Send("999", "hi", record)));
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{
                         {false, "empty"}, {true, ""}, {false, "player_not_found"}}));
  // Index 0 is the trimmed message, as the blank one made no request. The unread total of 1
  // confirms that only this message was stored for the other player.
  const nlohmann::json body = nlohmann::json::parse(backend_.RequestsFor("chat_send")[0].body);
  EXPECT_EQ(body["body"], "hello there");
  const kvtest::HttpReply unread = OtherGet(other_, "chat_unread");
  EXPECT_EQ(unread.json["total"], 1);
}

TEST_F(ChatTest, HistorySendsAnOlderBoundOnlyAboveZeroAndAnOlderPageKeepsThePosition) {
  SendFromOther("one");
  SendFromOther("two");
  const int third = SendFromOther("three");
  const auto page = History();
  ASSERT_TRUE(page.has_value());
  ASSERT_EQ(page->size(), 3u);
  EXPECT_EQ((*page)[2].body, "three");
  EXPECT_FALSE((*page)[2].IsRead()) << "read only from now on";
  EXPECT_EQ((*page)[0].SentTime().year, 2026) << "dates in the backend's form read";
  EXPECT_EQ((*page)[0].SentTime().hour, 8);
  EXPECT_EQ(chat().LastId(), third);
  EXPECT_FALSE(backend_.RequestsFor("chat_history")[0].Query("before_id"));
  EXPECT_EQ(backend_.RequestsFor("chat_history")[0].Query("limit"), "50");

  const auto older = History(third);
  ASSERT_EQ(older->size(), 2u);
  EXPECT_EQ(backend_.RequestsFor("chat_history")[1].Query("before_id"), std::to_string(third));
  EXPECT_EQ(chat().LastId(), third) << "an older page leaves the position";

  // A newest page sent newest first still moves the position to its highest id.
  backend_.SetFault("chat_history",
                    kvtest::Fault::Status(200, R"({"ok":true,"messages":[{"id":12},{"id":10}]})"));
  // Without Times the faked page stays in force until the next SetFault. Its ids run 12, 10, so
  // taking the last entry would give 10 where the highest is 12.
  History();
  EXPECT_EQ(chat().LastId(), 12);
  backend_.SetFault("chat_history", kvtest::Fault::Status(200, R"({"ok":true})"));
  const auto empty = History();
  ASSERT_TRUE(empty.has_value()) << "an ok reply without messages is an empty page";
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(chat().LastId(), 12);
}

TEST_F(ChatTest, UnreadCountsAndZeroForAnyFailure) {
  SendFromOther("a");
  SendFromOther("b");
  std::optional<PlovanSDK::UnreadInfo> info;
  auto record = [&](const PlovanSDK::UnreadInfo& got) { info = got; };
  ASSERT_TRUE(Run(chat().GetUnreadCount(record)));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->total, 2);
  ASSERT_EQ(info->by_player.size(), 1u);
  EXPECT_EQ(info->by_player[0].from_player, other_.playerId);
  EXPECT_EQ(info->by_player[0].count, 2);
  EXPECT_EQ(backend_.RequestsFor("chat_unread")[0].Query("device_id"), Me().deviceId);

  backend_.SetFault("chat_unread", kvtest::Fault::Status(500));
  // Cleared so that has_value proves the callback ran again after the failure and the zeros are
  // not left from before.
  info.reset();
  ASSERT_TRUE(Run(chat().GetUnreadCount(record)));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->total, 0);
  EXPECT_TRUE(info->by_player.empty());
}

TEST_F(ChatTest, PollsEveryIntervalOfRealTimeEvenAtTimeScaleZero) {
  // A timer on scaled time would stand still at scale 0, so the same counts in both passes show
  // that polling follows real time. Counting from before keeps the second pass independent of the
  // first one's polls.
  for (const float scale : {1.0f, 0.0f}) {
    platform::Time::SetTimeScale(scale);
    const int before = Polls();
    chat().StartPolling(other_.playerId);
    // 3.75 + 0.15 = 3.9 seconds is just under the interval of 4, and another 0.1 reaches it.
    Advance(3.75);
    Advance(0.15, 0.15);
    EXPECT_EQ(Polls(), before) << "none at 3.9 s, scale " << scale;
    Advance(0.1, 0.1);
    EXPECT_EQ(Polls(), before + 1) << "at 4 s";
    Advance(4.0);
    EXPECT_EQ(Polls(), before + 2) << "at 8 s";
    Advance(4.0);
    EXPECT_EQ(Polls(), before + 3) << "at 12 s";
    EXPECT_EQ(backend_.RequestsFor("chat_poll").back().Query("with"), other_.playerId);
    chat().StopPolling();
    Advance(8.0);
    EXPECT_EQ(Polls(), before + 3);
  }
  // The loop leaves the static time scale at 0, so it is put back to 1 here.
  platform::Time::SetTimeScale(1.0f);
}

TEST_F(ChatTest, APollRaisesTheOtherPlayersNewMessagesOnceAndMovesThePosition) {
  const int first = SendFromOther("hi");
  chat().StartPolling(other_.playerId);
  Advance(4.0);
  EXPECT_EQ(raised_, std::vector<int>{first});
  EXPECT_EQ(chat().LastId(), first);
  EXPECT_EQ(backend_.RequestsFor("chat_poll").back().Query("after_id"), "0");
  Advance(4.0);
  EXPECT_EQ(raised_.size(), 1u) << "the next poll asks after it";
  EXPECT_EQ(backend_.RequestsFor("chat_poll").back().Query("after_id"), std::to_string(first));

  // Ids 5, 9, 7: the position is the highest; the player's own message is not raised.
  raised_.clear();
  NextPollAnswers(R"([{"id":5,"from_player":")" + other_.playerId +
                  R"("},{"id":9,"from_player":")" + Me().playerId +
                  R"("},{"id":7,"from_player":")" + other_.playerId + R"("}])");
  Advance(4.0);
  // Raised in the order of the reply, without 9, which came from this player. The position still
  // counts 9, or the next poll would ask for it again.
  EXPECT_EQ(raised_, (std::vector<int>{5, 7}));
  EXPECT_EQ(chat().LastId(), 9);

  chat().StopPolling();
  EXPECT_EQ(chat().LastId(), 0) << "stopping forgets the position";
}

TEST_F(ChatTest, AThrowingSubscriberGivesOneErrorLineAndTheOthersAreRaised) {
  // Throws for id 1 only, the first message sent below. Id 2 must still be raised, and the
  // recorder subscribed in SetUp must see both.
  chat().OnMessage.Subscribe([](const ChatMessage& message) {
    if (message.id == 1) throw std::runtime_error("subscriber broke");
  });
  SendFromOther("one");
  SendFromOther("two");
  chat().StartPolling(other_.playerId);
  Advance(4.0);
  EXPECT_EQ(raised_, (std::vector<int>{1, 2}));
  EXPECT_EQ(logs_.CountExact("[Chat] OnMessage threw: subscriber broke"), 1) << logs_.Dump();
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Error), 1);
}

TEST_F(ChatTest, AnUnreadablePollGivesTheWarningAndAFailedOneNothing) {
  chat().StartPolling(other_.playerId);
  // A reply that arrives but cannot be read logs one line; the later status 500 leaves the count
  // at 1, so a failed request adds no such line.
  backend_.SetFault("chat_poll", kvtest::Fault::Garbage().Times(1));
  Advance(4.0);
  EXPECT_EQ(logs_.Count("[Chat] Poll parse error: "), 1) << logs_.Dump();
  backend_.SetFault("chat_poll", kvtest::Fault::Status(500).Times(1));
  Advance(4.0);
  EXPECT_EQ(logs_.Count("[Chat] Poll parse error: "), 1);
  EXPECT_EQ(logs_.CountLevel(platform::LogLevel::Error), 0);
}

TEST_F(ChatTest, AHeldPollAcrossAStopOrARestartRaisesNothingAndIsAskedAgain) {
  const int first = SendFromOther("while you were away");
  for (const bool restart : {false, true}) {
    // Holds the reply back, so that polling can stop, and in the second pass start again, before
    // it arrives. Releasing it then delivers a late answer to a poll that no longer counts.
    backend_.SetFault("chat_poll", kvtest::Fault::Hold().Times(1));
    chat().StartPolling(other_.playerId);
    Advance(4.0);
    ASSERT_TRUE(AwaitHeld("chat_poll")) << "restart " << restart;
    chat().StopPolling();
    if (restart) chat().StartPolling(other_.playerId);
    backend_.Release("chat_poll");
    Settle();
    EXPECT_TRUE(raised_.empty()) << "restart " << restart;
    // The position matters as much as the empty list: had the late reply moved it, the next poll
    // would ask only for what follows the message, which would then never be raised.
    EXPECT_EQ(chat().LastId(), 0) << "restart " << restart;
    if (!restart) continue;
    // The next poll of the new start asks from the beginning and delivers it once.
    Advance(4.0);
    EXPECT_EQ(raised_, std::vector<int>{first});
    EXPECT_EQ(chat().LastId(), first);
  }
}

}  // namespace
}  // namespace sdktest
