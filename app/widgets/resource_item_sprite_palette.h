#pragma once

#include <unordered_map>
#include <vector>

#include "app/rewards/resource_type.h"
#include "platform/ui/art/sprite.h"

namespace hub {

// One resource kind's look: its icon and the amount a reward of it gives by default.
struct ResourceTypeEntry {
  RESOURCE_TYPE type = RESOURCE_TYPE::FREE;
  platform::Sprite sprite;
  int defaultValue = 0;
};

// A designer-made table from resource kind to its entry, looked up through a cache that is
// rebuilt from `entries` whenever the asset is enabled.
class ResourceItem_SpritePalette {
 public:
  std::vector<ResourceTypeEntry> entries;

  // The palette as the designer made it, enabled (its cache built).
  static ResourceItem_SpritePalette Default();

  void OnEnable() { RebuildCache(); }
  // Every entry by its type, in list order: a later entry of a type wins.
  void RebuildCache();

  bool TryGet(RESOURCE_TYPE type, ResourceTypeEntry& entry) const;
  // An empty sprite when the type has no entry.
  platform::Sprite GetSprite(RESOURCE_TYPE type) const;
  // 0 when the type has no entry.
  int GetDefaultValue(RESOURCE_TYPE type) const;

  // An authoring step: adds an empty entry (no sprite, value 0) for every kind that has none,
  // in enum order, then rebuilds the cache.
  void SyncToEnum();

 private:
  std::unordered_map<RESOURCE_TYPE, ResourceTypeEntry> _cache;
};

}  // namespace hub
