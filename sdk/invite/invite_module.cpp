/*
 * Fetches and keeps the player's invite code, applies a friend's code, reports milestones and
 * shares the code as text. Each server call is a routine that first takes the session token and
 * ends without calling back when there is none, so callers must not count on an answer. The code
 * and its link live in fields and in PlayerPrefs, which GetOrCreateCode writes together and
 * OnAccountLeft clears together. A code from a deep link is only stored at first;
 * ApplyPendingDeepLink later sends it through ApplyCode.
 */
#include "sdk/invite/invite_module.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/device/application.h"
#include "platform/json/json.h"
#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/ascii_text.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {

using platform::PlayerPrefs;

// The server's error word, which ApplyCode also gives without a request, so callers see one case
// for both.
constexpr const char* kAlreadyApplied = "already_applied";
constexpr const char* kWhatsAppSendLink = "whatsapp://send?text=";

std::string TokenOnlyBody(std::string_view token) {
  return JsonBody().Text("session_token", token).str();
}

// Starts the routine on the SDK host; without a host nothing starts.
void StartOnHost(platform::Routine routine) {
  if (PlovanSDKManager* host = PlovanSDKManager::Instance())
    host->StartCoroutine(std::move(routine));
}

// Whether the reply's JSON text holds the member as a number. The record reader fills a missing
// number with 0, which must not pass for a balance of 0.
bool CarriesNumber(const std::optional<platform::json::JsonValue>& reply, std::string_view name) {
  if (!reply || !reply->is_object()) return false;
  const platform::json::JsonValue* member = platform::json::Find(*reply, name);
  // A member sent as null or as the text "50" does not count as a number.
  return member != nullptr && member->is_number();
}

// A share goes out at once when a code is known; otherwise a code is fetched first, and a fetch
// that fails shares nothing.
void ShareWithCode(InviteModule& invites, std::function<void()> share) {
  if (!invites.InviteCode.empty()) {
    share();
    return;
  }
  // The lambda owns the share because the fetch ends after this function has returned.
  // GetOrCreateCode sets InviteCode before it calls back, so the shared text holds the new code.
  invites.GetCode([share = std::move(share)](const InviteModule::CodeResult& reply) {
    if (reply.ok) share();
  });
}

}  // namespace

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
  InviteCode = PlayerPrefs::GetString(CODE_PREF, "");
  InviteUrl = PlayerPrefs::GetString(URL_PREF, "");
  // A stored code spares the request. Conversions is not stored, so this path leaves it as it was.
  if (!InviteCode.empty()) co_return;
  co_await GetOrCreateCode(nullptr);
}

void InviteModule::GetCode(std::function<void(const CodeResult&)> onResult) {
  StartOnHost(GetOrCreateCode(std::move(onResult)));
}

// The callback runs on success only. A missing token, a failed transport, an unreadable reply, ok
// false or a changed account ends the routine without calling it.
platform::Routine InviteModule::GetOrCreateCode(std::function<void(const CodeResult&)> onResult) {
  // A copy taken before the wait, so that it can be compared with the session token after it.
  const std::string token = PlayerModule::Instance().SessionToken();
  if (token.empty()) co_return;
  ScopedRequest request(Post("get_code", TokenOnlyBody(token)));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning("[Invite] GetCode failed: " +
                           platform::LogValue(request.request().error()));
    co_return;
  }
  const std::optional<CodeResult> reply = Parse<CodeResult>(request.request().text());
  if (!reply || !reply->ok) co_return;
  // A reply for an account this device has left since (signed out, moved) is not its code.
  if (PlayerModule::Instance().SessionToken() != token) co_return;
  InviteCode = reply->code;
  InviteUrl = reply->invite_url;
  Conversions = reply->total_converted;
  PlayerPrefs::SetString(CODE_PREF, InviteCode);
  PlayerPrefs::SetString(URL_PREF, InviteUrl);
  PlayerPrefs::Save();
  // Raised after the fields and the preferences are written, so a subscriber that reads InviteCode
  // or InviteUrl finds the new values.
  OnInviteCodeReady.InvokeUncontained(InviteCode);
  if (onResult) onResult(*reply);
}

void InviteModule::ApplyCode(std::string code, std::function<void(const ApplyResult&)> onResult) {
  // Once the mark is set, the callback runs before ApplyCode returns. The server path answers
  // later or, without a host or a token, not at all.
  if (PlayerPrefs::GetInt(CODE_APPLIED_PREF, 0) == 1) {
    if (!onResult) return;
    ApplyResult result;
    result.error = kAlreadyApplied;
    onResult(result);
    return;
  }
  StartOnHost(DoApplyCode(std::move(code), std::move(onResult)));
}

platform::Routine InviteModule::DoApplyCode(std::string code,
                                            std::function<void(const ApplyResult&)> onResult) {
  const std::string token = PlayerModule::Instance().SessionToken();
  if (token.empty()) co_return;
  // The code is sent in upper case: "abc12" goes out as "ABC12".
  ScopedRequest request(
      Post("apply",
           JsonBody().Text("session_token", token).Text("invite_code", ascii::Upper(code)).str()));
  co_await request.Send();
  // Stays empty for a failed transport and for an unreadable reply alike. Both become
  // kNetworkErrorText, the value that ApplyPendingDeepLink tests to decide whether to keep its
  // code.
  std::optional<ApplyResult> reply;
  if (TransportSuccess(request.request())) reply = Parse<ApplyResult>(request.request().text());
  ApplyResult result;
  if (reply) {
    result = *reply;
  } else {
    result.error = kNetworkErrorText;
  }
  // The server's "already_applied" is as final as a success, so it sets the mark too and spares
  // later requests. Other errors leave the mark unset, and another code can be tried.
  if (result.ok || result.error == kAlreadyApplied) {
    PlayerPrefs::SetInt(CODE_APPLIED_PREF, 1);
    PlayerPrefs::Save();
  }
  if (onResult) onResult(result);
}

void InviteModule::ReportMilestone(std::string milestone,
                                   std::function<void(const MilestoneResult&)> onResult) {
  StartOnHost(DoReportMilestone(std::move(milestone), std::move(onResult)));
}

platform::Routine InviteModule::DoReportMilestone(
    std::string milestone, std::function<void(const MilestoneResult&)> onResult) {
  const std::string token = PlayerModule::Instance().SessionToken();
  if (token.empty()) co_return;
  ScopedRequest request(Post(
      "milestone", JsonBody().Text("session_token", token).Text("milestone", milestone).str()));
  co_await request.Send();
  std::optional<MilestoneResult> reply;
  std::optional<platform::json::JsonValue> replyJson;
  if (TransportSuccess(request.request())) {
    reply = Parse<MilestoneResult>(request.request().text());
    // The same text is read a second time as plain JSON, because the typed result cannot tell a
    // missing balance from 0.
    if (reply) replyJson = platform::json::Parse(request.request().text());
  }
  MilestoneResult result;
  if (reply) {
    result = *reply;
  } else {
    result.error = kNetworkErrorText;
  }
  // A milestone claimed before can come back with ok true; it changes no balance and raises no
  // event, but the callback below still gets the result.
  if (result.ok && !result.already_claimed) {
    std::optional<std::int64_t> coins;
    std::optional<int> gems;
    if (CarriesNumber(replyJson, "new_coins")) coins = result.new_coins;
    if (CarriesNumber(replyJson, "new_gems")) gems = result.new_gems;
    // A reply with new_coins 500 and no new_gems passes 500 and none, so the gems are not reported
    // as 0. With new_coins 0 and new_gems 20 both are passed, the 0 included. When neither is
    // above 0, no balance is applied.
    if ((coins && *coins > 0) || (gems && *gems > 0)) {
      PlayerModule::Instance().ApplyBalancesFromServer(coins, gems);
    }
    OnMilestoneRewarded.InvokeUncontained(result);
    platform::Log::Info(fmt::format("[Invite] Milestone {} rewarded: +{} coins, +{} gems",
                                    platform::LogValue(milestone), result.invitee_reward_coins,
                                    result.invitee_reward_gems));
  }
  if (onResult) onResult(result);
}

void InviteModule::GetStatus(std::function<void(const StatusResult&)> onResult) {
  StartOnHost(DoGetStatus(std::move(onResult)));
}

platform::Routine InviteModule::DoGetStatus(std::function<void(const StatusResult&)> onResult) {
  const std::string token = PlayerModule::Instance().SessionToken();
  if (token.empty()) co_return;
  ScopedRequest request(Post("status", TokenOnlyBody(token)));
  co_await request.Send();
  // On any failure the callback gets this default-made result, with no error text added here.
  StatusResult result;
  if (TransportSuccess(request.request())) {
    if (std::optional<StatusResult> reply = Parse<StatusResult>(request.request().text())) {
      result = std::move(*reply);
    }
  }
  if (onResult) onResult(result);
}

void InviteModule::ShareViaWhatsApp(std::string gameDisplayName) {
  // The lambda keeps its own copy of the name, since the share may run only after a fetch.
  ShareWithCode(*this, [this, name = std::move(gameDisplayName)] { OpenWhatsApp(name); });
}

void InviteModule::ShareNative(std::string gameDisplayName) {
  ShareWithCode(*this, [this, name = std::move(gameDisplayName)] { DoNativeShare(name); });
}

void InviteModule::OpenWhatsApp(std::string_view gameName) {
  const std::string title = gameName.empty() ? "Plovan Labs games" : std::string(gameName);
  const std::string text = "Hey! Join me on " + title + "! Use my invite code " + InviteCode +
                           " to get bonus coins! " + InviteUrl;
  // The text is escaped whole: its spaces and any "&" in the invite link would otherwise break up
  // the "text" field.
  platform::Application::OpenURL(kWhatsAppSendLink + platform::EscapeURL(text));
  // Few desktops have a handler for the messaging app's links: the text is also left on the
  // clipboard to paste.
  platform::Application::SetClipboard(text);
}

void InviteModule::DoNativeShare(std::string_view gameName) {
  // On the desktop the system's text share is the clipboard.
  platform::Application::ShareText("Use my invite code " + InviteCode + " to join " +
                                   std::string(gameName) + " and get bonus coins! " + InviteUrl);
}

void InviteModule::CopyLink() {
  if (InviteUrl.empty()) return;
  platform::Application::SetClipboard(InviteUrl);
  platform::Log::Info("[Invite] Link copied: " + platform::LogValue(InviteUrl));
}

void InviteModule::HandleDeepLink(std::string_view url) {
  if (url.empty() || !platform::IsAbsoluteURL(url)) return;
  const std::string query = platform::RawQuery(url);
  // This and each part below are views into query, which must stay alive and unchanged while they
  // are in use.
  std::string_view rest = query;
  while (!rest.empty() && rest.front() == '?')
    rest.remove_prefix(1);
  if (rest.empty()) return;
  // Parts split on "&", empty ones included; the first "c=value" with a single "=" counts.
  for (std::size_t start = 0; start <= rest.size();) {
    // At the last part find gives npos, which min turns into the length. In "utm=x&c=AB12" the
    // parts run from 0 to 5 and from 6 to 12; without a match, start would then be 13 and end the
    // loop.
    const std::size_t end = std::min(rest.find('&', start), rest.size());
    const std::string_view part = rest.substr(start, end - start);
    const std::size_t equals = part.find('=');
    // "c=AB12" matches; "c" has no "=", "c=a=b" has two and "cc=1" has another name, so these are
    // passed over.
    if (equals != std::string_view::npos && part.find('=', equals + 1) == std::string_view::npos &&
        part.substr(0, equals) == "c") {
      // Taken as it stands in the query, with no unescaping here. A later link replaces the stored
      // code, and an empty value counts as no code in ApplyPendingDeepLink.
      const std::string code(part.substr(equals + 1));
      PlayerPrefs::SetString(PENDING_PREF, code);
      PlayerPrefs::Save();
      platform::Log::Info("[Invite] Deep link code saved: " + platform::LogValue(code));
      return;
    }
    start = end + 1;
  }
}

void InviteModule::ApplyPendingDeepLink() {
  const std::string code = PlayerPrefs::GetString(PENDING_PREF, "");
  if (code.empty()) return;
  // The lambda holds its own copy of the code to compare after the wait. If the routine ends for
  // want of a session token, the callback does not run and the code stays stored.
  ApplyCode(code, [code](const ApplyResult& result) {
    // A network error reached no server: the code waits for the next start-up. Any answer, and
    // the local "already applied", settle it (unless a newer link has replaced it meanwhile).
    if (result.error != kNetworkErrorText && PlayerPrefs::GetString(PENDING_PREF, "") == code) {
      PlayerPrefs::DeleteKey(PENDING_PREF);
      PlayerPrefs::Save();
    }
    if (result.ok) {
      platform::Log::Info("[Invite] Pending deep link applied: " + platform::LogValue(code));
    }
  });
}

// Works together with the token test in GetOrCreateCode: this removes the old account's code, and
// that test keeps a late reply from putting it back. With the preference gone, the next Init asks
// the server again. The applied mark and a pending link code are left in place.
void InviteModule::OnAccountLeft() {
  InviteCode.clear();
  InviteUrl.clear();
  Conversions = 0;
  PlayerPrefs::DeleteKey(CODE_PREF);
  PlayerPrefs::DeleteKey(URL_PREF);
  PlayerPrefs::Save();
}

}  // namespace PlovanSDK
