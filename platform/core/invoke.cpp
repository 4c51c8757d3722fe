/*
 * Keeps delayed calls in one list and fires the due ones from RunFrame, measured against the
 * engine's time. Cancelling marks an entry before erasing it, because RunFrame may hold the same
 * entry in its own list. A call dies with its owner's life token.
 */
#include "platform/core/invoke.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"

namespace platform {

void InvokeScheduler::Schedule(Component* owner, std::string name, double delay, double repeatRate,
                               std::function<void()> call) {
  auto entry = std::make_shared<Entry>();
  entry->owner = owner;
  entry->ownerLife = owner->Life();
  entry->name = std::move(name);
  // A negative delay counts as zero, so the call is due at the next RunFrame.
  entry->due = Engine::Current().time() + std::max(0.0, delay);
  entry->repeatRate = repeatRate;
  entry->order = next_order_++;
  entry->call = std::move(call);
  entries_.push_back(std::move(entry));
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view name) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && entry->name == name) entry->cancelled = true;
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

void InvokeScheduler::CancelAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner) entry->cancelled = true;
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

bool InvokeScheduler::IsPending(const Component* owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return !entry->cancelled && entry->owner == owner && entry->name == name;
  });
}

bool InvokeScheduler::IsPending(const Component* owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& entry) { return !entry->cancelled && entry->owner == owner; });
}

void InvokeScheduler::RunFrame() {
  const double now = Engine::Current().time();
  std::erase_if(entries_, [](const auto& entry) {
    const auto life = entry->ownerLife.lock();
    return life == nullptr || !life->alive;
  });
  // Shared pointers keep these entries valid while a call schedules or cancels others. Calls
  // scheduled during the pass are not in this list and wait for the next RunFrame.
  std::vector<std::shared_ptr<Entry>> due;
  for (const auto& entry : entries_) {
    // The small tolerance lets a call fire despite rounding in the summed times.
    if (!entry->cancelled && entry->due <= now + 1e-6) due.push_back(entry);
  }
  // Earliest due time first; equal times run in scheduling order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  for (const auto& entry : due) {
    // An earlier call of this pass may have cancelled it or destroyed its owner.
    if (entry->cancelled) continue;
    const auto life = entry->ownerLife.lock();
    if (life == nullptr || !life->alive) continue;
    if (entry->repeatRate > 0) {
      // Advancing from the due time, not from now, keeps the rhythm free of drift. An entry fires
      // at most once per pass: due at 1.0 with rate 0.5 and now at 2.2, it fires once, moves to
      // 1.5 and catches up over later frames.
      entry->due += entry->repeatRate;
    } else {
      entry->cancelled = true;  // fired; leaves the list below
    }
    const std::function<void()> call = entry->call;
    Guarded("delayed call " + entry->name, call);
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

}  // namespace platform
