#pragma once

namespace platform {

// How a tween with several loops goes round: from the start again, back and forth, or on from
// where the last loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reads its Euler target. Fast turns each axis the short way (at most
// 180 degrees); FastBeyond360 turns by the plain difference, so 0 to 720 spins twice. A relative
// rotation always turns by the given angles, so a relative -360 on z is one full turn.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace platform
