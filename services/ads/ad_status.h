#pragma once

namespace hub {

// Outcome of one rewarded-video request; the caller grants its own reward on COMPLETED.
enum class AD_STATUS { NONE = 0, CLOSED = 1, FAILED = 2, COMPLETED = 3, NOT_READY = 4 };

}  // namespace hub
