#pragma once

#include <string>

#include "tools/soundsynth/synth.h"

namespace soundsynth {

// Writes 16-bit PCM mono WAV at kSampleRate, through a temporary file renamed into place, so
// a reader never sees half a file. False with the reason in *error on failure.
bool WriteWav(const std::string& file, const Samples& samples, std::string* error);

}  // namespace soundsynth
