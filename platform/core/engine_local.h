#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/engine.h"

namespace platform {

// A static value of one game run: each new engine (the next run, the next test) reads it at its
// first value again, so nothing of an earlier run leaks into the next. Without an engine it
// keeps what it holds. Main thread only.
template <typename T>
class EngineLocal {
 public:
  EngineLocal() : EngineLocal(T{}) {}
  explicit EngineLocal(T initial) : initial_(initial), value_(std::move(initial)) {}

  T& Get() {
    Sync();
    return value_;
  }
  operator const T&() { return Get(); }  // NOLINT: reads like the plain static it stands for
  T* operator->() { return &Get(); }
  EngineLocal& operator=(T value) {
    Sync();
    value_ = std::move(value);
    return *this;
  }

 private:
  void Sync() {
    const Engine* engine = Engine::TryCurrent();
    if (engine == nullptr || engine->serial() == serial_) return;
    serial_ = engine->serial();
    value_ = initial_;
  }

  T initial_;
  T value_;
  std::uint64_t serial_ = 0;
};

}  // namespace platform
