#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "sdk/core/sdk_config.h"

namespace PlovanSDK {

class PlovanSDKManager;
class PlayerModule;
class PlayerDataModule;
class AnalyticsModule;
class InviteModule;
class ConfigModule;
class RewardsModule;
class TimeModule;
class CrashModule;
class LeaderboardModule;
class MessagingModule;
class MultiplayerModule;
class FriendsModule;
class ChatModule;
class VorlaneModule;

// The SDK's one facade: the configuration, the readiness flag and event, and one accessor per
// module. Each accessor returns the module's single instance, made with its defaults on first
// use; the module's own static Instance() is the same object. The games never wait for the SDK:
// the modules answer from local state until the server has spoken.
class Core {
 public:
  // Made with its defaults the first time the facade is used.
  static SDKConfig& Config();
  // True once the start-up sequence has finished; never lowered.
  static bool IsReady();
  // Raised once, right after IsReady becomes true.
  static platform::Event<>& OnReady();
  // For subscribers; no SDK code raises it.
  static platform::Event<const std::string&>& OnError();

  static PlayerModule& Player();
  static PlayerDataModule& PlayerData();
  static AnalyticsModule& Analytics();
  static InviteModule& Invite();
  static ConfigModule& RemoteConfig();
  static RewardsModule& Rewards();
  static TimeModule& Time();
  static CrashModule& Crash();
  static LeaderboardModule& Leaderboard();
  static MessagingModule& Messaging();
  static MultiplayerModule& Multiplayer();
  static FriendsModule& Friends();
  static ChatModule& Chat();
  static VorlaneModule& Vorlane();

  // Starts the start-up sequence on the host unless the SDK is ready. The host calls it once; a
  // second call while a sequence runs starts a second sequence.
  static void Initialize(PlovanSDKManager& host);
  // The start-up routine: each step is started as its own routine on the host and awaited to
  // its end, whatever its outcome; then IsReady and OnReady.
  static platform::Routine InitSequence(PlovanSDKManager& host);

  // Returns the facade and every module to their first-use state (configuration from the
  // current origin setting, not ready, no subscribers). In the game nothing resets the SDK; a
  // program that runs the game more than once in one process (a test) calls it between runs,
  // after the previous engine is gone.
  static void Reset();
};

}  // namespace PlovanSDK
