#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "tests/support/fake_transport.h"
#include "tests/support/temp_dir.h"

namespace platform {
class Device;
class PrefStore;
}  // namespace platform

// What every fuzz target shares: a fresh engine per input, and the ways inputs reach it.
namespace kvfuzz {

using kvtest::FakeTransport;

struct RunOptions {
  bool secureStore = false;  // protected storage in the data folder's file
  bool transport = false;    // a FakeTransport answers every request
  bool audio = false;        // the silent audio system (sound clips load)
  bool ui = false;           // tweens and the UI system, as the game installs them
};

// One run of the game for one input: an engine on a manual clock and a manual wall clock (fixed
// at a known date), device facts with a temporary private folder (links are kept, never opened),
// the preferences in memory, and the services asked for. Nothing outlives it: the folder goes
// with it.
class FuzzRun {
 public:
  explicit FuzzRun(RunOptions options = {});
  ~FuzzRun();
  FuzzRun(const FuzzRun&) = delete;
  FuzzRun& operator=(const FuzzRun&) = delete;

  platform::Engine& engine() { return *engine_; }
  platform::ManualClock& clock() { return clock_; }
  const std::string& dataDir() const { return data_dir_.path(); }
  platform::Device& device() { return *device_; }
  platform::PrefStore& prefs() { return *prefs_; }
  // The transport (RunOptions::transport); nullptr without one.
  FakeTransport* transport() { return transport_; }

  // One frame after moving both clocks by dt seconds.
  void Step(double dt = 1.0 / 60.0);
  // Steps until done() holds or the frame limit passed; returns whether done() held.
  template <typename Done>
  bool StepUntil(Done done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

 private:
  platform::ManualClock clock_;
  platform::ManualWallClock wall_clock_;
  kvtest::TempDir data_dir_;
  std::unique_ptr<platform::Engine> engine_;
  platform::Device* device_ = nullptr;
  platform::PrefStore* prefs_ = nullptr;
  FakeTransport* transport_ = nullptr;
};

// Runs a routine on an object of its own until it ends. Returns whether it ended within the
// frame limit.
bool RunToEnd(FuzzRun& run, platform::Routine routine, int maxFrames = 600);

// Runs a routine on an object of its own, answering every request it sends, in order, with the
// next reply (and that status) and failing those beyond the last as connection errors, until
// it ends. Needs RunOptions::transport. Returns whether it ended within the frame limit.
bool RunAnswering(FuzzRun& run, platform::Routine routine,
                  const std::vector<std::string_view>& replies, long status = 200,
                  int maxFrames = 600);

// The action name of a request URL ("...?action=name&..."); empty when it names none.
std::string ActionOf(std::string_view url);

// Answers every request as it is sent (needs RunOptions::transport): the fuzzed action's with
// the status and body, every other one with status 200 and goodReply(its action).
void AnswerFuzzedAction(FuzzRun& run, std::string fuzzedAction, long status, std::string body,
                        std::function<std::string(const std::string& action)> goodReply);

// The whole input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An input that holds several texts (a reply per request, a stored value and a reply) keeps
// them apart with NUL bytes, which no JSON text holds. Always at least one part.
std::vector<std::string_view> SplitParts(std::string_view input);

// The part at index, or the empty text past the end.
inline std::string_view PartOr(const std::vector<std::string_view>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : std::string_view();
}

// Writes a file (creating its folders); aborts the run when it cannot, since every later check
// would be meaningless.
void WriteFile(const std::string& path, std::string_view bytes);

// One asset folder for the whole process, made the only place packaged resources are looked
// up: a target writes the asset it fuzzes into it before each run.
const std::string& AssetFolder();

// A broken promise of the code under test: prints what and aborts, so the fuzzer keeps the
// input (a plain assert is compiled out of optimised builds).
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}
// The same for targets whose checks read as plain conditions: the stack trace names the line.
inline void Require(bool holds) {
  Check(holds, "a required condition does not hold");
}

}  // namespace kvfuzz
