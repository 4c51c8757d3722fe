#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PlovanSDK {

enum class PlayerDataType { Int = 0, Float = 1, Bool = 2, String = 3 };

enum class MergeRule { TakeServer = 0, TakeMax = 1, TakeOr = 2, Skip = 3 };

// One game preference key that belongs to the server-synced player data.
struct PlayerDataEntry {
  std::string key;
  PlayerDataType type = PlayerDataType::Int;
  bool syncToServer = true;
  MergeRule mergeRule = MergeRule::TakeMax;
  int defaultInt = 0;
  float defaultFloat = 0;
  bool defaultBool = false;
  std::string defaultString;

  // Takes part in sync: syncToServer and a rule other than Skip.
  bool IsSynced() const { return syncToServer && mergeRule != MergeRule::Skip; }
};

// A designer-made list of the game preference keys that sync with the server, moving values
// between those keys and the player data.
class PlayerDataDefinition {
 public:
  std::vector<PlayerDataEntry> entries;

  void SyncFromServer();
  void MergeWithLocal();
  void ResetToDefaults();
  void PushToServer();

  // The profile store's "syncing from the server" flag lives above the SDK: the app sets this
  // hook at start-up, and the definition raises (true) and lowers (false) the flag through it
  // around each sync, merge and reset.
  using SyncingFlagHook = std::function<void(bool syncing)>;
  static void SetSyncingFlagHook(SyncingFlagHook hook);
};

}  // namespace PlovanSDK
