/*
 * Drives a started game frame by frame against the loopback backend while keeping manual game time
 * apart from real time. The stepping helpers compare the HTTP client's in-flight count with the
 * backend's held count: any surplus is an answer still due, so they step with a dt of 0 and sleep
 * briefly until it arrives. Real-time deadlines bound these waits. The stepping helpers use run_,
 * so a run must exist before they are called.
 */
#include "tests/sdk/social_fixture.h"

#include <chrono>
#include <set>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/chat/chat_module.h"
#include "sdk/friends/friends_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_module.h"
#include "sdk/vorlane/vorlane_module.h"

namespace sdktest {

namespace {

using Clock = std::chrono::steady_clock;

// Taken from the steady clock because the manual clock may stand still during a wait and would
// never reach a limit. 10.0 s becomes 10000 ms.
Clock::time_point WallDeadline() {
  return Clock::now() + std::chrono::milliseconds(static_cast<int>(kWallLimitSeconds * 1000));
}

}  // namespace

void SocialTest::TearDown() {
  // A reply still on its way must not reach a subscriber of the test body that has gone.
  if (run_ != nullptr) {
    PlovanSDK::ChatModule::Instance().OnMessage.Clear();
    PlovanSDK::MessagingModule::Instance().OnMessage.Clear();
    PlovanSDK::MultiplayerModule& mp = PlovanSDK::MultiplayerModule::Instance();
    mp.OnMoveReceived.Clear();
    mp.OnMatchEnded.Clear();
    mp.OnOpponentAbandoned.Clear();
    PlovanSDK::VorlaneModule::Instance().OnGemsUpdated.Clear();
    PlovanSDK::VorlaneModule::Instance().OnCoinsUpdated.Clear();
    PlovanSDK::FriendsModule::Instance().OnFriendRequestReceived.Clear();
    PlovanSDK::FriendsModule::Instance().OnFriendRequestAccepted.Clear();
  }
  // Nothing may stay held while the run ends: its quit would wait on it.
  backend_.ClearFaults();
  // Release works on one action at a time, so the actions are gathered from everything the backend
  // recorded. The set keeps each name once.
  std::set<std::string> actions;
  for (const kvtest::RecordedRequest& request : backend_.Requests())
    actions.insert(request.action);
  for (const std::string& action : actions)
    backend_.Release(action);
  // Last, because it ends the run that the steps above still need.
  SdkTest::TearDown();
}

GameRun& SocialTest::Start() {
  GameRun& run = StartGame();
  EXPECT_TRUE(PlovanSDK::PlayerModule::Instance().IsSignedIn()) << logs_.Dump();
  return run;
}

kvtest::Account SocialTest::Me() {
  const PlovanSDK::PlayerModule& player = PlovanSDK::PlayerModule::Instance();
  kvtest::Account me;
  me.playerId = player.PlayerId();
  me.sessionToken = player.SessionToken();
  me.deviceId = platform::PlayerPrefs::GetString(PlovanSDK::PlayerModule::DEVICE_PREF);
  return me;
}

kvtest::Account SocialTest::Other(const std::string& deviceId) {
  return kvtest::RegisterDevice(client_, deviceId);
}

kvtest::HttpReply SocialTest::OtherPost(const kvtest::Account& other, const std::string& action,
                                        const nlohmann::json& extra) {
  return client_.Post(kvtest::kPlayerApi, action, kvtest::Credentials(other, extra));
}

kvtest::HttpReply SocialTest::OtherGet(const kvtest::Account& other, const std::string& action,
                                       const std::string& query) {
  return client_.Get(kvtest::kPlayerApi, action, query + kvtest::CredentialQuery(other));
}

// Game time does not move here, so a routine that waits for seconds to pass does not finish and
// the result is false after the wall limit.
bool SocialTest::Run(platform::Routine routine) {
  platform::Coroutine handle = run_->runner().StartCoroutine(std::move(routine));
  const auto deadline = WallDeadline();
  while (!handle.IsDone()) {
    if (Clock::now() >= deadline) return false;
    run_->Step(0.0);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void SocialTest::Advance(double seconds, double dt) {
  auto* client = run_->engine().FindService<platform::HttpClient>();
  // The slack of 1e-9 keeps rounding in the summed frame times from adding one more frame.
  const double end = run_->clock().Now() + seconds - 1e-9;
  auto deadline = WallDeadline();
  while (run_->clock().Now() < end) {
    // Two in flight with one held gives 2 > 1, so time waits for the other answer. One in flight
    // and held gives 1 > 1, and time moves on.
    const bool waiting = client->InFlightCount() > static_cast<std::size_t>(backend_.HeldCount());
    if (waiting && Clock::now() < deadline) {
      run_->Step(0.0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    run_->Step(dt);
    // The limit applies to each stall, not to the whole call. If a stall outlasts it, the clock
    // moves one frame anyway, so Advance still comes to an end.
    deadline = WallDeadline();
  }
  Settle();
}

// Returns nothing when the limit runs out, so callers check the outcome themselves.
void SocialTest::Settle() {
  auto* client = run_->engine().FindService<platform::HttpClient>();
  const auto deadline = WallDeadline();
  do {
    while (client->InFlightCount() > static_cast<std::size_t>(backend_.HeldCount()) &&
           Clock::now() < deadline) {
      run_->Step(0.0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The routines that waited on the answers go on, and may send again.
    run_->Step(0.0);
  } while (client->InFlightCount() > static_cast<std::size_t>(backend_.HeldCount()) &&
           Clock::now() < deadline);
}

// Needs a holding fault set beforehand. The clock stands still, so the wait uses up none of the
// request's time-out.
bool SocialTest::AwaitHeld(const std::string& action, int count) {
  const auto deadline = WallDeadline();
  while (backend_.HeldCount(action) < count) {
    if (Clock::now() >= deadline) return false;
    run_->Step(0.0);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace sdktest
