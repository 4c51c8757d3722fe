/*
 * Maps resource kinds to an icon and a default amount. The entries list is open to edits, but the
 * lookups read only _cache, a copy made by RebuildCache, so a change to entries stays unseen until
 * RebuildCache, OnEnable or SyncToEnum runs. Default fills the list in code and enables the
 * palette before handing it out.
 */
#include "app/widgets/resource_item_sprite_palette.h"

#include <algorithm>
#include <string>

#include "platform/core/enum_name.h"

namespace hub {
namespace {

// Every named RESOURCE_TYPE value, in enum order.
std::vector<RESOURCE_TYPE> AllResourceTypes() {
  std::vector<RESOURCE_TYPE> types;
  // A value counts as named when EnumName gives something other than its plain number. Only 0 to
  // 127 are tried, so SyncToEnum would miss a kind numbered 128 or higher.
  for (int value = 0; value < 128; ++value) {
    const auto type = static_cast<RESOURCE_TYPE>(value);
    if (platform::EnumName(type) != std::to_string(value)) types.push_back(type);
  }
  return types;
}

}  // namespace

ResourceItem_SpritePalette ResourceItem_SpritePalette::Default() {
  using platform::IconKind;
  using platform::Sprite;
  ResourceItem_SpritePalette palette;
  // Some kinds share an icon, such as COIN and MONEY, so a sprite doesn't tell the kind.
  palette.entries = {
      {RESOURCE_TYPE::FREE, Sprite::Icon(IconKind::Play), 0},
      {RESOURCE_TYPE::ENERGY, Sprite::Icon(IconKind::Star), 5},
      {RESOURCE_TYPE::COIN, Sprite::Icon(IconKind::Coin), 100},
      {RESOURCE_TYPE::GEMS, Sprite::Icon(IconKind::Star), 10},
      {RESOURCE_TYPE::SLOTS, Sprite::Icon(IconKind::Plus), 1},
      {RESOURCE_TYPE::HAMMER, Sprite::Icon(IconKind::Settings), 1},
      {RESOURCE_TYPE::MAGNET, Sprite::Icon(IconKind::Settings), 1},
      {RESOURCE_TYPE::MONEY, Sprite::Icon(IconKind::Coin), 0},
      {RESOURCE_TYPE::REMOVEAD, Sprite::Icon(IconKind::Close), 1},
      {RESOURCE_TYPE::REMOVEAD24, Sprite::Icon(IconKind::Close), 1},
      {RESOURCE_TYPE::SKIP_LEVEL, Sprite::Icon(IconKind::Play), 1},
      {RESOURCE_TYPE::GIFT, Sprite::Icon(IconKind::Trophy), 1},
      {RESOURCE_TYPE::MISS, Sprite::Icon(IconKind::Minus), 0},
      {RESOURCE_TYPE::FREEZE_TIME, Sprite::Icon(IconKind::Pause), 1},
      {RESOURCE_TYPE::CHECK_POINT, Sprite::Icon(IconKind::Check), 1},
      {RESOURCE_TYPE::SKIP_TOKENS, Sprite::Icon(IconKind::Play), 1},
      {RESOURCE_TYPE::SWEEP, Sprite::Icon(IconKind::Trash), 1},
      {RESOURCE_TYPE::TOOLBOX3, Sprite::Icon(IconKind::Settings), 1},
      {RESOURCE_TYPE::TOOLBOX4, Sprite::Icon(IconKind::Settings), 1},
      {RESOURCE_TYPE::SUPER_MAGNET, Sprite::Icon(IconKind::Settings), 1},
      {RESOURCE_TYPE::THIRD_TOOLBOX_TIME, Sprite::Icon(IconKind::Calendar), 1},
      {RESOURCE_TYPE::ALL_TOOLBOX_TIME, Sprite::Icon(IconKind::Calendar), 1},
      {RESOURCE_TYPE::ZR_KEYS, Sprite::Icon(IconKind::Lock), 1},
      {RESOURCE_TYPE::UNDO, Sprite::Icon(IconKind::Undo), 1},
      {RESOURCE_TYPE::ERASER, Sprite::Icon(IconKind::Eraser), 1},
      {RESOURCE_TYPE::HINT, Sprite::Icon(IconKind::Hint), 1},
  };
  // Has to follow the filling of entries; without it every lookup would miss, and GetDefaultValue
  // for COIN would give 0 instead of 100.
  palette.OnEnable();
  return palette;
}

void ResourceItem_SpritePalette::RebuildCache() {
  _cache.clear();
  for (const ResourceTypeEntry& entry : entries)
    _cache[entry.type] = entry;
}

bool ResourceItem_SpritePalette::TryGet(RESOURCE_TYPE type, ResourceTypeEntry& entry) const {
  const auto found = _cache.find(type);
  // On a miss the caller's entry is left as it was.
  if (found == _cache.end()) return false;
  entry = found->second;
  return true;
}

platform::Sprite ResourceItem_SpritePalette::GetSprite(RESOURCE_TYPE type) const {
  const auto found = _cache.find(type);
  return found == _cache.end() ? platform::Sprite{} : found->second.sprite;
}

int ResourceItem_SpritePalette::GetDefaultValue(RESOURCE_TYPE type) const {
  const auto found = _cache.find(type);
  // 0 is also a real default, MONEY's for one, so use TryGet to tell a missing entry from it.
  return found == _cache.end() ? 0 : found->second.defaultValue;
}

void ResourceItem_SpritePalette::SyncToEnum() {
  for (RESOURCE_TYPE type : AllResourceTypes()) {
    // Searches entries and not _cache, so entries added since the last rebuild count too, and a
    // second run adds nothing.
    const bool present = std::any_of(entries.begin(), entries.end(),
                                     [type](const ResourceTypeEntry& e) { return e.type == type; });
    if (!present) entries.push_back({type, {}, 0});
  }
  RebuildCache();
}

}  // namespace hub
