#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip;
using AudioClipHandle = std::shared_ptr<const AudioClip>;

// A sound from the packaged resources. It knows the sound's file and length; the mixer driver
// keeps the decoded samples itself, so a clip stays valid after the sound device has closed
// and one clip serves every engine of the process. Main thread only.
class AudioClip {
 public:
  // Loads "Sounds/name" (a .wav or .ogg file under the resource roots). Clips are cached per
  // file, so loading a name twice gives the same clip. A missing or unreadable file gives
  // nullptr and a logged warning.
  static AudioClipHandle Load(std::string_view path);
  static void ClearCache();

  AudioClip(std::string path, std::string file, int frequency, int channels, std::int64_t frames);

  // The file name without folder or extension ("tap" for "Sounds/tap").
  const std::string& name() const { return name_; }
  // As it was loaded ("Sounds/tap").
  const std::string& path() const { return path_; }
  // Where it was found on disk.
  const std::string& file() const { return file_; }
  // Seconds.
  float length() const;
  std::int64_t samples() const { return frames_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Unique in the process; drivers key their decoded data by it.
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::string path_;
  std::string file_;
  int frequency_;
  int channels_;
  std::int64_t frames_;
  std::uint64_t id_;
};

}  // namespace platform
