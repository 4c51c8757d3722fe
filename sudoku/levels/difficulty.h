#pragma once

namespace hub {

// The numbers are stored in level assets and preferences; the names reach logs.
enum class Difficulty {
  Easy = 0,
  Medium = 1,
  Hard = 2,
  Expert = 3,
  Daily = 4,
  Fast = 5,
  Starter = 6
};

}  // namespace hub
