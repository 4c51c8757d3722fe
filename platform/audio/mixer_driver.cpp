/*
 * Plays clips on SDL_mixer channels and remembers which voice has which channel. A start takes the
 * clip's decoded chunk from a cache (resampled when the pitch is not 1), picks an idle channel,
 * sets its volume and plays it. Two tables, voice to channel and channel to owner, must agree
 * before a call acts on a channel, so a late call for an ended voice does not touch the sound that
 * has taken its place. One flag for the process keeps a second mixer from opening until the first
 * is destroyed.
 */
#include "platform/audio/mixer_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kMostChannels = 256;
// Set once the device is open and cleared at the very end of the destructor, since SDL_mixer's
// state is global.
bool mixer_open = false;

// Volumes outside 0..1 are clamped; 0.5 becomes 64 on the mixer's scale of 0 to 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Linear interpolation of 16-bit interleaved frames: a pitch of 2 plays twice as fast, an
// octave up.
std::vector<Uint8> Resample(const Mix_Chunk& source, int channels, double pitch) {
  if (channels <= 0) return {};
  const std::size_t frames = source.alen / (sizeof(Sint16) * channels);
  if (frames == 0) return {};
  const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
  const std::size_t out_frames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
  std::vector<Sint16> out(out_frames * channels);
  for (std::size_t frame = 0; frame < out_frames; ++frame) {
    // Four frames at pitch 1.5 give two: output frame 1 reads position 1.5, halfway between input
    // frames 1 and 2. The min calls stop at the last input frame, so at pitch 0.5 position 3.5
    // repeats frame 3 instead of reading past the buffer.
    const double at = static_cast<double>(frame) * pitch;
    const std::size_t first = std::min(static_cast<std::size_t>(at), frames - 1);
    const std::size_t second = std::min(first + 1, frames - 1);
    const double blend = at - static_cast<double>(first);
    for (int channel = 0; channel < channels; ++channel) {
      const double a = in[first * channels + channel];
      const double b = in[second * channels + channel];
      out[frame * channels + channel] = static_cast<Sint16>(std::lround(a + (b - a) * blend));
    }
  }
  std::vector<Uint8> bytes(out.size() * sizeof(Sint16));
  if (!bytes.empty()) std::memcpy(bytes.data(), out.data(), bytes.size());
  return bytes;
}

// SDL's audio, started once for the process and left up: shutting it down joins its
// device-watching thread, which sleeps a tenth of a second at a time (ALSA's), and a machine
// without a sound device must not wait for that at start-up or at exit. It starts again only
// when SDL_AUDIODRIVER now names another driver than the one it runs on.
bool StartSdlAudio(std::string* error) {
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
    const char* current = SDL_GetCurrentAudioDriver();
    if (wanted == nullptr || *wanted == '\0' ||
        (current != nullptr && SDL_strcasecmp(wanted, current) == 0)) {
      return true;
    }
    // SDL counts subsystem starts, so without this quit the init below would just raise the count
    // and keep the old driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<MixerDriver> MixerDriver::Open(int channels, std::string* error) {
  if (mixer_open) {
    *error = "the mixer is already open";
    return nullptr;
  }
  if (!StartSdlAudio(error)) return nullptr;
  // Ogg support is optional: without it .ogg clips fail to decode and the rest plays.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    *error = Mix_GetError();
    Mix_Quit();
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int output_channels = 0;
  // The flags above let the device take another rate or channel count than asked for, and
  // resampling needs the real channel count to step through the frames.
  Mix_QuerySpec(&frequency, &format, &output_channels);
  const int allocated = Mix_AllocateChannels(std::clamp(channels, 1, kMostChannels));
  mixer_open = true;
  Log::Infof("Audio: SDL_mixer on \"{}\" at {} Hz, {} output channels, {} mixing channels",
             SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "?", frequency,
             output_channels, allocated);
  return std::unique_ptr<MixerDriver>(
      new MixerDriver(frequency, format, output_channels, allocated));
}

MixerDriver::MixerDriver(int frequency, Uint16 format, int outputChannels, int channels)
    : frequency_(frequency),
      format_(format),
      output_channels_(outputChannels),
      channel_owner_(static_cast<std::size_t>(channels), 0) {}

MixerDriver::~MixerDriver() {
  // Channels stop before their chunks are freed, as the mixer reads the samples while playing. For
  // a resampled chunk Mix_FreeChunk leaves the sample memory alone; the entry's vector frees it
  // when the map is cleared.
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_) {
    if (chunk->chunk != nullptr) Mix_FreeChunk(chunk->chunk);
  }
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  mixer_open = false;
}

// Chunks are cached by clip id and pitch percent, so pitch 1.5 is kept under 150 beside the
// original under 100. Any other pitch first gets the original through one recursive call. The
// chunk returned belongs to the cache and lives until the driver is destroyed.
Mix_Chunk* MixerDriver::ChunkFor(const AudioClip& clip, int pitchPercent) {
  if (undecodable_.contains(clip.id())) return nullptr;
  const auto key = std::make_pair(clip.id(), pitchPercent);
  if (const auto found = chunks_.find(key); found != chunks_.end()) return found->second->chunk;
  if (pitchPercent != 100) {
    Mix_Chunk* original = ChunkFor(clip, 100);
    if (original == nullptr) return nullptr;
    auto entry = std::make_unique<Chunk>();
    if (format_ == AUDIO_S16SYS && original->alen > 0) {
      entry->samples = Resample(*original, output_channels_, pitchPercent / 100.0);
    }
    if (entry->samples.empty()) return original;  // nothing to resample: play it as it is
    entry->chunk =
        Mix_QuickLoad_RAW(entry->samples.data(), static_cast<Uint32>(entry->samples.size()));
    // Taken before the move below empties entry.
    Mix_Chunk* chunk = entry->chunk;
    chunks_.emplace(key, std::move(entry));
    return chunk;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
  if (chunk == nullptr) {
    Log::Warningf("Audio: could not decode {} ({})", clip.path(), Mix_GetError());
    // Remembered so that a file that fails is tried and logged once, not at every start.
    undecodable_.insert(clip.id());
    return nullptr;
  }
  auto entry = std::make_unique<Chunk>();
  entry->chunk = chunk;
  chunks_.emplace(key, std::move(entry));
  return chunk;
}

void MixerDriver::Preload(const AudioClip& clip) {
  ChunkFor(clip, 100);
}

// Takes the lowest idle channel. When all are busy it doubles their number up to the cap: 32
// become 64, and channel 32, the first new one, is returned. A paused channel counts as playing
// and is not taken. At the cap the result is -1, with one warning per driver.
int MixerDriver::FreeChannel() {
  for (std::size_t channel = 0; channel < channel_owner_.size(); ++channel) {
    if (Mix_Playing(static_cast<int>(channel)) != 0) continue;
    // A finished voice leaves its channel idle: it is the voice's end.
    if (const VoiceId previous = channel_owner_[channel]; previous != 0) {
      voice_channel_.erase(previous);
      channel_owner_[channel] = 0;
    }
    return static_cast<int>(channel);
  }
  const int before = static_cast<int>(channel_owner_.size());
  if (before >= kMostChannels) {
    if (!warned_full_) Log::Warningf("Audio: all {} channels are busy; a sound is dropped", before);
    warned_full_ = true;
    return -1;
  }
  const int after = Mix_AllocateChannels(std::min(before * 2, kMostChannels));
  // The table needs a slot for each mixer channel before a new one is used; max keeps it from
  // shrinking.
  channel_owner_.resize(static_cast<std::size_t>(std::max(after, before)), 0);
  return after > before ? before : -1;
}

bool MixerDriver::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch,
                        bool loop) {
  // Rounding to a whole percent limits how many resampled copies are made: 1.004 becomes 100 and
  // plays the original.
  const int pitch_percent = static_cast<int>(std::lround(pitch * 100.0f));
  Mix_Chunk* chunk = ChunkFor(clip, pitch_percent);
  if (chunk == nullptr) return false;
  const int channel = FreeChannel();
  if (channel < 0) return false;
  // The volume goes on before the channel starts, so no sample plays at the previous level.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warningf("Audio: could not play {} ({})", clip.path(), Mix_GetError());
    return false;
  }
  // Both tables are written after the channel has started, so a failed start leaves no voice
  // behind.
  channel_owner_[static_cast<std::size_t>(channel)] = voice;
  voice_channel_[voice] = channel;
  return true;
}

int MixerDriver::ChannelOf(VoiceId voice) const {
  const auto found = voice_channel_.find(voice);
  if (found == voice_channel_.end()) return -1;
  // A voice may keep its channel after its sound has ended, until FreeChannel clears it for reuse.
  return channel_owner_[static_cast<std::size_t>(found->second)] == voice ? found->second : -1;
}

void MixerDriver::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) {
    Mix_HaltChannel(channel);
    channel_owner_[static_cast<std::size_t>(channel)] = 0;
  }
  // Erased even when the voice has no channel, so stopping twice does no harm.
  voice_channel_.erase(voice);
}

void MixerDriver::SetPaused(VoiceId voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void MixerDriver::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerDriver::IsActive(VoiceId voice) {
  const int channel = ChannelOf(voice);
  // An ended sound may still own its channel, so the mixer has the last word; it reports a paused
  // channel as playing.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
