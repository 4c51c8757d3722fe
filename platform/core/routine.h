#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Component;
class Routine;

// What a suspended routine waits for. The engine checks it once a frame, in the routine step,
// and never in the frame in which the wait began.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Condition, Child };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> condition;
  std::int64_t frame = 0;
};

// Shared between a running routine and the Coroutine handles to it.
struct RoutineState {
  bool done = false;
  bool stopRequested = false;
};

// A handle to a started routine: stop it, or await it from another routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const { return state_ != nullptr && !state_->done; }
  bool IsDone() const { return state_ == nullptr || state_->done; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// Waits, as a routine writes them: co_await WaitForSeconds(2.0f);
struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};
struct NextFrame {};

// Anything that reports its own end: an async scene load, a tween, a web request.
template <typename T>
concept Pollable = requires(const T& value) {
  { value.IsDone() } -> std::convertible_to<bool>;
};

// The coroutine type of engine routines. Calling a routine function makes a suspended routine;
// Component::StartCoroutine runs it at once up to its first wait.
class Routine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    HandleType child;  // set while the routine hands over to a nested routine
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct WaitAwaiter {
      promise_type* promise;
      RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(HandleType) { promise->wait = std::move(wait); }
      void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
      promise_type* promise;
      HandleType child;
      bool await_ready() const noexcept { return !child || child.done(); }
      void await_suspend(HandleType) {
        promise->child = child;
        promise->wait = RoutineWait{};
        promise->wait.kind = RoutineWait::Kind::Child;
      }
      void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(const Coroutine& other);
    ChildAwaiter await_transform(Routine&& child);
    template <Pollable T>
    WaitAwaiter await_transform(const T& pollable) {
      // Pollables are shared handles (their state outlives the copy).
      return WaitUntilAwaiter([pollable] { return static_cast<bool>(pollable.IsDone()); });
    }

   private:
    WaitAwaiter WaitUntilAwaiter(std::function<bool()> condition);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  HandleType Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(HandleType handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// Runs every started routine once a frame, in start order.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Component* owner, Routine routine);
  void Stop(const Coroutine& coroutine);
  void StopAll(const Component* owner);
  // Destroys the frames of an owner whose memory is about to go.
  void Drop(const Component* owner);
  void RunFrame();
  std::size_t RunningCount() const;
  void Clear();

 private:
  struct Task {
    Component* owner = nullptr;
    std::weak_ptr<struct LifeToken> ownerLife;
    std::vector<Routine::HandleType> stack;
    std::shared_ptr<RoutineState> state;
  };
  bool Ready(const Task& task) const;
  void Advance(Task& task);
  static void DestroyFrames(Task& task);
  bool OwnerLive(const Task& task) const;

  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace platform
