/*
 * Points Resources at a temporary folder of generated sine tones for the life of a fixture, and
 * clears the clip cache at both ends, since clips are cached by name and one from an earlier
 * fixture could be returned in place of the new file.
 */
#include "tests/platform/audio/audio_test_support.h"

#include <filesystem>
#include <stdexcept>

#include "tools/soundsynth/synth.h"
#include "tools/soundsynth/wav_writer.h"

namespace kvtest {

void WriteToneClip(const TempDir& root, const std::string& path, double seconds) {
  const std::string file = root.File(path + ".wav");
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  auto samples = soundsynth::Tone(soundsynth::Wave::Sine, seconds, 440, 440);
  for (float& sample : samples)
    sample *= 0.25f;
  std::string error;
  // Throwing stops the setup at once, where an unwritten file would show up later as a null clip.
  if (!soundsynth::WriteWav(file, samples, &error)) throw std::runtime_error(error);
}

AudioFixtureBase::AudioFixtureBase() {
  platform::Resources::SetSearchRoots({root.path()});
  platform::AudioClip::ClearCache();
  WriteToneClip(root, "Sounds/beep", 0.5);
  WriteToneClip(root, "Sounds/loop", 1.0);
  WriteToneClip(root, "Sounds/short", 0.25);
}

AudioFixtureBase::~AudioFixtureBase() {
  platform::AudioClip::ClearCache();
  platform::Resources::ResetSearchRoots();
}

}  // namespace kvtest
