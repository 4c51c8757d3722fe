// The account actions of the player module: the e-mail one-time code pair (which can move the
// player onto an account of another device), recovery, the Google link, spending, the session
// end, the purchase history, and the display name and avatar.

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "sdk/core/ascii_text.h"
#include "sdk/core/core.h"
#include "sdk/core/date_text.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

namespace {

constexpr const char* kNotLoggedIn = "Not logged in";
constexpr const char* kUnknownError = "Unknown error";
constexpr const char* kVerificationFailed = "Verification failed";
constexpr const char* kInvalidCode = "Invalid code";
constexpr const char* kGoogleAuthFailed = "Google auth failed";
constexpr const char* kInsufficientFunds = "Insufficient funds";
constexpr const char* kFailed = "Failed";
// Both ends are inclusive: 3 and 20 characters pass, 2 and 21 do not.
constexpr std::size_t kUsernameMinCharacters = 3;
constexpr std::size_t kUsernameMaxCharacters = 20;

// The three credential fields every signed-in action's body begins with.
JsonBody CredentialsBody(const PlayerModule& player) {
  // Reads the player's id and token at the moment of the call, so actions that need a sign-in test
  // it before they build a body. The fields are added to body in place; callers chain their own
  // fields after them and take str() in the same expression, while the returned temporary is still
  // alive.
  JsonBody body;
  body.Text("player_id", player.PlayerId())
      .Text("session_token", player.SessionToken())
      .Text("device_id", device_ids::ForPlayerActions());
  return body;
}

// A profile that names an account: without a player id it cannot be moved onto.
bool NamesAnAccount(const std::optional<PlayerProfileData>& profile) {
  return profile.has_value() && !profile->player_id.empty();
}

}  // namespace

platform::DateTime PurchaseRecord::CreditedDate() const {
  return ParseDateTimeOrEarliest(credited_at);
}

platform::Routine PlayerModule::SendEmailOTP(
    std::string email, std::function<void(bool, const std::string&)> onResult) {
  if (!IsSignedIn()) {
    if (onResult) onResult(false, kNotLoggedIn);
    co_return;
  }
  // ScopedRequest releases the request when the routine ends, by a return or by an exception.
  ScopedRequest request(Post("send_otp", CredentialsBody(*this).Text("email", email).str(), 10));
  co_await request.Send();
  // With TransportTest::None the reply is read even after a refused status, so the transport text
  // is left empty and kUnknownError stands in when the reply gives no text of its own.
  const ActionResult<OTPResponse> result =
      EvaluateAction<OTPResponse>(request.request(), TransportTest::None, "", kUnknownError);
  if (onResult) onResult(result.ok, result.error);
}

platform::Routine PlayerModule::VerifyEmailOTP(
    std::string email, std::string otp,
    std::function<void(bool, int, int, const std::string&)> onResult) {
  // The lambda refers to the coroutine's own copy of onResult, which lives in its frame, so the
  // reference stays good across the co_awaits. Every failure below goes through it and returns
  // before a member has changed.
  auto fail = [&onResult](const std::string& error) {
    if (onResult) onResult(false, 0, 0, error);
  };
  if (!IsSignedIn()) {
    fail(kNotLoggedIn);
    co_return;
  }
  std::string body = CredentialsBody(*this).Text("email", email).Text("otp", otp).str();
  ScopedRequest request(Post("verify_otp", std::move(body), 10));
  co_await request.Send();
  const ActionResult<OTPVerifyResponse> result = EvaluateAction<OTPVerifyResponse>(
      request.request(), TransportTest::None, "", kVerificationFailed);
  if (!result.ok) {
    fail(result.error);
    co_return;
  }
  // Refers into result, a local in the coroutine frame, so it is still valid after the wait for
  // the profile below.
  const OTPVerifyResponse& reply = *result.reply;
  const bool crossDevice = reply.is_recovery;
  // Three cases follow. Without is_recovery the session stays, even if the reply holds a token.
  // With is_recovery and a token, that token replaces the session. With is_recovery and an empty
  // token the old session stays, so a profile must then carry the current player id.
  const bool newSession = crossDevice && !reply.session_token.empty();
  // A move that names no account to move onto, or that would take another player's profile
  // without its session, would leave a token and a player id that do not belong together.
  if (newSession && !NamesAnAccount(reply.profile)) {
    fail(kVerificationFailed);
    co_return;
  }
  // Signed in as "p1", a reply with no token and a profile for "p2" stops here; a profile for "p1"
  // goes on, because the token already held belongs to it.
  if (crossDevice && !newSession && reply.profile && reply.profile->player_id != player_id_) {
    fail(kVerificationFailed);
    co_return;
  }

  // The new session is in force before the profile is applied; it is stored once the profile
  // has set the player id it belongs to.
  if (newSession) session_token_ = reply.session_token;
  ValueMap kept;
  // Taken before the profile is applied, because ProfileSide::Account puts the account's values
  // over this device's and a later snapshot would have lost them. For an ordinary verification
  // kept stays empty and the merge is skipped.
  if (crossDevice) kept = PlayerDataModule::Instance().GetAll();
  if (reply.profile) {
    co_await ApplyProfileAndReconcile(reply.profile,
                                      crossDevice ? ProfileSide::Account : ProfileSide::Reconcile);
  }
  if (newSession) {
    SaveSession();
    platform::Log::Info("[Player] Cross-device login \u2192 adopted " +
                        platform::LogValue(player_id_));
  }
  if (crossDevice && !kept.empty()) {
    platform::Log::Info(
        fmt::format("[Player] Merging {} local keys into server account", kept.size()));
    // Runs after the account's values are in place, since applying the profile afterwards would
    // override the merge. A number that is 7 in kept and 5 in the account ends as 7.
    PlayerDataModule::Instance().MergeSnapshot(kept);
  }
  if (onResult) onResult(true, reply.reward_coins, reply.reward_gems, "");
}

platform::Routine PlayerModule::Recover(std::string recoveryCode,
                                        std::function<void(bool, const std::string&)> onResult) {
  // No player id or token goes along, as the device need not be signed in; the code names the
  // account. A code typed as "ab12" is sent as "AB12".
  std::string body = JsonBody()
                         .Text("recovery_code", ascii::Upper(recoveryCode))
                         .Text("device_id", device_ids::Unchecked())
                         .str();
  ScopedRequest request(Post("recover", std::move(body), 4));
  co_await request.Send();
  const ActionResult<RecoverResponse> result = EvaluateAction<RecoverResponse>(
      request.request(), TransportTest::Required, kNetworkErrorText, kInvalidCode);
  if (!result.ok) {
    if (onResult) onResult(false, result.error);
    co_return;
  }
  // Without both there is no account to move onto.
  if (!NamesAnAccount(result.reply->profile) || result.reply->session_token.empty()) {
    if (onResult) onResult(false, kInvalidCode);
    co_return;
  }
  // The token is set first and stored last: player_id_ changes only while the profile is applied,
  // so saving earlier would store the new token beside the old id. Unlike VerifyEmailOTP, this
  // keeps no snapshot of the device's data to merge back.
  session_token_ = result.reply->session_token;
  co_await ApplyProfileAndReconcile(result.reply->profile, ProfileSide::Account);
  SaveSession();
  // The session is already stored here, so an exception from the callback cannot undo the move,
  // though it ends the routine before OnLoaded is raised.
  if (onResult) onResult(true, "Progress restored!");
  OnLoaded.InvokeUncontained(BuildProfile());
}

platform::Routine PlayerModule::LinkGoogleAccount(
    std::string serverAuthCode, std::function<void(bool, const std::string&)> onResult) {
  if (!IsSignedIn()) {
    if (onResult) onResult(false, kNotLoggedIn);
    co_return;
  }
  std::string body = CredentialsBody(*this)
                         .Text("server_auth_code", serverAuthCode)
                         .Number("game_id", Core::Config().GameId)
                         .str();
  ScopedRequest request(Post("google_auth", std::move(body), 4));
  co_await request.Send();
  const ActionResult<GoogleAuthResponse> result = EvaluateAction<GoogleAuthResponse>(
      request.request(), TransportTest::None, "", kGoogleAuthFailed);
  if (!result.ok) {
    if (onResult) onResult(false, result.error);
    co_return;
  }
  // Linking stays on the same account, so the session is untouched and the default
  // ProfileSide::Reconcile applies. An ok reply without a profile still counts as success.
  if (result.reply->profile) co_await ApplyProfileAndReconcile(result.reply->profile);
  if (onResult) onResult(true, "");
}

platform::Routine PlayerModule::Spend(std::int64_t coins, int gems, std::string reason,
                                      std::function<void(bool, const std::string&)> onResult) {
  // Nothing is deducted locally: the amounts go out as given, the server decides, and the balances
  // change when its profile is applied.
  std::string body = CredentialsBody(*this)
                         .Number("coins", coins)
                         .Number("gems", gems)
                         .Text("reason", reason)
                         .str();
  ScopedRequest request(Post("spend", std::move(body), 10));
  co_await request.Send();
  const ActionResult<ProfileResponse> result = EvaluateAction<ProfileResponse>(
      request.request(), TransportTest::Required, kNetworkErrorText, kInsufficientFunds);
  if (!result.ok) {
    if (onResult) onResult(false, result.error);
    co_return;
  }
  co_await ApplyProfileAndReconcile(result.reply->profile);
  // Coins() and Gems() are read after the profile is applied, so subscribers get the new balances,
  // and they get them before onResult runs.
  OnCurrencyChanged.InvokeUncontained(Coins(), Gems());
  if (onResult) onResult(true, "");
}

platform::Routine PlayerModule::SessionEnd() {
  if (!IsSignedIn()) co_return;
  platform::WebRequest post = Post("session_end", CredentialsBody(*this).str(), 4);
  // Nobody reads the reply: a big one is not worth the memory.
  post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
  // The reply limit has to be set before this move, which hands the request over to ScopedRequest.
  ScopedRequest request(std::move(post));
  co_await request.Send();
}

platform::Routine PlayerModule::GetPurchases(
    std::function<void(const std::optional<std::vector<PurchaseRecord>>&,
                       const std::optional<PurchaseSummary>&, const std::string&)>
        onResult,
    int limit) {
  if (!IsSignedIn()) {
    if (onResult) onResult(std::nullopt, std::nullopt, kNotLoggedIn);
    co_return;
  }
  // A limit of 20 adds "&limit=20" ahead of the credentials, which travel in the query because
  // this request is a GET.
  std::string url =
      ActionUrl(Core::Config().PlayerApi(), "player_purchases") + fmt::format("&limit={}", limit) +
      AuthParamsTokenFirst(player_id_, session_token_, device_ids::ForPlayerActions());
  ScopedRequest request(MakeGet(std::move(url), 8));
  co_await request.Send();
  // Evaluated after Send, so error() is the text of this request's own transport failure rather
  // than the fixed network text the other actions use.
  const ActionResult<PurchasesResponse> result = EvaluateAction<PurchasesResponse>(
      request.request(), TransportTest::Required, request.request().error(), kFailed);
  // Called once: an exception it throws ends this routine, whose boundary logs it.
  if (!onResult) co_return;
  if (result.ok) {
    onResult(result.reply->purchases, result.reply->summary, "");
  } else {
    onResult(std::nullopt, std::nullopt, result.error);
  }
}

platform::Routine PlayerModule::SetUsername(
    std::string newUsername, std::function<void(bool, const std::string&)> onResult) {
  auto answer = [&onResult](bool ok, const std::string& text) {
    if (onResult) onResult(ok, text);
  };
  // The trimmed text is what gets tested and sent: "  Al_9 " becomes "Al_9", which has 4
  // characters and passes both tests.
  const std::string name(ascii::Trim(newUsername));
  const std::size_t length = CharacterCount(name);
  // Length is tested first, so "a!" gets the length message. "naïve" counts as 5 characters
  // although it takes 6 bytes in UTF-8; it passes here and fails the word test below.
  if (length < kUsernameMinCharacters || length > kUsernameMaxCharacters) {
    answer(false, "Username must be 3\u201320 characters.");
    co_return;
  }
  if (!ascii::IsWordText(name)) {
    answer(false, "Only letters, numbers, and underscores allowed.");
    co_return;
  }
  ScopedRequest request(
      Post("set_username", CredentialsBody(*this).Text("username", name).str(), 4));
  co_await request.Send();
  const ActionResult<ProfileUpdateResponse> result = EvaluateAction<ProfileUpdateResponse>(
      request.request(), TransportTest::Required, "Network error.", "Failed.");
  if (!result.ok) {
    answer(false, result.error);
    co_return;
  }
  // The server's form of the name wins over the one sent. Only the member changes; nothing is
  // written to storage here.
  username_ = result.reply->username.empty() ? name : result.reply->username;
  answer(true, username_);
}

platform::Routine PlayerModule::SetAvatar(int avatarId, std::function<void(bool, int)> onResult) {
  if (avatarId <= 0) {
    if (onResult) onResult(false, -1);
    co_return;
  }
  ScopedRequest request(
      Post("set_avatar", CredentialsBody(*this).Number("avatar_id", avatarId).str(), 4));
  co_await request.Send();
  // Both texts are empty because the callback has no text parameter; a failure shows as false and
  // -1.
  const ActionResult<ProfileUpdateResponse> result =
      EvaluateAction<ProfileUpdateResponse>(request.request(), TransportTest::Required, "", "");
  if (!result.ok) {
    if (onResult) onResult(false, -1);
    co_return;
  }
  // If 7 was sent and the reply carries 0, the avatar becomes 7. Since avatarId passed the test
  // above, the value set here is above 0 either way.
  avatar_id_ = result.reply->avatar_id > 0 ? result.reply->avatar_id : avatarId;
  if (onResult) onResult(true, avatar_id_);
}

}  // namespace PlovanSDK
