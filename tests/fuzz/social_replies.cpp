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
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/host_page.h"
#include "platform/net/request_transport.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/pref_store.h"
#include "sdk/chat/chat_module.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/friends/friends_module.h"
#include "sdk/leaderboard/leaderboard_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_module.h"
#include "sdk/vorlane/vorlane_module.h"

namespace {

using namespace PlovanSDK;

constexpr const char* kMe = "42";
constexpr const char* kRegisterReply =
    R"({"ok":true,"is_new":true,"session_token":"tok42","recovery_code":"RC",)"
    R"("profile":{"player_id":"42","save_version":0,"data":{}}})";
constexpr int kStatuses[] = {200, 200, 200, 400, 500};

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

class Runner : public platform::Component {};

// One engine for the whole run, on a manual clock, with the device and the preference store in
// a temporary folder; no HTTP client (the fake transport answers instead).
// The engine's transport in place of the HTTP client: each request is answered as it is sent.
struct AnswerAtOnce : platform::RequestTransport {
  std::function<void(platform::WebRequest&)> answer;
  void Start(const std::shared_ptr<platform::WebRequestState>& state) override {
    platform::WebRequest request(state);
    if (answer) answer(request);
  }
};

struct World {
  World() {
    char pattern[] = "/tmp/kv-fuzz-social-XXXXXX";
    folder = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    platform::Log::SetStderrEnabled(false);
    platform::EngineOptions options;
    options.clock = &clock;
    options.wallClock = &wallClock;
    options.randomSeed = 1;
    engine = std::make_unique<platform::Engine>(options);
    platform::DeviceSettings settings;
    settings.dataPath = folder + "/data";
    settings.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    device = &engine->AddService(std::make_unique<platform::Device>(settings));
    prefs = &engine->AddService(std::make_unique<platform::PrefStore>(folder + "/prefs.sqlite"));
    auto fake = std::make_unique<AnswerAtOnce>();
    transport = fake.get();
    engine->AddService<platform::RequestTransport>(std::move(fake));
    runner = platform::CreateGameObject("Runner")->AddComponent<Runner>();
  }
  ~World() {
    engine.reset();
    std::error_code ignored;
    if (folder != "/tmp") std::filesystem::remove_all(folder, ignored);
  }

  platform::ManualClock clock;
  platform::ManualWallClock wallClock;
  std::string folder;
  std::unique_ptr<platform::Engine> engine;
  platform::Device* device = nullptr;
  platform::PrefStore* prefs = nullptr;
  AnswerAtOnce* transport = nullptr;
  Runner* runner = nullptr;
};

World& TheWorld() {
  static World world;
  return world;
}

// The action name of a request URL ("...?action=name&...").
std::string ActionOf(const std::string& url) {
  const std::size_t start = url.find("?action=");
  if (start == std::string::npos) return {};
  const std::size_t from = start + 8;
  return url.substr(from, url.find('&', from) - from);
}

// Answers every request at once: the fuzzed reply for the action under test, a fixed good one
// for the others.
void InstallTransport(const std::string& fuzzedAction, int status, std::string body) {
  TheWorld().transport->answer = [fuzzedAction, status, body](platform::WebRequest& request) {
    platform::WebRequestState& state = *request.State();
    const std::string action = ActionOf(state.url);
    const bool fuzzed = action == fuzzedAction;
    state.sent = true;
    state.done = true;
    state.responseCode = fuzzed ? status : 200;
    state.result = state.responseCode < 400 ? platform::WebRequestResult::Success
                                            : platform::WebRequestResult::ProtocolError;
    state.error = state.responseCode < 400 ? "" : "HTTP " + std::to_string(status);
    state.text = fuzzed ? body : action == "register" ? kRegisterReply : R"({"ok":true})";
    state.completionDelivered = true;
    auto callback = std::move(state.onComplete);
    state.onComplete = nullptr;
    if (callback) callback(request);
  };
}

// Runs the routine to its end; a routine that does not end within a few frames is a fault.
void RunToEnd(platform::Routine routine) {
  World& world = TheWorld();
  platform::Coroutine handle = world.runner->StartCoroutine(std::move(routine));
  for (int frame = 0; frame < 20 && !handle.IsDone(); ++frame) {
    world.clock.Advance(0.01);
    world.engine->Step();
  }
  Require(handle.IsDone());
}

void SignIn() {
  InstallTransport("", 200, "");
  RunToEnd(PlayerModule::Instance().Register());
  Require(PlayerModule::Instance().PlayerId() == kMe);
}

// Counts the callbacks of one request operation; each must call back exactly once.
struct Calls {
  int count = 0;
  void operator()() { ++count; }
  ~Calls() { Require(count == 1); }
};

void RunCase(std::uint8_t selector, int status, std::string_view rest) {
  const std::string body(rest);
  Calls calls;
  switch (selector % 21) {
    case 0:
      InstallTransport("friend_request", status, body);
      RunToEnd(FriendsModule::Instance().SendRequest("7", [&](bool ok, const std::string& text) {
        calls();
        Require(ok || !text.empty());
      }));
      break;
    case 1:
      InstallTransport("friends_list", status, body);
      RunToEnd(FriendsModule::Instance().GetFriends(
          [&](const std::optional<std::vector<FriendInfo>>& list, const std::string& error) {
            calls();
            if (list) Require(error.empty());
          }));
      break;
    case 2:
      InstallTransport("player_search", status, body);
      RunToEnd(FriendsModule::Instance().SearchPlayers(
          "ab",
          [&](const std::optional<std::vector<FriendInfo>>&, const std::string&) { calls(); }));
      break;
    case 3:
      InstallTransport("friends_pending", status, body);
      RunToEnd(FriendsModule::Instance().GetPendingRequests(
          [&](const std::optional<std::vector<FriendRequest>>&, const std::string&) { calls(); }));
      break;
    case 4:
      InstallTransport("chat_send", status, body);
      RunToEnd(ChatModule::Instance().Send("7", " hi ", [&](bool ok, const std::string& error) {
        calls();
        Require(ok == error.empty());
      }));
      break;
    case 5: {
      InstallTransport("chat_history", status, body);
      ChatModule& chat = ChatModule::Instance();
      chat.SetLastId(3);
      RunToEnd(chat.GetHistory(
          "7", [&](const std::optional<std::vector<ChatMessage>>& page, const std::string&) {
            calls();
            if (!page || page->empty()) return;
            int highest = (*page)[0].id;
            for (const ChatMessage& message : *page)
              highest = std::max(highest, message.id);
            Require(chat.LastId() == highest);
          }));
      break;
    }
    case 6:
      InstallTransport("chat_unread", status, body);
      RunToEnd(ChatModule::Instance().GetUnreadCount([&](const UnreadInfo&) { calls(); }));
      break;
    case 7: {
      InstallTransport("chat_poll", status, body);
      ChatModule& chat = ChatModule::Instance();
      chat.StartPolling("7");
      chat.SetLastId(5);
      int raised = 0;
      chat.OnMessage.Subscribe([&](const ChatMessage&) {
        if (++raised % 2 == 0) throw std::runtime_error("a subscriber that fails");
      });
      RunToEnd(chat.DoPoll());
      Require(chat.LastId() >= 5);
      calls();
      break;
    }
    case 8:
      SignIn();
      InstallTransport("messages", status, body);
      RunToEnd(MessagingModule::Instance().FetchMessages(
          [&](const std::optional<std::vector<SDKMessage>>& messages, const std::string& error) {
            calls();
            if (!messages) Require(!error.empty());
            for (const SDKMessage& message : messages.value_or(std::vector<SDKMessage>{})) {
              // What a game reads of a message.
              (void)message.Type();
              (void)message.Coins();
              (void)message.Gems();
              (void)message.Screen();
            }
          }));
      break;
    case 9:
      InstallTransport("list", status, body);
      RunToEnd(LeaderboardModule::Instance().GetList(
          [&](const std::optional<std::vector<LeaderboardDefinition>>&, const std::string&) {
            calls();
          }));
      break;
    case 10:
    case 11: {
      const bool rank = selector % 21 == 11;
      if (rank) SignIn();
      InstallTransport(rank ? "rank" : "top", status, body);
      auto check = [&](const std::optional<LeaderboardResult>& result, const std::string& error) {
        calls();
        Require(result.has_value() == error.empty());
        if (result && result->rows) {
          for (const LeaderboardRow& row : *result->rows)
            (void)row.IsMe();
        }
      };
      RunToEnd(rank ? LeaderboardModule::Instance().GetMyRank(3, check)
                    : LeaderboardModule::Instance().GetTop(3, check));
      break;
    }
    case 12:
      InstallTransport("mp_queue_join", status, body);
      RunToEnd(MultiplayerModule::Instance().JoinQueue(
          1, [&](const std::optional<std::string>& matchId, const std::optional<std::string>& e) {
            calls();
            Require(!(matchId && e));
          }));
      break;
    case 13:
      InstallTransport("mp_queue_status", status, body);
      RunToEnd(MultiplayerModule::Instance().PollQueueStatus(1, [&](const QueueStatusResult& r) {
        calls();
        Require(!r.status.empty());
      }));
      break;
    case 14:
      InstallTransport("mp_get", status, body);
      RunToEnd(MultiplayerModule::Instance().GetMatch(
          "m1", [&](const std::optional<MatchInfo>& match, const std::optional<std::string>&) {
            calls();
            if (match) Require(MultiplayerModule::Instance().CurrentMatch.has_value());
          }));
      break;
    case 15:
      InstallTransport("mp_active", status, body);
      RunToEnd(MultiplayerModule::Instance().GetActiveMatch(
          1, [&](const std::optional<MatchInfo>&) { calls(); }));
      Require(!MultiplayerModule::Instance().CurrentMatch.has_value());
      break;
    case 16: {
      InstallTransport("mp_move", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      mp.CurrentMatch = MatchInfo{};
      mp.CurrentMatch->id = "other";
      mp.CurrentMatch->turn_number = 4;
      RunToEnd(mp.SubmitMove("m1", platform::json::JsonValue::object(),
                             [&](bool, const std::optional<std::string>&) { calls(); }));
      Require(mp.CurrentMatch->turn_number == 4);  // another match's reply changes nothing
      break;
    }
    case 17: {
      InstallTransport("mp_end", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      mp.StartPolling("m1");
      RunToEnd(mp.EndMatch("m1", "win", [&](bool) { calls(); }));
      Require(!mp.IsPolling());
      break;
    }
    case 18: {
      InstallTransport("mp_poll", status, body);
      MultiplayerModule& mp = MultiplayerModule::Instance();
      const bool current = !rest.empty() && rest.front() % 2 == 0;
      mp.CurrentMatch = MatchInfo{};
      mp.CurrentMatch->id = current ? "m1" : "m2";
      mp.CurrentMatch->status = "active";
      mp.StartPolling("m2");
      mp.OnMoveReceived.Subscribe(
          [](const MatchMove&) { throw std::runtime_error("a move subscriber that fails"); });
      mp.OnMatchEnded.Subscribe([](const std::optional<MatchInfo>& match) {
        if (match) throw std::runtime_error("an end subscriber that fails");
      });
      RunToEnd(mp.PollMoves("m1"));
      if (!current) Require(mp.CurrentMatch->status == "active");
      Require(mp.IsPolling());  // a reply about m1 never stops the polling of m2
      calls();
      break;
    }
    case 19:
    case 20: {
      const bool exchange = selector % 21 == 20;
      TheWorld().device->SetHostPage(platform::HostPage::FromAddress(
          "https://arcade.example/#pv_pid=9&pv_tok=t9&pv_email=a%40b.c"));
      VorlaneModule& vorlane = VorlaneModule::Instance();
      vorlane.Init();
      vorlane.OnArcadeGemsUpdate("1000");
      InstallTransport(exchange ? "vorlane_exchange" : "vorlane_balance", status, body);
      if (exchange) {
        RunToEnd(vorlane.Exchange(10, [&](bool ok, int, int gems, const std::string& error) {
          calls();
          Require(ok == error.empty());
          Require(gems == vorlane.GemsBalance);
          if (!ok) Require(gems == 1000);
        }));
      } else {
        RunToEnd(vorlane.GetBalance([&](int, const std::string&) { calls(); }));
      }
      break;
    }
  }
}

// The host page's address, as a web build reads it at start-up: the identity stays the
// module's own and is never stored as the player's.
void RunHostPage(std::string_view address) {
  World& world = TheWorld();
  world.device->SetHostPage(platform::HostPage::FromAddress(address));
  VorlaneModule& vorlane = VorlaneModule::Instance();
  vorlane.Init();
  Require(vorlane.IsInitialized());
  Require(!platform::PlayerPrefs::HasKey(PlayerModule::PLAYERID_PREF));
  Require(PlayerModule::Instance().PlayerId().empty());
  (void)VorlaneModule::GetHashParam("pv_email");
  InstallTransport("", 200, "");
  int calls = 0;
  RunToEnd(vorlane.GetBalance([&](int, const std::string&) { ++calls; }));
  Require(calls == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  World& world = TheWorld();
  Core::Reset();
  // Requests go out (to the transport) only with a backend origin.
  Core::Config().BaseUrl = "https://backend.kivanta.test";
  world.prefs->DeleteAll();
  world.device->SetHostPage(std::nullopt);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (data[0] == 0xFF) {
    RunHostPage(rest);
  } else {
    RunCase(data[0], kStatuses[data[1] % std::size(kStatuses)], rest);
  }
  world.transport->answer = nullptr;
  // Routines and events of this input end with it.
  Core::Reset();
  return 0;
}
