// Fuzz target: the reply handling of the friends, chat, inbox, leaderboard, match and branded
// currency clients, and the host page's address as a web build reads it.
//
// Input: byte 0 picks the case, byte 1 the reply's status, the rest is the reply body. The
// case's request is answered with it through a fake transport (other requests a case needs on
// the way, such as the registration that opens a session, get fixed good replies); the module
// then runs as the game runs it, and its callbacks and state are checked afterwards. For the
// host-page case the rest is the page's address instead. Each input starts from a fresh SDK
// and empty preferences; files go to a temporary folder only.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/host_page.h"
#include "platform/json/json.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/chat/chat_module.h"
#include "sdk/core/core.h"
#include "sdk/friends/friends_module.h"
#include "sdk/leaderboard/leaderboard_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_module.h"
#include "sdk/vorlane/vorlane_module.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/fuzz/support/sdk_session.h"

namespace {

using namespace PlovanSDK;
using kvfuzz::Require;

// The status byte is taken modulo 5, and 200 fills three of the five places so that more inputs
// reach the success paths. A byte of 13 gives index 3, which is 400.
constexpr int kStatuses[] = {200, 200, 200, 400, 500};

// Counts the callbacks of one request operation; each must call back exactly once.
struct Calls {
  int count = 0;
  void operator()() { ++count; }
  // Checking on destruction catches a callback that never came as well as one that came twice. The
  // callbacks capture the counter by reference: a copy would keep its own count and run this check
  // too.
  ~Calls() { Require(count == 1); }
};

// Each case sets the fuzzed answer before it starts the operation, then runs the routine to its
// end. The counter is checked when this function returns, so a case whose operation takes no
// callback has to count once by hand.
void RunCase(kvfuzz::FuzzRun& run, std::uint8_t selector, int status, std::string_view rest) {
  const std::string body(rest);
  Calls calls;
  // The modulo gives every selector a case, so no input is wasted: 47 runs case 5, the chat
  // history.
  switch (selector % 21) {
    case 0:
      kvfuzz::AnswerSdkAction(run, "friend_request", status, body);
      kvfuzz::RequireEnds(
          run, FriendsModule::Instance().SendRequest("7", [&](bool ok, const std::string& text) {
            calls();
            // A refusal must bring text to show, while a success may bring text too.
            Require(ok || !text.empty());
          }));
      break;
    case 1:
      kvfuzz::AnswerSdkAction(run, "friends_list", status, body);
      kvfuzz::RequireEnds(run, FriendsModule::Instance().GetFriends(
                                   [&](const std::optional<std::vector<FriendInfo>>& list,
                                       const std::string& error) {
                                     calls();
                                     // A list and an error never come together, but a missing list
                                     // is not required to bring an error.
                                     if (list) Require(error.empty());
                                   }));
      break;
    case 2:
      kvfuzz::AnswerSdkAction(run, "player_search", status, body);
      kvfuzz::RequireEnds(run, FriendsModule::Instance().SearchPlayers(
                                   "ab", [&](const std::optional<std::vector<FriendInfo>>&,
                                             const std::string&) { calls(); }));
      break;
    case 3:
      kvfuzz::AnswerSdkAction(run, "friends_pending", status, body);
      kvfuzz::RequireEnds(run, FriendsModule::Instance().GetPendingRequests(
                                   [&](const std::optional<std::vector<FriendRequest>>&,
                                       const std::string&) { calls(); }));
      break;
    case 4:
      kvfuzz::AnswerSdkAction(run, "chat_send", status, body);
      kvfuzz::RequireEnds(
          run, ChatModule::Instance().Send("7", " hi ", [&](bool ok, const std::string& error) {
            calls();
            // This is stricter than the friend request: an error text is present exactly when the
            // send failed.
            Require(ok == error.empty());
          }));
      break;
    case 5: {
      kvfuzz::AnswerSdkAction(run, "chat_history", status, body);
      ChatModule& chat = ChatModule::Instance();
      // Starting from 3 shows that a page replaces the last id even when its own ids are lower.
      chat.SetLastId(3);
      kvfuzz::RequireEnds(
          run, chat.GetHistory("7", [&](const std::optional<std::vector<ChatMessage>>& page,
                                        const std::string&) {
            calls();
            // With no page or an empty one there is no highest id to compare, so the last id is
            // not checked.
            if (!page || page->empty()) return;
            int highest = (*page)[0].id;
            for (const ChatMessage& message : *page)
              highest = std::max(highest, message.id);
            // The module must have stored the id before it calls back. A page with ids 2 and 1 has
            // to leave 2 here, not the earlier 3.
            Require(chat.LastId() == highest);
          }));
      break;
    }
    case 6:
      kvfuzz::AnswerSdkAction(run, "chat_unread", status, body);
      kvfuzz::RequireEnds(
          run, ChatModule::Instance().GetUnreadCount([&](const UnreadInfo&) { calls(); }));
      break;
    case 7: {
      kvfuzz::AnswerSdkAction(run, "chat_poll", status, body);
      ChatModule& chat = ChatModule::Instance();
      chat.StartPolling("7");
      // Set after polling starts, so that 5 is the id in force when the poll runs.
      chat.SetLastId(5);
      int raised = 0;
      // The second, fourth and each later even message makes this subscriber throw. The exception
      // must not escape the poll or keep the routine from ending.
      chat.OnMessage.Subscribe([&](const ChatMessage&) {
        if (++raised % 2 == 0) throw std::runtime_error("a subscriber that fails");
      });
      kvfuzz::RequireEnds(run, chat.DoPoll());
      // Unlike a history page, a poll never moves the last id back, whatever ids the reply holds.
      Require(chat.LastId() >= 5);
      // The poll takes no callback, so the one expected call is counted here.
      calls();
      break;
    }
    case 8:
      // Signing in comes before the fuzzed answer is set, so the fetch runs with a session and the
      // answer under test is the last one put in place.
      kvfuzz::SignIn(run);
      kvfuzz::AnswerSdkAction(run, "messages", status, body);
      kvfuzz::RequireEnds(run, MessagingModule::Instance().FetchMessages(
                                   [&](const std::optional<std::vector<SDKMessage>>& messages,
                                       const std::string& error) {
                                     calls();
                                     if (!messages) Require(!error.empty());
                                     // The fallback is an empty list, so a failed fetch passes
                                     // through the loop without a separate test.
                                     for (const SDKMessage& message :
                                          messages.value_or(std::vector<SDKMessage>{})) {
                                       // What a game reads of a message.
                                       (void)message.Type();
                                       (void)message.Coins();
                                       (void)message.Gems();
                                       (void)message.Screen();
                                     }
                                   }));
      break;
    case 9:
      kvfuzz::AnswerSdkAction(run, "list", status, body);
      kvfuzz::RequireEnds(run, LeaderboardModule::Instance().GetList(
                                   [&](const std::optional<std::vector<LeaderboardDefinition>>&,
                                       const std::string&) { calls(); }));
      break;
    case 10:
    case 11: {
      // Both boards share the checks, and only the player's own rank is asked for with a session
      // open.
      const bool rank = selector % 21 == 11;
      if (rank) kvfuzz::SignIn(run);
      kvfuzz::AnswerSdkAction(run, rank ? "rank" : "top", status, body);
      auto check = [&](const std::optional<LeaderboardResult>& result, const std::string& error) {
        calls();
        // Exactly one of the two arrives: a result with an empty error, or no result and an error
        // text.
        Require(result.has_value() == error.empty());
        if (result && result->rows) {
          for (const LeaderboardRow& row : *result->rows)
            (void)row.IsMe();
        }
      };
      kvfuzz::RequireEnds(run, rank ? LeaderboardModule::Instance().GetMyRank(3, check)
                                    : LeaderboardModule::Instance().GetTop(3, check));
      break;
    }
    case 12:
      kvfuzz::AnswerSdkAction(run, "mp_queue_join", status, body);
      kvfuzz::RequireEnds(run, MultiplayerModule::Instance().JoinQueue(
                                   1, [&](const std::optional<std::string>& matchId,
                                          const std::optional<std::string>& e) {
                                     calls();
                                     // A match and an error exclude each other, but having neither
                                     // is accepted.
                                     Require(!(matchId && e));
                                   }));
      break;
    case 13:
      kvfuzz::AnswerSdkAction(run, "mp_queue_status", status, body);
      kvfuzz::RequireEnds(
          run, MultiplayerModule::Instance().PollQueueStatus(1, [&](const QueueStatusResult& r) {
            calls();
            // The status is filled in even when the reply fails or does not read, so a caller can
            // always branch on it.
            Require(!r.status.empty());
          }));
      break;
    case 14:
      kvfuzz::AnswerSdkAction(run, "mp_get", status, body);
      kvfuzz::RequireEnds(
          run,
          MultiplayerModule::Instance().GetMatch(
              "m1", [&](const std::optional<MatchInfo>& match, const std::optional<std::string>&) {
                calls();
                // The module must store the match before it calls back, so a callback can already
                // use the current match.
                if (match) Require(MultiplayerModule::Instance().CurrentMatch.has_value());
              }));
      break;
    case 15:
      kvfuzz::AnswerSdkAction(run, "mp_active", status, body);
      kvfuzz::RequireEnds(run, MultiplayerModule::Instance().GetActiveMatch(
                                   1, [&](const std::optional<MatchInfo>&) { calls(); }));
      // Asking for the active match only reports it. The SDK starts each input with no current
      // match, and there must still be none afterwards, even when the reply held one.
      Require(!MultiplayerModule::Instance().CurrentMatch.has_value());
      break;
    case 16: {
      kvfuzz::AnswerSdkAction(run, "mp_move", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      // The current match is given another id than the move's, and a turn number that a reply for
      // "m1" could overwrite.
      mp.CurrentMatch = MatchInfo{};
      mp.CurrentMatch->id = "other";
      mp.CurrentMatch->turn_number = 4;
      kvfuzz::RequireEnds(run,
                          mp.SubmitMove("m1", platform::json::JsonValue::object(),
                                        [&](bool, const std::optional<std::string>&) { calls(); }));
      Require(mp.CurrentMatch->turn_number == 4);  // another match's reply changes nothing
      break;
    }
    case 17: {
      kvfuzz::AnswerSdkAction(run, "mp_end", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      // Polling is started first so that ending the match has something to stop.
      mp.StartPolling("m1");
      kvfuzz::RequireEnds(run, mp.EndMatch("m1", "win", [&](bool) { calls(); }));
      // This holds for every reply, including a refused or unreadable one: ending a match stops
      // its polling regardless.
      Require(!mp.IsPolling());
      break;
    }
    case 18: {
      kvfuzz::AnswerSdkAction(run, "mp_poll", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      // The body's first byte also decides whether the polled match is the current one. A body
      // starting with "{" (123, odd) leaves "m2" current, while one starting with a space (32,
      // even) makes it "m1" and can still be valid JSON.
      const bool current = !rest.empty() && rest.front() % 2 == 0;
      mp.CurrentMatch = MatchInfo{};
      mp.CurrentMatch->id = current ? "m1" : "m2";
      mp.CurrentMatch->status = "active";
      // Polling is on for "m2" while the request below asks about "m1", which is what the last
      // check of this case relies on.
      mp.StartPolling("m2");
      mp.OnMoveReceived.Subscribe(
          [](const MatchMove&) { throw std::runtime_error("a move subscriber that fails"); });
      // The end event can come without a match, and this subscriber fails only when it has one, so
      // both outcomes can occur. As with the move subscriber, its exception must stay inside the
      // module.
      mp.OnMatchEnded.Subscribe([](const std::optional<MatchInfo>& match) {
        if (match) throw std::runtime_error("an end subscriber that fails");
      });
      kvfuzz::RequireEnds(run, mp.PollMoves("m1"));
      // Checked only when "m1" is not current, because a reply about the current match may rightly
      // change its status.
      if (!current) Require(mp.CurrentMatch->status == "active");
      Require(mp.IsPolling());  // a reply about m1 never stops the polling of m2
      calls();
      break;
    }
    case 19:
    case 20: {
      const bool exchange = selector % 21 == 20;
      // The page is set before Init so that its values are there when the module starts. They sit
      // after the "#", and "%40" is the encoded "@" of the mail address.
      run.device().SetHostPage(platform::HostPage::FromAddress(
          "https://arcade.example/#pv_pid=9&pv_tok=t9&pv_email=a%40b.c"));
      VorlaneModule& vorlane = VorlaneModule::Instance();
      vorlane.Init();
      // A known starting balance of 1000 gives the exchange checks below something to compare
      // with.
      vorlane.OnArcadeGemsUpdate("1000");
      kvfuzz::AnswerSdkAction(run, exchange ? "vorlane_exchange" : "vorlane_balance", status, body);
      if (exchange) {
        kvfuzz::RequireEnds(
            run, vorlane.Exchange(10, [&](bool ok, int, int gems, const std::string& error) {
              calls();
              Require(ok == error.empty());
              // The balance must be updated before the callback, so that the number passed and the
              // module's own agree.
              Require(gems == vorlane.GemsBalance);
              // A failed exchange costs nothing: the starting 1000 gems are still there, whatever
              // amounts the reply named.
              if (!ok) Require(gems == 1000);
            }));
      } else {
        kvfuzz::RequireEnds(run, vorlane.GetBalance([&](int, const std::string&) { calls(); }));
      }
      break;
    }
  }
}

// The host page's address, as a web build reads it at start-up: the identity stays the
// module's own and is never stored as the player's.
void RunHostPage(kvfuzz::FuzzRun& run, std::string_view address) {
  run.device().SetHostPage(platform::HostPage::FromAddress(address));
  VorlaneModule& vorlane = VorlaneModule::Instance();
  vorlane.Init();
  Require(vorlane.IsInitialized());
  // Preferences start empty for each input, so a key found here could only have been written
  // during this run.
  Require(!platform::PlayerPrefs::HasKey(PlayerModule::PLAYERID_PREF));
  Require(PlayerModule::Instance().PlayerId().empty());
  (void)VorlaneModule::GetHashParam("pv_email");
  kvfuzz::AnswerSdkAction(run, "", 200, "");
  int calls = 0;
  kvfuzz::RequireEnds(run, vorlane.GetBalance([&](int, const std::string&) { ++calls; }));
  Require(calls == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two bytes are needed for the case and the status. With fewer, the subtraction below would wrap
  // round to a huge length; with exactly two, the body is empty.
  if (size < 2) return 0;
  {
    // The block limits the run's life: it is destroyed at the closing brace, before the final
    // reset of the SDK.
    kvfuzz::FuzzRun run({.transport = true});
    kvfuzz::ResetSdk();
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    // This value is taken out before the modulo, which would turn 255 into case 3. The second byte
    // is not used here, and the address starts at the third.
    if (data[0] == 0xFF) {
      RunHostPage(run, rest);
    } else {
      // As an example, the bytes 42 and 3 run case 0, the friend request, with its reply sent as a
      // 400.
      RunCase(run, data[0], kStatuses[data[1] % std::size(kStatuses)], rest);
    }
  }
  // Routines and events of this input end with it.
  Core::Reset();
  return 0;
}
