#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs headless and silent unless its environment says otherwise.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("KIVANTA_AUDIO_DRIVER", "silent", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
