#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What a sound file holds, read without a sound device: enough to know how long it plays.
struct AudioFileInfo {
  int frequency = 0;
  int channels = 0;
  std::int64_t frames = 0;  // samples per channel
};

// Reads a WAV (any format SDL decodes) or an Ogg Vorbis/Opus file; on failure, none and the
// reason in *error.
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& file, std::string* error);

}  // namespace platform
