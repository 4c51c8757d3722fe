/*
 * Loads a sound table in two steps: the JSON text is parsed into plain string records, then each
 * record is resolved to a CLIP_NAME and an audio clip. Each listed entry yields exactly one slot,
 * in the same order, so positions in the table match the asset. Code that walks the result must
 * check for nullptr slots.
 */
#include "app/ui_services/audio_clip_data.h"

#include <optional>
#include <string>

#include "platform/assets/resources.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {
namespace {

struct SoundTableEntry {
  std::string clipName;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  KV_FIELDS(clipName, clip, volume, pitch, loop)
};

struct SoundTableAsset {
  std::vector<std::optional<SoundTableEntry>> audioClips;
  KV_FIELDS(audioClips)
};

}  // namespace

SoundTable LoadSoundTable(std::string_view path) {
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  std::optional<SoundTableAsset> asset;
  if (text) asset = platform::json::FromJson<SoundTableAsset>(*text);
  // Covers both failures, since asset stays empty when the text is missing as well as when parsing
  // fails.
  if (!asset) {
    platform::Log::Warningf("[AudioManager] Sound table {} is missing or unreadable", path);
    return {};
  }
  SoundTable table;
  for (const std::optional<SoundTableEntry>& entry : asset->audioClips) {
    if (!entry) {
      // Pushing nullptr rather than skipping keeps later entries in place: a good, a blank and a
      // good entry give three slots, with the last still at index 2.
      table.push_back(nullptr);
      continue;
    }
    const std::optional<CLIP_NAME> name = platform::EnumFromName<CLIP_NAME>(entry->clipName);
    if (!name) {
      platform::Log::Warningf("[AudioManager] Sound table {}: \"{}\" is no clip name", path,
                              entry->clipName);
      table.push_back(nullptr);
      continue;
    }
    auto data = std::make_shared<AudioClipData>();
    data->clipName = *name;
    // An empty path skips the loader; the entry stays in the table with its name and settings but
    // no clip.
    data->clip = entry->clip.empty() ? nullptr : platform::AudioClip::Load(entry->clip);
    data->volume = entry->volume;
    data->pitch = entry->pitch;
    data->loop = entry->loop;
    table.push_back(std::move(data));
  }
  return table;
}

}  // namespace hub
