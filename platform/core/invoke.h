#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

class Component;

// Delayed calls by method name. They count game time, go on while their object is inactive and
// die with it.
class InvokeScheduler {
 public:
  void Schedule(Component* owner, std::string name, double delay, double repeatRate,
                std::function<void()> call);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;
  bool IsPending(const Component* owner) const;
  void RunFrame();
  std::size_t PendingCount() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    const Component* owner;
    std::weak_ptr<LifeToken> ownerLife;
    std::string name;
    double due;
    double repeatRate;  // <= 0: once
    std::uint64_t order;
    std::function<void()> call;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t next_order_ = 0;
};

}  // namespace platform
