/*
 * Builds a private engine for each input and drives it by hand, so that time passes only when a
 * caller steps it. Services go into the engine, which owns them, while the run keeps plain
 * pointers for its accessors. Requests are answered in one of two ways: RunAnswering hands out
 * replies between frames, and AnswerFuzzedAction installs a callback that picks the reply by URL.
 * Fail ends the process for a broken check or an unwritable file.
 */
#include "tests/fuzz/support/fuzz_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/assets/resources.h"
#include "platform/audio/audio_system.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/prefs/pref_store.h"
#include "platform/secure/secure_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_system.h"

namespace kvfuzz {

// The engine gets pointers to this object's clocks, so the run has to outlive it. The fixed seed
// gives each run the same random start.
FuzzRun::FuzzRun(RunOptions options) {
  platform::EngineOptions engine_options;
  engine_options.clock = &clock_;
  engine_options.wallClock = &wall_clock_;
  engine_options.randomSeed = 12345;
  engine_ = std::make_unique<platform::Engine>(engine_options);
  platform::DeviceSettings device;
  device.dataPath = data_dir_.path();
  device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  device.openUrl = platform::KeepLinksOnly;
  device_ = &engine_->AddService(std::make_unique<platform::Device>(device));
  // SQLite's in-memory database: the store's own code, without a file per input.
  prefs_ = &engine_->AddService(std::make_unique<platform::PrefStore>(":memory:"));
  if (options.secureStore) {
    engine_->AddService(std::make_unique<platform::SecureStore>(
        data_dir_.path(), "kivanta-fuzz", platform::SecureStore::Backend::File));
  }
  if (options.transport) {
    auto transport = std::make_unique<FakeTransport>();
    // Taken before the move, which leaves the local pointer null; the engine owns the transport
    // from then on.
    transport_ = transport.get();
    engine_->AddService<platform::RequestTransport>(std::move(transport));
  }
  if (options.audio) {
    platform::AudioOptions audio;
    audio.driver = platform::AudioDriverChoice::Silent;
    engine_->AddService(std::make_unique<platform::AudioSystem>(*engine_, audio));
  }
  if (options.ui) {
    engine_->AddService(std::make_unique<platform::TweenManager>(*engine_));
    platform::UiSystem::Get();
  }
}

// The engine goes first, while the clocks it points to and the data folder still exist.
FuzzRun::~FuzzRun() {
  engine_.reset();
}

void FuzzRun::Step(double dt) {
  // Both clocks move before the engine steps, so the frame sees the new time.
  clock_.Advance(dt);
  wall_clock_.AdvanceSeconds(dt);
  engine_->Step();
}

namespace {
class RoutineRunner : public platform::Component {};
}  // namespace

bool RunToEnd(FuzzRun& run, platform::Routine routine, int maxFrames) {
  auto* runner = platform::CreateGameObject("FuzzRoutine")->AddComponent<RoutineRunner>();
  const platform::Coroutine handle = runner->StartCoroutine(std::move(routine));
  return run.StepUntil([&] { return handle.IsDone(); }, maxFrames);
}

bool RunAnswering(FuzzRun& run, platform::Routine routine,
                  const std::vector<std::string_view>& replies, long status, int maxFrames) {
  FakeTransport* transport = run.transport();
  Check(transport != nullptr, "RunAnswering needs the fake transport");
  auto* runner = platform::CreateGameObject("FuzzRoutine")->AddComponent<RoutineRunner>();
  const platform::Coroutine handle = runner->StartCoroutine(std::move(routine));
  std::size_t next = 0;
  for (int frame = 0; frame < maxFrames; ++frame) {
    // Requests sent during the last frame are settled before the next one. With two replies and
    // three requests, the third fails as a connection error.
    while (transport->Waiting() > 0) {
      if (next < replies.size()) {
        transport->Answer(status, replies[next++]);
      } else {
        transport->FailNext();
      }
    }
    if (handle.IsDone()) return true;
    run.Step();
  }
  // The last step may have ended the routine after the check inside the loop.
  return handle.IsDone();
}

std::string ActionOf(std::string_view url) {
  const std::size_t start = url.find("?action=");
  if (start == std::string_view::npos) return {};
  // 8 is the length of "?action=". Without a following '&', find gives npos and the oversized
  // count makes substr stop at the end of the URL.
  const std::size_t from = start + 8;
  return std::string(url.substr(from, url.find('&', from) - from));
}

void AnswerFuzzedAction(FuzzRun& run, std::string fuzzedAction, long status, std::string body,
                        std::function<std::string(const std::string& action)> goodReply) {
  FakeTransport* transport = run.transport();
  Check(transport != nullptr, "AnswerFuzzedAction needs the fake transport");
  // The callback runs after this function has returned, so it owns its strings and goodReply
  // instead of referring to the parameters.
  transport->AnswerAsSent([fuzzedAction = std::move(fuzzedAction), status, body = std::move(body),
                           goodReply = std::move(goodReply)](
                              const platform::WebRequestState& request) -> FakeTransport::Reply {
    const std::string action = ActionOf(request.url);
    if (action == fuzzedAction) return {status, body};
    return {200, goodReply(action)};
  });
}

// The parts are views into the input, which must outlive them. "a\0\0b" gives "a", "" and "b"; an
// empty input gives one empty part.
std::vector<std::string_view> SplitParts(std::string_view input) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) {
      parts.push_back(input.substr(start));
      return parts;
    }
    parts.push_back(input.substr(start, end - start));
    start = end + 1;
  }
}

const std::string& AssetFolder() {
  static const kvtest::TempDir folder;
  // A static initialiser runs once, so the search roots are set on the first call only.
  static const bool searched = [] {
    platform::Resources::SetSearchRoots({folder.path()});
    return true;
  }();
  (void)searched;
  return folder.path();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path file(path);
  // A folder that could not be created shows up below, when the file fails to open.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("could not write " + path);
}

void Fail(std::string_view what) {
  // A string_view need not end in NUL, so the length is passed explicitly.
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace kvfuzz
