#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/net/web_request.h"
#include "sdk/core/envelope.h"
#include "sdk/core/sdk_config.h"

namespace PlovanSDK {

// The referral client: the player's own invite code with its share link and conversions,
// sharing, applying a friend's code once per installation, deep-link codes kept until the next
// start-up, and referral milestones.
class InviteModule {
 public:
  static constexpr const char* CODE_PREF = "pv_invite_code";
  static constexpr const char* CODE_APPLIED_PREF = "pv_invite_applied";
  static constexpr const char* PENDING_PREF = "pv_pending_invite";
  // The share link of the last code fetched, kept beside the code so that a share made after a
  // restart, before this run's first reply, carries it too.
  static constexpr const char* URL_PREF = "pv_invite_url";

  struct CodeResult {
    bool ok = false;
    std::string code;
    std::string invite_url;
    int total_sent = 0;
    int total_converted = 0;
    std::string error;
    KV_FIELDS(ok, code, invite_url, total_sent, total_converted, error)
  };
  struct ApplyResult {
    bool ok = false;
    bool applied = false;
    std::string code;
    std::string message;
    std::string error;
    KV_FIELDS(ok, applied, code, message, error)
  };
  struct InviteReward {
    int coins = 0;
    int gems = 0;
    KV_FIELDS(coins, gems)
  };
  struct MilestoneResult {
    bool ok = false;
    std::string milestone;
    bool already_claimed = false;
    int invitee_reward_coins = 0;
    int invitee_reward_gems = 0;
    int inviter_reward_coins = 0;
    int inviter_reward_gems = 0;
    std::int64_t new_coins = 0;
    int new_gems = 0;
    std::string error;
    std::optional<InviteReward> invitee_reward;
    std::optional<InviteReward> inviter_reward;
    KV_FIELDS(ok, milestone, already_claimed, invitee_reward_coins, invitee_reward_gems,
              inviter_reward_coins, inviter_reward_gems, new_coins, new_gems, error, invitee_reward,
              inviter_reward)
  };
  struct StatusResult {
    bool ok = false;
    std::string code;
    std::string invite_url;
    int converted = 0;
    int sent = 0;
    std::string error;
    KV_FIELDS(ok, code, invite_url, converted, sent, error)
  };

  static InviteModule& Instance();

  std::string InviteCode;
  std::string InviteUrl;
  int Conversions = 0;  // this run only
  platform::Event<const std::string&> OnInviteCodeReady;
  platform::Event<const MilestoneResult&> OnMilestoneRewarded;
  static SDKConfig& Cfg();

  // Start-up step: the stored code and link; the code fetched (and waited for) when there is
  // none.
  platform::Routine Init();
  void GetCode(std::function<void(const CodeResult&)> onResult);
  void ApplyCode(std::string code, std::function<void(const ApplyResult&)> onResult = nullptr);
  void ReportMilestone(std::string milestone,
                       std::function<void(const MilestoneResult&)> onResult = nullptr);
  void GetStatus(std::function<void(const StatusResult&)> onResult);
  void ShareViaWhatsApp(std::string gameDisplayName = "");
  void ShareNative(std::string gameDisplayName = "");
  void CopyLink();
  // Keeps the code of a link's "c" query value (as written, not decoded) for the next start-up.
  static void HandleDeepLink(std::string_view url);
  // Applies the kept code; it stays kept while nothing reached the server (no session, no host,
  // a network error), and goes once the server has answered or a code was applied before.
  void ApplyPendingDeepLink();
  // This device leaves its account (a sign-out, or a move onto another account): the code, link
  // and conversions of that account go, from memory and from storage.
  void OnAccountLeft();

  platform::Routine GetOrCreateCode(std::function<void(const CodeResult&)> onResult);
  platform::Routine DoApplyCode(std::string code, std::function<void(const ApplyResult&)> onResult);
  platform::Routine DoReportMilestone(std::string milestone,
                                      std::function<void(const MilestoneResult&)> onResult);
  platform::Routine DoGetStatus(std::function<void(const StatusResult&)> onResult);
  void OpenWhatsApp(std::string_view gameName);
  void DoNativeShare(std::string_view gameName);

  // A POST of the action to the invite endpoint with Content-Type and Cache-Control, 10 s; the
  // caller sends it.
  static platform::WebRequest Post(std::string_view action, std::string body);
  // The record serializer into T, or none.
  template <class T>
  static std::optional<T> Parse(std::string_view text) {
    return ReadRecord<T>(text);
  }
};

}  // namespace PlovanSDK
