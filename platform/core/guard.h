#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace platform {

// Logs an exception that reached a callback boundary. Returns nothing: the boundary goes on.
void LogContainedException(std::string_view where, std::exception_ptr error);

// Runs fn at a callback boundary: an exception is logged and swallowed. Returns false when fn
// threw.
template <typename Fn>
bool Guarded(std::string_view where, Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (...) {
    LogContainedException(where, std::current_exception());
    return false;
  }
}

}  // namespace platform
