#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "sdk/analytics/batch_queue.h"

namespace PlovanSDK {

// One game event as the analytics endpoint receives it; the member names are the wire names.
struct AnalyticsEvent {
  int g = 0;           // game id
  int e = 0;           // event id
  int v = 0;           // value
  int v2 = 0;          // second value
  int s = 0;           // session number of this launch
  std::int64_t t = 0;  // server-clock Unix seconds at logging
  std::string p;       // player id, "" when none
  KV_FIELDS(g, e, v, v2, s, t, p)
};

struct BatchPayload {
  std::vector<AnalyticsEvent> events;
  KV_FIELDS(events)
};

// The event ids both analytics senders know; the SDK's list adds the ad load events.
struct StandardEventIds {
  static constexpr int AppLaunch = 1;
  static constexpr int SessionStart = 2;
  static constexpr int SessionEnd = 3;
  static constexpr int FirstLaunch = 4;
  static constexpr int LevelStart = 10;
  static constexpr int LevelComplete = 11;
  static constexpr int LevelFailed = 12;
  static constexpr int LevelQuit = 13;
  static constexpr int TutorialDone = 14;
  static constexpr int AdShown = 20;
  static constexpr int AdClicked = 21;
  static constexpr int AdRewarded = 22;
  static constexpr int IAPAttempt = 23;
  static constexpr int IAPSuccess = 24;
  static constexpr int Share = 30;
  static constexpr int RateUsShown = 31;
  static constexpr int RateUsTapped = 32;
  static constexpr int Error = 40;
  static constexpr int Crash = 41;
};

// Numbered game events collected in memory and uploaded in batches to the analytics endpoint:
// when 20 are waiting, every 10 s of game time while any are waiting, and on pause and quit. One
// batch is in flight at a time. A batch counts as delivered only when its reply reads and carries
// ok true; on any other answer (no connection, an error status, a reply that is not JSON or says
// ok false) it goes back at the head of the queue for the next flush. The queue holds at most
// MAX_QUEUED events: past that the oldest are dropped, with a warning. Events still queued when
// the process ends are lost.
class AnalyticsModule {
 public:
  static constexpr int FLUSH_COUNT = 20;
  static constexpr float FLUSH_INTERVAL = 10.0f;
  static constexpr std::size_t MAX_QUEUED = BatchQueue<AnalyticsEvent>::MAX_QUEUED;

  // The standard event ids; callers may log any other id.
  struct Events : StandardEventIds {
    static constexpr int AdFailed = 25;
    static constexpr int AdLoaded = 26;
  };

  AnalyticsModule();
  static AnalyticsModule& Instance();

  // Queues one event stamped with the game id, the session number, the server clock and the
  // player id.
  void Log(int eventId, int value = 0, int value2 = 0);
  // Start-up: logs event 1 (value 1, value2 0), then starts the auto-flush on the SDK host.
  void Init();
  // Starts one batch upload on the host unless one is in flight (nothing without a host).
  void FlushNow();
  // For the life of the process: every 10 s of game time, a batch when any event waits.
  platform::Routine AutoFlush();
  // Sends every queued event as one batch, unless the queue is empty or a batch is in flight.
  platform::Routine Flush();

  // Events not yet sent, oldest first.
  const std::vector<AnalyticsEvent>& Queue() const { return queue_.Events(); }
  int SessionId() const { return session_id_; }
  bool IsFlushing() const { return flushing_; }

 private:
  BatchQueue<AnalyticsEvent> queue_;
  int session_id_ = 0;
  float flush_timer_ = 0;  // not used
  bool flushing_ = false;
};

}  // namespace PlovanSDK
