#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/json/fields.h"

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

// Numbered game events collected in memory and uploaded in batches to the analytics endpoint.
class AnalyticsModule {
 public:
  static constexpr int FLUSH_COUNT = 20;
  static constexpr float FLUSH_INTERVAL = 10.0f;

  // The standard event ids; callers may log any other id.
  struct Events {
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
    static constexpr int AdFailed = 25;
    static constexpr int AdLoaded = 26;
    static constexpr int Share = 30;
    static constexpr int RateUsShown = 31;
    static constexpr int RateUsTapped = 32;
    static constexpr int Error = 40;
    static constexpr int Crash = 41;
  };

  AnalyticsModule();
  static AnalyticsModule& Instance();

  // Queues one event stamped with the game id, the session number, the server clock and the
  // player id.
  void Log(int eventId, int value = 0, int value2 = 0);
  // Start-up: logs event 1 (value 1, value2 0).
  void Init();
  // Starts one batch upload on the host unless one is in flight.
  void FlushNow();
  platform::Routine AutoFlush();
  platform::Routine Flush();

  // Events not yet sent, oldest first.
  const std::vector<AnalyticsEvent>& Queue() const { return queue_; }
  int SessionId() const { return session_id_; }

 private:
  std::vector<AnalyticsEvent> queue_;
  int session_id_ = 0;
  float flush_timer_ = 0;  // not used
  bool flushing_ = false;
};

}  // namespace PlovanSDK
