/*
 * Loads sound clips by resource path and shares them through a process-wide cache. A load finds
 * the file, reuses its cached clip or reads the header facts to build one, then asks the running
 * audio system, if there is one, to preload it.
 */
#include "platform/audio/audio_clip.h"

#include <unordered_map>

#include "platform/assets/resources.h"
#include "platform/audio/audio_file_info.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"

namespace platform {
namespace {

std::unordered_map<std::string, AudioClipHandle>& Cache() {
  static std::unordered_map<std::string, AudioClipHandle> cache;
  return cache;
}

std::uint64_t NextClipId() {
  static std::uint64_t next = 1;
  return next++;
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path);
}

}  // namespace

// Members initialise in declaration order, name_ before path_, so NameOf reads the path before it
// is moved away.
AudioClip::AudioClip(std::string path, std::string file, int frequency, int channels,
                     std::int64_t frames)
    : name_(NameOf(path)),
      path_(std::move(path)),
      file_(std::move(file)),
      frequency_(frequency),
      channels_(channels),
      frames_(frames),
      id_(NextClipId()) {}

float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f;
}

AudioClipHandle AudioClip::Load(std::string_view path) {
  const auto file = Resources::FindFile(path, {".wav", ".ogg"});
  if (!file) {
    Log::Warningf("Audio clip not found: {}", path);
    return nullptr;
  }
  auto& cache = Cache();
  AudioClipHandle clip;
  // The key is the file found, not the path asked for, so changed search roots can lead the same
  // path to another clip.
  if (const auto found = cache.find(*file); found != cache.end()) {
    clip = found->second;
  } else {
    std::string error;
    const auto info = ReadAudioFileInfo(*file, &error);
    if (!info) {
      Log::Warningf("Audio clip unreadable: {} ({})", path, error);
      return nullptr;
    }
    clip = std::make_shared<const AudioClip>(std::string(path), *file, info->frequency,
                                             info->channels, info->frames);
    cache.emplace(*file, clip);
  }
  // Decoding at load keeps the first play of a sound from stalling a frame.
  if (AudioSystem* system = AudioSystem::Find()) system->Preload(*clip);
  return clip;
}

void AudioClip::ClearCache() {
  // Handles still held keep their clips alive; loading such a file again makes a separate clip
  // with a new id.
  Cache().clear();
}

}  // namespace platform
