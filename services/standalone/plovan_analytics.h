#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/analytics/batch_queue.h"

namespace hub {

// An analytics sender that a scene can hold without the SDK. Placed in a scene, it keeps itself
// across scene loads (a later copy removes its own object), logs an app launch, queues the
// events logged through Log, and uploads them in batches to the analytics endpoint every
// flushIntervalSecs of real time, as soon as flushAfterCount are queued, and when the app is
// paused or quits. Events are stamped with the device's UTC clock and carry no player.
//
// A batch counts as delivered only when its reply reads and says ok; on any other answer it
// goes back in front of the events logged meanwhile, so the order of logging is kept. After a
// failed upload the next one waits for the timer; the count trigger resumes after a success.
// The queue lives in memory only and holds at most MAX_QUEUED events, the oldest dropped first
// with a warning.
class PlovanAnalytics : public platform::Component {
 public:
  // One event as the endpoint receives it; the member names are the wire names.
  struct AnalyticsEvent {
    int g = 0;           // game id
    int e = 0;           // event id
    int v = 0;           // value
    int v2 = 0;          // second value
    int s = 0;           // session number of this launch
    std::int64_t t = 0;  // device UTC Unix seconds at logging
    KV_FIELDS(g, e, v, v2, s, t)
  };
  struct BatchPayload {
    std::vector<AnalyticsEvent> events;
    KV_FIELDS(events)
  };
  // The standard event ids (the SDK's list without its ad load events); callers may log any
  // other id.
  struct Event : PlovanSDK::StandardEventIds {};

  // Designer fields. apiUrl: the full URL of the analytics endpoint; empty (no backend origin
  // set) makes every upload fail at once as a network error, and the events wait.
  std::string apiUrl = DefaultApiUrl();
  int gameId = 1;
  int flushAfterCount = 20;
  float flushIntervalSecs = 10;  // real seconds

  // The backend origin's "/analytics/api.php", or "" without an origin.
  static std::string DefaultApiUrl();

  static PlovanAnalytics* Instance();
  // Queues one event on the live sender; without one the event is dropped. Never uploads by
  // itself.
  static void Log(int eventId, int value, int value2);
  // Starts an upload on the live sender unless one is running.
  static void FlushNow();
  // Sends the whole queue as one batch, unless it is empty or an upload runs.
  platform::Routine Flush();

  static constexpr std::size_t MAX_QUEUED = PlovanSDK::BatchQueue<AnalyticsEvent>::MAX_QUEUED;

  // Events not yet delivered, oldest first.
  const std::vector<AnalyticsEvent>& Queue() const { return queue_.Events(); }
  int SessionId() const { return session_id_; }
  bool IsFlushing() const { return flushing_; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  PlovanSDK::BatchQueue<AnalyticsEvent> queue_;
  int session_id_ = 0;
  float flush_timer_ = 0;
  bool flushing_ = false;
  // The last upload failed: only the timer starts the next.
  bool count_trigger_paused_ = false;
};

}  // namespace hub
