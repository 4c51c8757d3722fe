#pragma once

#include <utility>

namespace platform {

// Runs a function when it goes out of scope, whichever way: the end of a block, a return, an
// exception, or a routine destroyed while it waits (a stopped routine's locals are destroyed
// too). For state that a routine must put right however it ends.
//
//   busy_ = true;
//   ScopeExit notBusy([this] { busy_ = false; });
//   co_await request;
template <typename Fn>
class ScopeExit {
 public:
  explicit ScopeExit(Fn fn) : fn_(std::move(fn)) {}
  ~ScopeExit() {
    if (armed_) fn_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  // Runs it now, once, instead of at the end of the scope.
  void RunNow() {
    if (!armed_) return;
    armed_ = false;
    fn_();
  }

 private:
  Fn fn_;
  bool armed_ = true;
};

}  // namespace platform
