#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/fields.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

enum class PlayerDataType { Int = 0, Float = 1, Bool = 2, String = 3 };

enum class MergeRule { TakeServer = 0, TakeMax = 1, TakeOr = 2, Skip = 3 };

// One game preference key that belongs to the server-synced player data. Int is an int
// preference, Float a float preference, Bool an int preference holding 1 or 0 (true only when
// it is 1), String a text preference.
struct PlayerDataEntry {
  std::string key;
  PlayerDataType type = PlayerDataType::Int;
  bool syncToServer = true;
  MergeRule mergeRule = MergeRule::TakeMax;
  int defaultInt = 0;
  float defaultFloat = 0;
  bool defaultBool = false;
  std::string defaultString;
  KV_FIELDS(key, type, syncToServer, mergeRule, defaultInt, defaultFloat, defaultBool,
            defaultString)

  // Takes part in sync: syncToServer and a rule other than Skip.
  bool IsSynced() const { return syncToServer && mergeRule != MergeRule::Skip; }
};

// A designer-made list of the game preference keys that sync with the server, moving values
// between those keys and the player data. The keys are written directly in the preference
// store, with the profile store's "syncing from the server" flag raised so that its mirror does
// not send them back.
class PlayerDataDefinition {
 public:
  // The game's asset, under the resource roots.
  static constexpr const char* kAssetPath = "sdk/player_data_definition.json";

  std::vector<PlayerDataEntry> entries;
  KV_FIELDS(entries)

  // The definition asset at `path`; none (with an error line) when it is missing or cannot be
  // read, so no preference key is ever overwritten from a broken list.
  static std::shared_ptr<PlayerDataDefinition> LoadAsset(std::string_view path = kAssetPath);

  // After start-up: the server's values into the preference keys. While this device's data is
  // newer than the profile's (changes not confirmed, or pushed or merged at the reconcile), the
  // keys take the player data's local values where it has them and keep their own elsewhere
  // (progress is never rolled back) and, when the server's version is below the local one and
  // the keys hold progress, every synced key is pushed.
  //
  // ProfileSide::Account, after a sign-in that moved this device onto another account: the keys
  // take that account's server values whatever the local version (the local data then holds the
  // device's merged progress, which MergeWithLocal brings into the keys next), a key the server
  // lacks keeps its own value, and nothing is pushed: the merge that follows pushes what it
  // changes, and pushing here would write the account's values over the merged progress first.
  void SyncFromServer(ProfileSide side = ProfileSide::Reconcile);
  // After a cross-device sign-in: this device's larger numbers and true flags into the keys.
  void MergeWithLocal();
  // At sign-out: every row's default into its key.
  void ResetToDefaults();
  // The synced keys' values into the player data.
  void PushToServer();

  // The profile store's "syncing from the server" flag lives above the SDK: the app sets this
  // hook at start-up, and the definition raises (true) and lowers (false) the flag through it
  // around each sync, merge and reset.
  using SyncingFlagHook = std::function<void(bool syncing)>;
  static void SetSyncingFlagHook(SyncingFlagHook hook);
};

}  // namespace PlovanSDK
