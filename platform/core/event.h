#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform {

// A multicast event. Invoke contains a subscriber's exception (logged as an error) and goes on
// with the next subscriber; InvokeEach does the same but hands each failure to the caller;
// InvokeUncontained lets it propagate to the caller, for the places whose callers are meant to
// see it.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Subscribe(Callback callback) {
    const Id id = next_id_++;
    subscribers_.emplace_back(id, std::move(callback));
    return id;
  }
  void Unsubscribe(Id id) {
    std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
  }
  Id operator+=(Callback callback) { return Subscribe(std::move(callback)); }
  void Clear() { subscribers_.clear(); }
  bool Empty() const { return subscribers_.empty(); }
  std::size_t Count() const { return subscribers_.size(); }

  template <typename... CallArgs>
  void Invoke(CallArgs&&... args) const {
    InvokeEach(
        [](std::string_view failure) {
          Log::Error(std::string("Event subscriber threw: ") + std::string(failure));
        },
        std::forward<CallArgs>(args)...);
  }

  // Calls every subscriber in turn; a subscriber's exception is handed to onFailure with its
  // message, and delivery goes on with the next subscriber. For owners whose failure report is
  // their own (a log line of the module that raises the event).
  template <typename OnFailure, typename... CallArgs>
  void InvokeEach(const OnFailure& onFailure, CallArgs&&... args) const {
    const auto snapshot = subscribers_;
    for (const auto& [id, callback] : snapshot) {
      try {
        callback(args...);
      } catch (const std::exception& error) {
        onFailure(std::string_view(error.what()));
      } catch (...) {
        onFailure(std::string_view("unknown exception"));
      }
    }
  }

  template <typename... CallArgs>
  void InvokeUncontained(CallArgs&&... args) const {
    const auto snapshot = subscribers_;
    for (const auto& [id, callback] : snapshot)
      callback(args...);
  }

 private:
  std::vector<std::pair<Id, Callback>> subscribers_;
  Id next_id_ = 1;
};

}  // namespace platform
