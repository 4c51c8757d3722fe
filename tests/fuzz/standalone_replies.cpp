// Fuzz target: the replies the standalone clients read, the clock's "now", the registration, a
// claim and an analytics batch, each through the clients' own routines.
//
// Input: byte 0 picks the case, byte 1 the reply's status, the rest is the reply body. A fake
// transport answers the case's request with it and every other request on the way with a fixed
// good reply; the clients run as the game runs them, and what they did is checked afterwards:
// the clock moves only on an ok reply, a token is kept only when one was issued, a claim always
// has exactly one answer, and a batch leaves the queue only when its reply says ok. Each input
// starts from fresh clients; files go to a temporary folder only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/net/request_transport.h"
#include "platform/prefs/pref_store.h"
#include "platform/secure/secure_store.h"
#include "sdk/analytics/batch_upload.h"
#include "sdk/core/envelope.h"
#include "services/standalone/plovan_analytics.h"
#include "services/standalone/time_manager.h"

namespace {

using hub::PlovanAnalytics;
using hub::TimeManager;

constexpr const char* kCases[] = {"now", "register", "claim", "batch"};
constexpr int kStatuses[] = {200, 200, 200, 404, 500};

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// One engine for the whole run, on a manual clock, with the device, the preference store and
// protected storage in a temporary folder; no HTTP client (the fake transport answers instead).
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
    char pattern[] = "/tmp/kv-fuzz-standalone-XXXXXX";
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
    engine->AddService(std::make_unique<platform::Device>(settings));
    engine->AddService(std::make_unique<platform::PrefStore>(folder + "/prefs.sqlite"));
    secure = &engine->AddService(std::make_unique<platform::SecureStore>(
        folder, "kivanta-fuzz", platform::SecureStore::Backend::File));
    auto fake = std::make_unique<AnswerAtOnce>();
    transport = fake.get();
    engine->AddService<platform::RequestTransport>(std::move(fake));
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
  platform::SecureStore* secure = nullptr;
  AnswerAtOnce* transport = nullptr;
  std::vector<std::string> actions;  // of every request answered, in order
};

World& TheWorld() {
  static World world;
  return world;
}

std::string ActionOf(const std::string& url) {
  const std::size_t start = url.find("?action=");
  if (start == std::string::npos) return {};
  const std::size_t from = start + 8;
  return url.substr(from, url.find('&', from) - from);
}

std::string GoodReply(const std::string& action) {
  if (action == "now") return R"({"ok":true,"unix":1767225600})";
  if (action == "register") return R"({"ok":true,"token":"good-token"})";
  if (action == "status") return R"({"ok":true,"rewards":{}})";
  return R"({"ok":true})";
}

void InstallTransport(const std::string& fuzzedAction, long status, std::string body) {
  TheWorld().transport->answer = [fuzzedAction, status, body](platform::WebRequest& request) {
    platform::WebRequestState& state = *request.State();
    const std::string action = ActionOf(state.url);
    TheWorld().actions.push_back(action);
    const bool fuzzed = action == fuzzedAction;
    state.sent = true;
    state.done = true;
    state.responseCode = fuzzed ? status : 200;
    state.result = state.responseCode < 400 ? platform::WebRequestResult::Success
                                            : platform::WebRequestResult::ProtocolError;
    state.error = state.responseCode < 400 ? "" : "HTTP " + std::to_string(state.responseCode);
    state.text = fuzzed ? body : GoodReply(action);
    state.completionDelivered = true;
  };
}

template <class Done>
bool StepUntil(Done done) {
  for (int frame = 0; frame < 50; ++frame) {
    if (done()) return true;
    TheWorld().engine->Step();
  }
  return done();
}

int Count(const std::string& action) {
  int count = 0;
  for (const std::string& sent : TheWorld().actions)
    count += sent == action ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  World& world = TheWorld();
  const std::string fuzzed = kCases[data[0] % std::size(kCases)];
  const long status = kStatuses[data[1] % std::size(kStatuses)];
  const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
  TimeManager::ResetStaticState();
  world.secure->Delete("pv_token_1_fuzz-player");
  world.actions.clear();
  InstallTransport(fuzzed, status, body);

  platform::GameObject* object = platform::CreateGameObject("Clients");
  object->SetActive(false);
  auto* time = object->AddComponent<TimeManager>();
  time->apiUrl = "https://backend.kivanta.test/time/api.php";
  time->playerId = "fuzz-player";
  time->syncInterval = 0;
  auto* analytics = object->AddComponent<PlovanAnalytics>();
  analytics->apiUrl = "https://backend.kivanta.test/analytics/api.php";
  object->SetActive(true);
  Require(StepUntil([] { return TimeManager::IsReady(); }));

  // The clock: moved only by an ok reply with a time.
  const bool nowOk = fuzzed != "now" || status < 400;
  const auto now = PlovanSDK::ReadRecord<TimeManager::TimeResponse>(
      fuzzed == "now" ? std::string_view(body) : GoodReply("now"));
  if (nowOk && now && now->ok && now->unix != 0) Require(TimeManager::ServerTime() == now->unix);
  Require(!TimeManager::ServerDateString().empty());

  // The token: kept (and the status asked with it) only when the registration issued one.
  const auto registration = PlovanSDK::ReadRecord<TimeManager::RegisterResponse>(
      fuzzed == "register" ? std::string_view(body) : GoodReply("register"));
  const bool issued = (fuzzed != "register" || status < 400) && registration && registration->ok &&
                      !registration->token.empty();
  Require(world.secure->Get("pv_token_1_fuzz-player").has_value() == issued);
  Require(Count("status") == (issued ? 1 : 0));

  // A claim: one answer, whatever came back.
  int answers = 0;
  TimeManager::ClaimResult answer;
  TimeManager::ClaimReward("daily", [&](const TimeManager::ClaimResult& result) {
    ++answers;
    answer = result;
  });
  Require(StepUntil([&] { return answers > 0; }));
  if (fuzzed == "claim" && status >= 400) Require(answer.error.rfind("Network error: ", 0) == 0);
  if (fuzzed == "claim" && status < 400 && !PlovanSDK::ReadRecord<TimeManager::ClaimResult>(body)) {
    Require(!answer.ok && answer.error == "Parse error");
  }

  // A batch: it leaves the queue only when its reply says ok.
  PlovanAnalytics::Log(10, 1, 2);
  PlovanAnalytics::FlushNow();
  Require(StepUntil([&] { return !analytics->IsFlushing(); }));
  const auto batch = PlovanSDK::ReadRecord<PlovanSDK::BatchReply>(
      fuzzed == "batch" ? std::string_view(body) : GoodReply("batch"));
  const bool delivered = (fuzzed != "batch" || status < 400) && batch && batch->ok;
  Require(analytics->Queue().empty() == delivered);

  platform::Destroy(object);
  world.engine->Step();
  world.transport->answer = nullptr;
  Require(TimeManager::Instance() == nullptr && PlovanAnalytics::Instance() == nullptr);
  return 0;
}
