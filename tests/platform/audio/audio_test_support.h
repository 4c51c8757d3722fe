#pragma once

#include <memory>
#include <string>

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace kvtest {

// Writes a quiet tone of the given length as "<root>/<path>.wav".
void WriteToneClip(const TempDir& root, const std::string& path, double seconds);

// A harness whose resources come from a fresh folder holding a few clips:
// "Sounds/beep" (0.5 s), "Sounds/loop" (1 s) and "Sounds/short" (0.25 s).
class AudioFixtureBase {
 public:
  AudioFixtureBase();
  ~AudioFixtureBase();

  Harness harness;
  TempDir root;
};

}  // namespace kvtest
