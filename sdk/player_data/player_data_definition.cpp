#include "sdk/player_data/player_data_definition.h"

#include <utility>

namespace PlovanSDK {

namespace {
PlayerDataDefinition::SyncingFlagHook& SyncingFlag() {
  static PlayerDataDefinition::SyncingFlagHook hook;
  return hook;
}
}  // namespace

void PlayerDataDefinition::SetSyncingFlagHook(SyncingFlagHook hook) {
  SyncingFlag() = std::move(hook);
}

// Not built yet: moving values between the preference keys and the player data. Until then the
// preference keys stay as the games wrote them.
void PlayerDataDefinition::SyncFromServer() {}
void PlayerDataDefinition::MergeWithLocal() {}
void PlayerDataDefinition::ResetToDefaults() {}
void PlayerDataDefinition::PushToServer() {}

}  // namespace PlovanSDK
