#include "sdk/invite/invite_module.h"

#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"

namespace PlovanSDK {

InviteModule& InviteModule::Instance() {
  return Core::Invite();
}

SDKConfig& InviteModule::Cfg() {
  return Core::Config();
}

platform::WebRequest InviteModule::Post(std::string_view action, std::string body) {
  return MakePost(ActionUrl(Cfg().InviteApi(), action), std::move(body), 10, CacheControl::NoCache);
}

platform::Routine InviteModule::Init() {
  InviteCode = platform::PlayerPrefs::GetString(CODE_PREF, "");
  // The code fetch for a first start is not built yet; the code stays empty until it is.
  co_return;
}

// Not built yet: the invite requests, sharing and deep links. Requests answer as unreachable
// where their callers expect an answer; nothing is shared, stored or consumed.

void InviteModule::GetCode(std::function<void(const CodeResult&)> /*onResult*/) {}

void InviteModule::ApplyCode(std::string /*code*/,
                             std::function<void(const ApplyResult&)> onResult) {
  if (!onResult) return;
  ApplyResult result;
  result.error = kNetworkErrorText;
  onResult(result);
}

void InviteModule::ReportMilestone(std::string /*milestone*/,
                                   std::function<void(const MilestoneResult&)> onResult) {
  if (!onResult) return;
  MilestoneResult result;
  result.error = kNetworkErrorText;
  onResult(result);
}

void InviteModule::GetStatus(std::function<void(const StatusResult&)> onResult) {
  if (onResult) onResult(StatusResult{});
}

void InviteModule::ShareViaWhatsApp(std::string /*gameDisplayName*/) {}
void InviteModule::ShareNative(std::string /*gameDisplayName*/) {}
void InviteModule::CopyLink() {}
void InviteModule::HandleDeepLink(std::string_view /*url*/) {}
void InviteModule::ApplyPendingDeepLink() {}

platform::Routine InviteModule::GetOrCreateCode(
    std::function<void(const CodeResult&)> /*onResult*/) {
  co_return;
}

platform::Routine InviteModule::DoApplyCode(std::string code,
                                            std::function<void(const ApplyResult&)> onResult) {
  ApplyCode(std::move(code), std::move(onResult));
  co_return;
}

platform::Routine InviteModule::DoReportMilestone(
    std::string milestone, std::function<void(const MilestoneResult&)> onResult) {
  ReportMilestone(std::move(milestone), std::move(onResult));
  co_return;
}

platform::Routine InviteModule::DoGetStatus(std::function<void(const StatusResult&)> onResult) {
  GetStatus(std::move(onResult));
  co_return;
}

void InviteModule::OpenWhatsApp(std::string_view /*gameName*/) {}
void InviteModule::DoNativeShare(std::string_view /*gameName*/) {}

}  // namespace PlovanSDK
