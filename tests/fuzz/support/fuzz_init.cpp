#include <cstdlib>

#include "platform/core/log.h"

// Called once before the first input, by libFuzzer and by the corpus driver alike: the runs are
// headless and silent, and the game's log stays off stderr (millions of runs would drown the
// fuzzer's report) unless KIVANTA_FUZZ_LOG is set.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("KIVANTA_AUDIO_DRIVER", "silent", 0);
  platform::Log::SetStderrEnabled(std::getenv("KIVANTA_FUZZ_LOG") != nullptr);
  return 0;
}
