/*
 * Rethrows a captured exception to recover its type, then logs it: a MissingObjectError as warning
 * or error by its own flag, anything else at exception level, so nothing thrown by the callback
 * escapes.
 */
#include "platform/core/guard.h"

#include <fmt/format.h>

namespace platform {

void LogContainedException(std::string_view where, std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const MissingObjectError& missing) {
    if (missing.WarningOnly()) {
      Log::Warning(fmt::format("{} ({})", missing.what(), where));
    } else {
      Log::Error(fmt::format("{} ({})", missing.what(), where));
    }
  } catch (const std::exception& exception) {
    Log::Exception(fmt::format("{}: {}", where, exception.what()));
  } catch (...) {
    Log::Exception(fmt::format("{}: unknown exception", where));
  }
}

}  // namespace platform
