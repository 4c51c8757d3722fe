// Fuzz target: the replies the standalone clients read, the clock's "now", the registration, a
// claim and an analytics batch, each through the clients' own routines.
//
// Input: byte 0 picks the case, byte 1 the reply's status, the rest is the reply body. A fake
// transport answers the case's request with it and every other request on the way with a fixed
// good reply; the clients run as the game runs them, and what they did is checked afterwards:
// the clock moves only on an ok reply, a token is kept only when one that can be stored was
// issued, a claim always has exactly one answer, and a batch leaves the queue only when its reply
// says ok. Each input starts from fresh clients; files go to a temporary folder only.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/secure/secure_store.h"
#include "sdk/analytics/batch_upload.h"
#include "sdk/core/envelope.h"
#include "sdk/player/credential_store.h"
#include "services/standalone/plovan_analytics.h"
#include "services/standalone/time_manager.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/fuzz/support/sdk_session.h"

namespace {

using hub::PlovanAnalytics;
using hub::TimeManager;
using kvfuzz::Require;

constexpr const char* kCases[] = {"now", "register", "claim", "batch"};
constexpr int kStatuses[] = {200, 200, 200, 404, 500};

std::string GoodReply(const std::string& action) {
  if (action == "now") return R"({"ok":true,"unix":1767225600})";
  if (action == "register") return R"({"ok":true,"token":"good-token"})";
  if (action == "status") return R"({"ok":true,"rewards":{}})";
  return R"({"ok":true})";
}

// Frames a client may take with every request answered as it is sent.
constexpr int kFrameLimit = 50;

// How many requests of the action were sent.
int Count(kvfuzz::FuzzRun& run, const std::string& action) {
  int count = 0;
  for (const auto& sent : run.transport()->Sent())
    count += kvfuzz::ActionOf(sent->url) == action ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string fuzzed = kCases[data[0] % std::size(kCases)];
  const long status = kStatuses[data[1] % std::size(kStatuses)];
  const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
  TimeManager::ResetStaticState();
  kvfuzz::FuzzRun run({.secureStore = true, .transport = true});
  platform::SecureStore& secure = *run.engine().FindService<platform::SecureStore>();
  kvfuzz::AnswerFuzzedAction(run, fuzzed, status, body, GoodReply);

  platform::GameObject* object = platform::CreateGameObject("Clients");
  object->SetActive(false);
  auto* time = object->AddComponent<TimeManager>();
  time->apiUrl = "https://backend.kivanta.test/time/api.php";
  time->playerId = "fuzz-player";
  time->syncInterval = 0;
  auto* analytics = object->AddComponent<PlovanAnalytics>();
  analytics->apiUrl = "https://backend.kivanta.test/analytics/api.php";
  object->SetActive(true);
  Require(run.StepUntil([] { return TimeManager::IsReady(); }, kFrameLimit));

  // The clock: moved only by an ok reply with a time.
  const bool nowOk = fuzzed != "now" || status < 400;
  const auto now = PlovanSDK::ReadRecord<TimeManager::TimeResponse>(
      fuzzed == "now" ? std::string_view(body) : GoodReply("now"));
  if (nowOk && now && now->ok && now->unix != 0) Require(TimeManager::ServerTime() == now->unix);
  Require(!TimeManager::ServerDateString().empty());

  // The token: kept (and the status asked with it) only when the registration issued one that
  // protected storage can hold whole.
  const auto registration = PlovanSDK::ReadRecord<TimeManager::RegisterResponse>(
      fuzzed == "register" ? std::string_view(body) : GoodReply("register"));
  const bool issued = (fuzzed != "register" || status < 400) && registration && registration->ok &&
                      !registration->token.empty() &&
                      PlovanSDK::credentials::CanStore(registration->token);
  Require(secure.Get("pv_token_1_fuzz-player").has_value() == issued);
  Require(Count(run, "status") == (issued ? 1 : 0));

  // A claim: one answer, whatever came back.
  int answers = 0;
  TimeManager::ClaimResult answer;
  TimeManager::ClaimReward("daily", [&](const TimeManager::ClaimResult& result) {
    ++answers;
    answer = result;
  });
  Require(run.StepUntil([&] { return answers > 0; }, kFrameLimit));
  if (fuzzed == "claim" && status >= 400) Require(answer.error.rfind("Network error: ", 0) == 0);
  if (fuzzed == "claim" && status < 400 && !PlovanSDK::ReadRecord<TimeManager::ClaimResult>(body)) {
    Require(!answer.ok && answer.error == "Parse error");
  }

  // A batch: it leaves the queue only when its reply says ok.
  PlovanAnalytics::Log(10, 1, 2);
  PlovanAnalytics::FlushNow();
  Require(run.StepUntil([&] { return !analytics->IsFlushing(); }, kFrameLimit));
  const auto batch = PlovanSDK::ReadRecord<PlovanSDK::BatchReply>(
      fuzzed == "batch" ? std::string_view(body) : GoodReply("batch"));
  const bool delivered = (fuzzed != "batch" || status < 400) && batch && batch->ok;
  Require(analytics->Queue().empty() == delivered);

  platform::Destroy(object);
  run.Step();
  Require(TimeManager::Instance() == nullptr && PlovanAnalytics::Instance() == nullptr);
  return 0;
}
