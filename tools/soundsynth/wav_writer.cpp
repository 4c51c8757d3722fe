/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, before touching
 * the disk. Two helpers append to one byte vector, so the order of their calls is the file layout.
 * The finished image goes out in a single write.
 */
#include "tools/soundsynth/wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace soundsynth {
namespace {

// Appends the low size bytes of value, lowest first: 36 with size 4 gives 24 00 00 00 in hex.
void PutLe(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Copies exactly four characters without a terminator, hence the trailing space in "fmt ".
void PutText(std::vector<unsigned char>& bytes, const char* text) {
  bytes.insert(bytes.end(), text, text + 4);
}

}  // namespace

bool WriteWav(const std::string& file, const Samples& samples, std::string* error) {
  constexpr int kBits = 16;
  constexpr int kChannels = 1;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * kBits / 8);
  std::vector<unsigned char> bytes;
  bytes.reserve(44 + data_bytes);
  PutText(bytes, "RIFF");
  // Counts the bytes after this field: the remaining 36 of the header plus the samples.
  PutLe(bytes, 36 + data_bytes, 4);
  PutText(bytes, "WAVE");
  PutText(bytes, "fmt ");
  PutLe(bytes, 16, 4);  // size of the PCM format block
  PutLe(bytes, 1, 2);   // PCM
  PutLe(bytes, kChannels, 2);
  PutLe(bytes, kSampleRate, 4);
  PutLe(bytes, kSampleRate * kChannels * kBits / 8, 4);  // bytes per second
  PutLe(bytes, kChannels * kBits / 8, 2);                // bytes per frame
  PutLe(bytes, kBits, 2);
  PutText(bytes, "data");
  PutLe(bytes, data_bytes, 4);
  for (const float sample : samples) {
    // Clamping makes 1.5 come out as 32767 instead of wrapping in the 16-bit cast; 0.5 rounds to
    // 16384.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutLe(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }

  const std::string temporary = file + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) {
    *error = temporary + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Buffered bytes may fail only when flushed here, so the close result is checked before the
  // rename.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
    *error = file + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace soundsynth
