/*
 * Steps the engine in real time: a pacer sleeps between steps, and a headless run steps for a
 * given time. It ends in the drain, which goes on stepping until no HTTP request is in flight or
 * its time is up.
 */
#include "platform/host/run_loop.h"

#include <chrono>
#include <thread>

#include "platform/core/clock.h"
#include "platform/net/http_client.h"

namespace platform {
namespace {
double MonotonicSeconds() {
  return SystemClock().Now();
}
}  // namespace

void FramePacer::WaitForNextFrame() {
  const int rate = engine_.targetFrameRate > 0 ? engine_.targetFrameRate : 61;
  const double period = 1.0 / rate;
  const double now = MonotonicSeconds();
  // The due time carries over between calls, so a late frame shortens the next sleep: at 50 frames
  // a second, one 5 ms late waits 15 ms. Beyond 0.25 s the schedule restarts, which avoids a burst
  // of unslept frames.
  if (next_frame_ < 0 || now - next_frame_ > 0.25) next_frame_ = now;  // after a stall
  next_frame_ += period;
  const double wait = next_frame_ - now;
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void QuitAndDrain(Engine& engine, double maxSeconds) {
  engine.SendQuit();
  const double end = MonotonicSeconds() + maxSeconds;
  FramePacer pacer(engine);
  auto in_flight = [&engine] {
    const HttpClient* client = engine.FindService<HttpClient>();
    return client != nullptr && client->InFlightCount() > 0;
  };
  while (in_flight() && MonotonicSeconds() < end) {
    engine.Step();
    pacer.WaitForNextFrame();
  }
}

void RunHeadless(Engine& engine, double seconds) {
  const double end = MonotonicSeconds() + seconds;
  FramePacer pacer(engine);
  // The first frame at once (it starts the first scene), also for a run of no time.
  engine.Step();
  while (MonotonicSeconds() < end && !engine.quitRequested()) {
    pacer.WaitForNextFrame();
    engine.Step();
  }
  QuitAndDrain(engine);
}

}  // namespace platform
