#include "sdk/core/core.h"

#include <fmt/format.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/chat/chat_module.h"
#include "sdk/config/config_module.h"
#include "sdk/crash/crash_module.h"
#include "sdk/friends/friends_module.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/invite/invite_module.h"
#include "sdk/leaderboard/leaderboard_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "sdk/rewards/rewards_module.h"
#include "sdk/time/time_module.h"
#include "sdk/vorlane/vorlane_module.h"

namespace PlovanSDK {

namespace {

// Everything the facade holds. Modules are made on first use and live until a Reset.
struct FacadeState {
  std::unique_ptr<SDKConfig> config;
  bool isReady = false;
  platform::Event<> onReady;
  platform::Event<const std::string&> onError;

  // Creating and destroying these needs the complete module types, hence the module includes
  // above; core.h just declares the names.
  std::unique_ptr<PlayerModule> player;
  std::unique_ptr<PlayerDataModule> playerData;
  std::unique_ptr<AnalyticsModule> analytics;
  std::unique_ptr<InviteModule> invite;
  std::unique_ptr<ConfigModule> remoteConfig;
  std::unique_ptr<RewardsModule> rewards;
  std::unique_ptr<TimeModule> time;
  std::unique_ptr<CrashModule> crash;
  std::unique_ptr<LeaderboardModule> leaderboard;
  std::unique_ptr<MessagingModule> messaging;
  std::unique_ptr<MultiplayerModule> multiplayer;
  std::unique_ptr<FriendsModule> friends;
  std::unique_ptr<ChatModule> chat;
  std::unique_ptr<VorlaneModule> vorlane;
};

// A function-local static is built on first use, so an accessor also works when called from
// another file's static initialiser.
std::unique_ptr<FacadeState>& StateSlot() {
  static std::unique_ptr<FacadeState> state;
  return state;
}

FacadeState& State() {
  std::unique_ptr<FacadeState>& slot = StateSlot();
  if (slot == nullptr) slot = std::make_unique<FacadeState>();
  return *slot;
}

// The slot is filled after the constructor returns. A module may ask Core for other modules while
// it is being constructed, but asking for itself, directly or through another one, would recurse
// without end.
template <class Module>
Module& Lazy(std::unique_ptr<Module>& slot) {
  if (slot == nullptr) slot = std::make_unique<Module>();
  return *slot;
}

}  // namespace

SDKConfig& Core::Config() {
  return Lazy(State().config);
}
bool Core::IsReady() {
  return State().isReady;
}
platform::Event<>& Core::OnReady() {
  return State().onReady;
}
platform::Event<const std::string&>& Core::OnError() {
  return State().onError;
}

PlayerModule& Core::Player() {
  return Lazy(State().player);
}
PlayerDataModule& Core::PlayerData() {
  return Lazy(State().playerData);
}
AnalyticsModule& Core::Analytics() {
  return Lazy(State().analytics);
}
InviteModule& Core::Invite() {
  return Lazy(State().invite);
}
ConfigModule& Core::RemoteConfig() {
  return Lazy(State().remoteConfig);
}
RewardsModule& Core::Rewards() {
  return Lazy(State().rewards);
}
TimeModule& Core::Time() {
  return Lazy(State().time);
}
CrashModule& Core::Crash() {
  return Lazy(State().crash);
}
LeaderboardModule& Core::Leaderboard() {
  return Lazy(State().leaderboard);
}
MessagingModule& Core::Messaging() {
  return Lazy(State().messaging);
}
MultiplayerModule& Core::Multiplayer() {
  return Lazy(State().multiplayer);
}
FriendsModule& Core::Friends() {
  return Lazy(State().friends);
}
ChatModule& Core::Chat() {
  return Lazy(State().chat);
}
VorlaneModule& Core::Vorlane() {
  return Lazy(State().vorlane);
}

void Core::Initialize(PlovanSDKManager& host) {
  if (IsReady()) return;
  host.StartCoroutine(InitSequence(host));
}

platform::Routine Core::InitSequence(PlovanSDKManager& host) {
  // Each step runs as a routine of its own on the host: one that fails, or throws, ends and the
  // next one starts.
  platform::Log::Info("[PlovanSDK] Initializing...");
  co_await host.StartCoroutine(Time().Init());
  platform::Log::Info("[PlovanSDK] \u2713 Time synced");
  co_await host.StartCoroutine(RemoteConfig().Init());
  platform::Log::Info("[PlovanSDK] \u2713 Config loaded");
  co_await host.StartCoroutine(Player().Init());
  platform::Log::Info("[PlovanSDK] \u2713 Player loaded");
  co_await host.StartCoroutine(Rewards().Init());
  platform::Log::Info("[PlovanSDK] \u2713 Rewards ready");
  co_await host.StartCoroutine(Invite().Init());

  Invite().ApplyPendingDeepLink();
  platform::Log::Info("[PlovanSDK] \u2713 Invite ready \u2014 Code: " +
                      platform::LogValue(Invite().InviteCode));
  Analytics().Init();
  platform::Log::Info("[PlovanSDK] \u2713 Analytics ready");
  Crash().Init();
  platform::Log::Info("[PlovanSDK] \u2713 Crash reporting ready");
  platform::Log::Info("[PlovanSDK] \u2713 PlayerData ready");
  Vorlane().Init();
  platform::Log::Info("[PlovanSDK] \u2713 Vorlane ready");

  State().isReady = true;
  platform::Log::Info(fmt::format("[PlovanSDK] Ready \u2014 Player: {} | Coins: {} | Level: {}",
                                  platform::LogValue(Player().PlayerId()), Player().Coins(),
                                  Player().Level()));
  OnReady().Invoke();
}

void Core::Reset() {
  // The slot is emptied before the old state is deleted, so a module destructor that called a Core
  // accessor would start a new state instead of reaching the old one.
  StateSlot().reset();
}

}  // namespace PlovanSDK
