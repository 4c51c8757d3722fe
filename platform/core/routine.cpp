/*
 * Runs coroutines as tasks, each holding a stack of nested routine frames with the innermost on
 * top. A co_await passes through await_transform, which records a wait in the promise or hands
 * over a child; Advance then reads the promise to decide what follows. Start runs a routine up to
 * its first wait, and RunFrame later resumes those whose wait is over. Stopping only sets a flag,
 * while destroying frames and marking tasks done mostly falls to the sweep that ends RunFrame.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"

namespace platform {
namespace {
RoutineWait MakeWait(RoutineWait::Kind kind, double until = 0,
                     std::function<bool()> condition = {}) {
  RoutineWait wait;
  wait.kind = kind;
  wait.until = until;
  wait.condition = std::move(condition);
  // Ready compares against this frame number, so even a wait of zero seconds lasts until a later
  // frame.
  wait.frame = Engine::Current().frameCount();
  return wait;
}
}  // namespace

using Promise = Routine::promise_type;

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds w) {
  // The deadline is fixed when the wait begins: awaiting 2 seconds at time 10 stores 12.
  return {this, MakeWait(RoutineWait::Kind::GameTime, Engine::Current().time() + w.seconds)};
}

Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime w) {
  return {this, MakeWait(RoutineWait::Kind::RealTime,
                         Engine::Current().realtimeSinceStartup() + w.seconds)};
}

Promise::WaitAwaiter Promise::await_transform(WaitUntil w) {
  return {this, MakeWait(RoutineWait::Kind::Condition, 0, std::move(w.condition))};
}

Promise::WaitAwaiter Promise::await_transform(WaitWhile w) {
  auto condition = std::move(w.condition);
  return {this, MakeWait(RoutineWait::Kind::Condition, 0,
                         [condition = std::move(condition)] { return !condition(); })};
}

Promise::WaitAwaiter Promise::await_transform(NextFrame) {
  return {this, MakeWait(RoutineWait::Kind::NextFrame)};
}

Promise::WaitAwaiter Promise::await_transform(const Coroutine& other) {
  auto state = other.State();
  // Capturing the shared state, not the handle's address, keeps the check valid after the handle
  // is gone. An empty handle counts as finished.
  return {this, MakeWait(RoutineWait::Kind::Condition, 0,
                         [state] { return state == nullptr || state->done; })};
}

Promise::ChildAwaiter Promise::await_transform(Routine&& child) {
  // Ownership of the child frame leaves the Routine here, as its destructor would otherwise
  // destroy a frame that the task is about to run.
  return {this, child.Release()};
}

Promise::WaitAwaiter Promise::WaitUntilAwaiter(std::function<bool()> condition) {
  return {this, MakeWait(RoutineWait::Kind::Condition, 0, std::move(condition))};
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  for (auto& task : tasks_) {
    DestroyFrames(*task);
    // Handles can outlive the scheduler's tasks, so they must be told that the routine has ended.
    task->state->done = true;
  }
  tasks_.clear();
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
  auto task = std::make_unique<Task>();
  task->owner = owner;
  task->ownerLife = owner->Life();
  task->state = std::make_shared<RoutineState>();
  Routine::HandleType handle = routine.Release();
  // An empty Routine has no frame to resume; the caller gets a handle that is already done.
  if (!handle) {
    task->state->done = true;
    return Coroutine(task->state);
  }
  task->stack.push_back(handle);
  // The task is stored before it runs, because the routine may start others and make tasks_
  // reallocate. The Task itself lives on the heap, so this pointer survives that.
  Task* raw = task.get();
  tasks_.push_back(std::move(task));
  Coroutine coroutine(raw->state);
  Advance(*raw);
  return coroutine;
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
  // Only a request: a routine may stop itself, and its frame cannot be destroyed while it is
  // executing. IsRunning stays true until the task is marked done.
  if (coroutine.State() != nullptr) coroutine.State()->stopRequested = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& task : tasks_) {
    if (task->owner == owner) task->state->stopRequested = true;
  }
}

void RoutineScheduler::Drop(const Component* owner) {
  for (auto& task : tasks_) {
    if (task->owner == owner) {
      task->state->stopRequested = true;
      // Frames go immediately because their locals may refer to the owner. The emptied task stays
      // in the list for RunFrame to erase, so indices do not shift.
      DestroyFrames(*task);
      task->state->done = true;
    }
  }
}

void RoutineScheduler::DestroyFrames(Task& task) {
  while (!task.stack.empty()) {
    task.stack.back().destroy();
    task.stack.pop_back();
  }
}

bool RoutineScheduler::OwnerLive(const Task& task) const {
  const auto life = task.ownerLife.lock();
  // The life token must be checked first, since the raw owner pointer may dangle once the token
  // has expired.
  if (life == nullptr || !life->alive) return false;
  return task.owner->gameObject().activeInHierarchy();
}

bool RoutineScheduler::Ready(const Task& task) const {
  const Engine& engine = Engine::Current();
  // Only the innermost routine's wait counts; the ones below it are waiting for it to finish.
  const RoutineWait& wait = task.stack.back().promise().wait;
  if (engine.frameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      // The small margin lets a deadline pass in the intended frame despite rounding in the summed
      // time.
      return engine.time() + 1e-6 >= wait.until;
    case RoutineWait::Kind::RealTime:
      return engine.realtimeSinceStartup() + 1e-6 >= wait.until;
    case RoutineWait::Kind::Condition:
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::Child:
      return false;  // the child sits on top of the stack while it runs
  }
  return true;
}

void RoutineScheduler::Advance(Task& task) {
  // Keeps going within one frame until a routine really waits. If A awaits B and B ends, B is
  // popped and A resumes at once.
  while (!task.stack.empty() && !task.state->stopRequested) {
    Routine::HandleType top = task.stack.back();
    top.resume();
    Routine::promise_type& promise = top.promise();
    // A failure ends the whole task: the exception is logged and does not reach the awaiting
    // parent.
    if (promise.exception) {
      LogContainedException("routine of " + task.owner->Describe(), promise.exception);
      task.state->stopRequested = true;
      break;
    }
    if (top.done()) {
      top.destroy();
      task.stack.pop_back();
      continue;  // the parent goes on in this same frame
    }
    if (promise.child) {
      Routine::HandleType child = promise.child;
      // Cleared so that the parent's next suspension does not push the same child again.
      promise.child = {};
      task.stack.push_back(child);
      continue;  // a nested routine runs at once up to its first wait
    }
    break;
  }
  if (task.stack.empty()) task.state->done = true;
}

void RoutineScheduler::RunFrame() {
  // Routines started during this pass run from their start; they are not advanced again here.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.state->done || task.state->stopRequested) continue;
    if (!OwnerLive(task)) {
      // An inactive owner ends its routines for good; they do not resume when it becomes active
      // again.
      task.state->stopRequested = true;
      continue;
    }
    // Starts false, so a wait check that fails to complete leaves the routine waiting.
    bool ready = false;
    Guarded("routine wait", [&] { ready = Ready(task); });
    if (ready) Advance(task);
  }
  // Retire finished and stopped tasks.
  auto it = tasks_.begin();
  // Erasing waits until the pass is over, so the loop above can rely on its indices. Stopped tasks
  // become done here, which releases any routine awaiting them.
  while (it != tasks_.end()) {
    Task& task = **it;
    if (task.state->done || task.state->stopRequested) {
      DestroyFrames(task);
      task.state->done = true;
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) {
    return !t->state->done && !t->state->stopRequested;
  }));
}

}  // namespace platform
