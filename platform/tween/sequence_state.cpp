/*
 * Keeps a timeline of child tweens and callbacks and plays it as one tween. Whatever is added must
 * first pass CanAdd; it is then placed by start time, while end_ holds the length so far and
 * last_start_ the place where a Join goes. OnStarted sorts the items, after which Render turns a
 * loop position into a target time and walks playhead_ forward or backward to it, moving children
 * through RenderChild. A false result on the way, as when the generation has gone stale, is passed
 * straight up and ends the step.
 */
#include <algorithm>

#include "platform/core/log.h"
#include "platform/tween/tween_state.h"

namespace platform::tween_detail {
namespace {

// Sorts by start time, then by order. std::sort isn't stable, so ties between items at the same
// time have to be settled here.
bool ComesBefore(const SequenceState::Item& a, const SequenceState::Item& b) {
  return a.start != b.start ? a.start < b.start : a.order < b.order;
}

}  // namespace

SequenceState::SequenceState() : TweenState(nullptr, 0) {
  ease_ = Ease::Linear;
}

bool SequenceState::CanAdd(const TweenState* tween) const {
  if (killed_) {
    Log::Warning("Sequence: nothing can be added to a killed sequence");
    return false;
  }
  if (started_) {
    Log::Warning("Sequence: nothing can be added once the sequence has started");
    return false;
  }
  // An outer sequence has already measured this one's Span, so its length must stay as it is. The
  // test also rules out cycles: with B inside A, adding A to B stops here.
  if (parent_ != nullptr) {
    Log::Warning("Sequence: nothing can be added once the sequence is inside another one");
    return false;
  }
  if (tween == nullptr) return true;  // an interval or a callback
  if (tween->killed_) {
    Log::Warning("Sequence: a killed tween can't be added");
    return false;
  }
  if (tween->parent_ != nullptr) {
    Log::Warning("Sequence: the tween is already inside a sequence");
    return false;
  }
  if (tween == this) {
    Log::Warning("Sequence: a sequence can't contain itself");
    return false;
  }
  return true;
}

// Places a tween that has passed CanAdd. The loop count must be finite before Span is read for
// end_. With end_ at 2, a tween of span 3 placed at 0.5 makes it 3.5, while one of span 1 placed
// at 0 leaves it at 2.
bool SequenceState::Adopt(const std::shared_ptr<TweenState>& tween, double start,
                          std::int64_t order) {
  if (tween->loops_ < 0) {
    Log::Warning("Sequence: a tween with infinite loops plays its loop once inside a sequence");
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  items_.push_back({start, order, tween, {}});
  end_ = std::max(end_, start + tween->Span());
  last_start_ = start;
  return true;
}

bool SequenceState::Append(const std::shared_ptr<TweenState>& tween) {
  if (tween == nullptr) {
    Log::Warning("Sequence: an empty tween can't be added");
    return false;
  }
  if (!CanAdd(tween.get())) return false;
  return Adopt(tween, end_, next_order_++);
}

// Starts the tween together with the latest addition: after appending A (2 seconds) and then B,
// last_start_ is 2, so a joined C starts at 2 as well.
bool SequenceState::Join(const std::shared_ptr<TweenState>& tween) {
  if (tween == nullptr) {
    Log::Warning("Sequence: an empty tween can't be added");
    return false;
  }
  if (!CanAdd(tween.get())) return false;
  return Adopt(tween, last_start_, next_order_++);
}

bool SequenceState::Insert(double atTime, const std::shared_ptr<TweenState>& tween) {
  if (tween == nullptr) {
    Log::Warning("Sequence: an empty tween can't be added");
    return false;
  }
  if (!CanAdd(tween.get())) return false;
  return Adopt(tween, std::max(0.0, atTime), next_order_++);
}

bool SequenceState::Prepend(const std::shared_ptr<TweenState>& tween) {
  if (tween == nullptr) {
    Log::Warning("Sequence: an empty tween can't be added");
    return false;
  }
  if (!CanAdd(tween.get())) return false;
  // Shift needs the span before Adopt runs, so the loops are made finite here too; Adopt then
  // finds 1 and doesn't warn again.
  if (tween->loops_ < 0) {
    Log::Warning("Sequence: a tween with infinite loops plays its loop once inside a sequence");
    tween->loops_ = 1;
  }
  Shift(tween->Span());
  return Adopt(tween, 0, next_prepend_order_--);
}

bool SequenceState::AppendInterval(double seconds) {
  if (!CanAdd(nullptr)) return false;
  // An interval adds no item, it just moves end_. With end_ at 2 and 1 second added, a Join would
  // start at 2 and an Append at 3.
  last_start_ = end_;
  end_ += std::max(0.0, seconds);
  return true;
}

bool SequenceState::PrependInterval(double seconds) {
  if (!CanAdd(nullptr)) return false;
  Shift(std::max(0.0, seconds));
  last_start_ = 0;
  return true;
}

bool SequenceState::AppendCallback(std::function<void()> callback) {
  if (!CanAdd(nullptr)) return false;
  items_.push_back({end_, next_order_++, nullptr, std::move(callback)});
  last_start_ = end_;
  return true;
}

bool SequenceState::InsertCallback(double atTime, std::function<void()> callback) {
  if (!CanAdd(nullptr)) return false;
  atTime = std::max(0.0, atTime);
  items_.push_back({atTime, next_order_++, nullptr, std::move(callback)});
  end_ = std::max(end_, atTime);
  last_start_ = atTime;
  return true;
}

// Moves the whole timeline later to make room at 0. last_start_ isn't moved along, so the caller
// has to set it afterwards, as Adopt and PrependInterval do.
void SequenceState::Shift(double seconds) {
  for (Item& item : items_)
    item.start += seconds;
  end_ += seconds;
}

void SequenceState::ReleaseClosures() {
  TweenState::ReleaseClosures();
  for (Item& item : items_) {
    if (item.tween != nullptr) {
      item.tween->Abandon();
      item.tween->ReleaseClosures();
    }
  }
  items_.clear();
}

bool SequenceState::OnStarted() {
  // The timeline is fixed from here on (nothing can be added), so it is sorted once.
  std::sort(items_.begin(), items_.end(), ComesBefore);
  playhead_ = 0;
  // Lets a callback at time 0 fire on the first play; without it PlayForward would take that
  // callback as already passed.
  pass_start_ = true;
  return true;
}

bool SequenceState::EnterLoop(std::int64_t /*loop*/, unsigned generation) {
  // A yoyo turns round where it is; every other loop starts again from the start.
  if (loopType_ == LoopType::Yoyo) return !Stale(generation);
  return Rewind(generation);
}

bool SequenceState::Rewind(unsigned generation) {
  // Latest first, so the earliest child's start value is the one left standing.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    TweenState* child = it->tween.get();
    if (child == nullptr || child->killed_ || !child->started_) continue;
    child->MoveTo(0, Drive::Jump);
    if (Stale(generation)) return false;
  }
  playhead_ = 0;
  pass_start_ = true;
  return true;
}

// Clamped so that an overshooting ease can't leave the timeline: a progress of 1.1 with end_ at 4
// gives 4.4, cut to 4. Plain linear uses the played position directly, and a timeline without
// length stays at 0.
double SequenceState::PlayheadAt(std::int64_t loop, double position) const {
  if (end_ <= 0) return 0;
  const double played = PlayedPosition(loop, position);
  if (curve_ == nullptr && ease_ == Ease::Linear) return std::clamp(played, 0.0, end_);
  return std::clamp(static_cast<double>(EasedProgress(played)) * end_, 0.0, end_);
}

// A target equal to the playhead goes the forward way, so callbacks at 0 fire even when the
// timeline has no length.
bool SequenceState::Render(std::int64_t loop, double position, Drive drive, unsigned generation) {
  const double target = PlayheadAt(loop, position);
  const bool played = target >= playhead_ ? PlayForward(target, drive, generation)
                                          : PlayBackward(target, drive, generation);
  if (!played) return false;
  playhead_ = target;
  // After a jump the callbacks at the spot were not fired; after play they were.
  pass_start_ = drive == Drive::Jump && target == 0;
  return true;
}

std::size_t SequenceState::NextCallback(std::size_t index) const {
  while (index < items_.size() && items_[index].tween != nullptr)
    ++index;
  return index;
}

// Advances from stop to stop. Going from 0 to 5 with a child from 1 to 3 and a callback at 2, it
// renders at 1, at 2 (then fires), at 3 and at 5.
bool SequenceState::PlayForward(double target, Drive drive, unsigned generation) {
  if (drive == Drive::Jump) return RenderChildrenForward(target, nullptr, drive, generation);
  // Callbacks in (playhead, target]; at the start of a fresh pass, one at the playhead too.
  double cursor = playhead_;
  std::size_t next = NextCallback(0);
  while (next < items_.size() &&
         (items_[next].start < cursor || (items_[next].start == cursor && !pass_start_))) {
    next = NextCallback(next + 1);
  }
  // Stops at every callback and at every child's start and end on the way, so that all
  // callbacks, the children's included, come in time order however big the step.
  while (true) {
    const Item* callback =
        next < items_.size() && items_[next].start <= target ? &items_[next] : nullptr;
    double stop = callback != nullptr ? callback->start : target;
    for (const Item& item : items_) {
      if (item.tween == nullptr || item.tween->killed_) continue;
      const double begin = item.start + item.tween->delay_;
      const double end = item.start + item.tween->Span();
      if (begin > cursor && begin < stop) stop = begin;
      if (end > cursor && end < stop) stop = end;
    }
    if (callback != nullptr && stop < callback->start) callback = nullptr;
    if (!RenderChildrenForward(stop, callback, drive, generation)) return false;
    playhead_ = stop;
    if (callback != nullptr) {
      pass_start_ = false;
      if (!Fire(callback->callback, "sequence callback", generation)) return false;
      // There is no return here even when the callback sits at the target: one more round has to
      // render the children sorted after it at the same time.
      next = NextCallback(next + 1);
    } else if (stop >= target) {
      return true;
    }
    cursor = stop;
  }
}

bool SequenceState::PlayBackward(double target, Drive drive, unsigned generation) {
  // A yoyo's way back, or a Goto: callbacks in [target, playhead), latest first.
  if (drive == Drive::Play) {
    const double from = playhead_;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (it->tween != nullptr || it->start >= from) continue;
      // The items are sorted, so nothing earlier can be in range. Going from 3 back to 1 with
      // callbacks at 1, 2 and 3, this fires 2 and then 1.
      if (it->start < target) break;
      if (!RenderChildrenBackward(it->start, drive, generation)) return false;
      playhead_ = it->start;
      if (!Fire(it->callback, "sequence callback", generation)) return false;
    }
  }
  return RenderChildrenBackward(target, drive, generation);
}

// Children sorted after limit wait until that callback has fired, even if they start at the same
// time. Jumps pass no limit.
bool SequenceState::RenderChildrenForward(double p, const Item* limit, Drive drive,
                                          unsigned generation) {
  for (Item& item : items_) {
    if (&item == limit || item.start > p) break;
    if (item.tween == nullptr) continue;
    if (!RenderChild(item, p, drive, generation)) return false;
  }
  return true;
}

bool SequenceState::RenderChildrenBackward(double p, Drive drive, unsigned generation) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween == nullptr) continue;
    if (!RenderChild(*it, p, drive, generation)) return false;
  }
  return true;
}

// Turns sequence time into the child's own time: with a start of 2, a delay of 0.5 and p at 3,
// local is 1 and time 0.5. A child that hasn't started is left alone until its delay is over; a
// started one is taken back to 0 when p lies before it. The p < item.start test is needed because
// the clamp would make an early p look like local 0.
bool SequenceState::RenderChild(Item& item, double p, Drive drive, unsigned generation) {
  TweenState& child = *item.tween;
  if (child.killed_) return true;
  const double local = std::clamp(p - item.start, 0.0, child.Span());
  if (!child.started_ && (p < item.start || local < child.delay_)) return true;
  const double time = std::max(0.0, local - child.delay_);
  if (child.started_ && child.elapsed_ == time) return true;  // nothing changes
  child.MoveTo(time, drive);
  return !Stale(generation);
}

void SequenceState::KillOwned() {
  for (Item& item : items_) {
    if (item.tween != nullptr) item.tween->Kill(false);
  }
}

}  // namespace platform::tween_detail
