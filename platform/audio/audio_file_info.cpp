/*
 * Finds the sample rate, channel count and length of a sound file without opening a sound device.
 * The extension picks the reader: ".ogg" files have their page and codec headers parsed here, and
 * everything else goes through SDL's WAV loader. Both readers report failure as no value plus a
 * reason, so the error pointer must not be null.
 */
#include "platform/audio/audio_file_info.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::uint32_t ReadLe32(const unsigned char* bytes) {
  // Least significant byte first, whatever the host's order: 44 AC 00 00 (hex) gives 44100.
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int64_t ReadLe64(const unsigned char* bytes) {
  return static_cast<std::int64_t>(ReadLe32(bytes)) |
         (static_cast<std::int64_t>(ReadLe32(bytes + 4)) << 32);
}

bool HasExtension(const std::string& file, std::string_view extension) {
  // The size test comes first, because a shorter name would put the pointer before the string's
  // start.
  return file.size() >= extension.size() &&
         SDL_strcasecmp(file.c_str() + file.size() - extension.size(), extension.data()) == 0;
}

std::optional<AudioFileInfo> ReadWav(const std::string& file, std::string* error) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &buffer, &length) == nullptr) {
    *error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buffer);
  // Bytes per frame across all channels: 16-bit stereo gives 16 / 8 * 2 = 4, so 176,400 bytes are
  // 44,100 frames.
  const int frame_bytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (frame_bytes <= 0 || format.freq <= 0) {
    *error = "no samples";
    return std::nullopt;
  }
  return AudioFileInfo{format.freq, format.channels,
                       static_cast<std::int64_t>(length / frame_bytes)};
}

// The length of an Ogg stream is the granule position of its last page; the sample rate comes
// from the identification header in the first page.
std::optional<AudioFileInfo> ReadOgg(const std::string& file, std::string* error) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)), {});
  // 28 bytes cover the fixed 27-byte page header, which makes bytes[26] readable and keeps the
  // backward scan's start from wrapping below zero.
  if (bytes.size() < 28 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
    *error = "not an Ogg file";
    return std::nullopt;
  }
  // Byte 26 counts the segment table entries after the header; with one entry the first packet
  // starts at 28.
  const std::size_t packet = 27 + bytes[26];
  AudioFileInfo info;
  std::int64_t pre_skip = 0;
  if (bytes.size() >= packet + 16 && std::memcmp(&bytes[packet], "\x01vorbis", 7) == 0) {
    info.channels = bytes[packet + 11];
    info.frequency = static_cast<int>(ReadLe32(&bytes[packet + 12]));
  } else if (bytes.size() >= packet + 12 && std::memcmp(&bytes[packet], "OpusHead", 8) == 0) {
    info.channels = bytes[packet + 9];
    pre_skip = bytes[packet + 10] | (bytes[packet + 11] << 8);
    info.frequency = 48000;  // Opus granule positions always count 48 kHz samples
  } else {
    *error = "neither Vorbis nor Opus";
    return std::nullopt;
  }
  // Scans backwards from the last offset where a whole page header still fits, so the first match
  // is the last page.
  for (std::size_t at = bytes.size() - 27 + 1; at-- > 0;) {
    if (std::memcmp(&bytes[at], "OggS", 4) == 0) {
      // Opus counts its pre-skip in the granule position, though it is not played: 48,312 - 312
      // leaves 48,000 frames, one second.
      info.frames = ReadLe64(&bytes[at + 6]) - pre_skip;
      break;
    }
  }
  if (info.frequency <= 0 || info.channels <= 0 || info.frames < 0) {
    *error = "damaged Ogg headers";
    return std::nullopt;
  }
  return info;
}

}  // namespace

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& file, std::string* error) {
  if (HasExtension(file, ".ogg")) return ReadOgg(file, error);
  return ReadWav(file, error);
}

}  // namespace platform
