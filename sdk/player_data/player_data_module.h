#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "sdk/player_data/player_data_value.h"

namespace PlovanSDK {

// How one profile application treats this device's data. Reconcile: by the rules of the class
// comment below. Account: the player moves onto another account (recovery, a cross-device
// sign-in), whose server data is taken whatever this device holds: every value the profile
// brings replaces the local one, the server's entries go over the local ones, the local version
// and the version last seen become the account's, the dirty mark is cleared, and nothing of this
// device's is pushed over the account. A save still in flight belongs to the account left.
enum class ProfileSide { Reconcile, Account };

// Reply of setdata. The error text only feeds the warning of a refused save.
struct SetDataResponse {
  bool ok = false;
  int save_version = 0;
  std::string error;
  KV_FIELDS(ok, save_version, error)
};

struct EarnProfile {
  std::int64_t coins = 0;
  int gems = 0;
  KV_FIELDS(coins, gems)
};

// Reply of earn.
struct EarnResponse {
  bool ok = false;
  std::optional<EarnProfile> profile;
  std::string error;
  KV_FIELDS(ok, profile, error)
};

// The server-synced key/value store of the player's game progress: the game's data as this
// device knows it (mirrored at once into a local snapshot in the preference store) beside the
// last server profile's data, reconciled by their versions, and sent whole with setdata.
//
// Progress made on this device is never rolled back by the server's older data, nor is another
// device's progress overwritten by this one's: the dirty mark and the version last seen from the
// server are stored beside the snapshot, so unsent changes survive a restart, and each profile
// is reconciled by who changed what since this device last heard from the server:
// - only this device (unsent changes, the server still at the version last seen), or a local
//   version above the server's: the local data is pushed;
// - both (unsent changes and a server version above the one last seen, another device saved):
//   the server's entries are merged into the local ones by MergeBestValue, written locally and
//   pushed;
// - only the server: its data is applied.
//
// Callbacks are called directly: an exception thrown by one ends the routine that called it.
class PlayerDataModule {
 public:
  static constexpr float BATCH_INTERVAL = 30.0f;
  static constexpr const char* PREF_SNAPSHOT = "pv_pd_snapshot";
  static constexpr const char* PREF_VERSION = "pv_pd_version";
  // Int 1 while the snapshot holds changes the server has not confirmed.
  static constexpr const char* PREF_DIRTY = "pv_pd_dirty";
  // Int: the save version this device last saw from the server (a profile's or an accepted
  // save's); missing until it saw one.
  static constexpr const char* PREF_SEEN_VERSION = "pv_pd_seen_version";
  // Keys the game may not write; never written to the snapshot or sent with setdata.
  static constexpr std::array<std::string_view, 9> kReserved = {
      "coins",     "gems",  "session_token",  "session_device",  "recovery_code",
      "player_id", "email", "email_verified", "google_player_id"};
  static bool IsReserved(std::string_view key);

  // Loads the snapshot when the preference store is there (the game always has one), so a
  // write that comes before start-up reaches its step keeps every stored entry.
  PlayerDataModule();
  static PlayerDataModule& Instance();

  // A read-only view of the server's data.
  const ValueMap& ServerData() const { return server_; }
  int LocalVersion() const { return local_version_; }
  // The save version of the last profile applied (a save this device made since does not
  // change it).
  int ServerVersion() const { return server_version_; }
  // The save version this device last saw from the server, -1 when none.
  int SeenVersion() const { return seen_version_; }
  bool ServerApplied() const { return server_applied_; }
  bool IsDirty() const { return dirty_; }
  // The local data holds changes the server may lack: unsent changes, or a version above the
  // server's (which is -1 until a profile was applied).
  bool LocalIsNewer() const { return dirty_ || server_version_ < local_version_; }

  // Run by the player module's start-up. Loads the snapshot unless that happened when the
  // module was created; calling it again changes nothing, and it keeps the dirty mark of the
  // writes made since the module was created and the one stored by the last run.
  void Init();

  // Local writes. A reserved or empty key is refused with a warning.
  void Set(const std::string& key, PlayerDataValue value);
  void SetMany(const ValueMap& values);
  // The stored number plus delta as a 64-bit integer (held at the type's limits).
  void Increment(const std::string& key, std::int64_t delta);

  // Local reads: the value converted to the type, or the fallback when the key is missing or the
  // value does not convert. GetString gives the value's text (the fallback for none).
  int GetInt(std::string_view key, int fallback) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetString(std::string_view key, std::string fallback) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return player_data_values::ConvertOr<T>(local_.Find(key), std::move(fallback));
  }
  bool Has(std::string_view key) const { return local_.Contains(key); }
  ValueMap GetAll() const { return local_; }

  // The same reads on the server's data.
  bool HasServerKey(std::string_view key) const { return server_.Contains(key); }
  int GetServerInt(std::string_view key, int fallback) const;
  std::int64_t GetServerLong(std::string_view key, std::int64_t fallback) const;
  float GetServerFloat(std::string_view key, float fallback) const;
  bool GetServerBool(std::string_view key, bool fallback) const;
  std::string GetServerString(std::string_view key, std::string fallback) const;

  // The per-frame save timer in real time, called by the host while the SDK is ready: the data
  // goes out 30 s after the last write.
  void Tick(float deltaTime);
  // Sends the data set now when dirty. onResult (optional) gets true when the server accepted
  // it (a reply with ok true) or there was nothing to send; any other answer keeps the data
  // dirty for the next attempt and gives false.
  platform::Routine SaveNow(std::function<void(bool)> onResult = nullptr);
  platform::Routine SetAndSync(std::string key, PlayerDataValue value,
                               std::function<void(bool)> onResult = nullptr);

  // Replaces the server's data (none: a new player or an empty blob).
  void SetServerData(std::optional<ValueMap> map);
  // Writes one value into the server's data and, without a version bump, a dirty mark or a
  // snapshot, into the local data. On the Reconcile side, a key of the game's own that the local
  // data already holds while it is newer than the server's keeps its local value: the reconcile
  // that follows every profile decides between the two.
  void LoadFromServer(const std::string& key, PlayerDataValue value,
                      ProfileSide side = ProfileSide::Reconcile);
  // Run by every profile application; see the class comment (and ProfileSide) for what it does.
  platform::Routine ReconcileWithServer(int serverSaveVersion,
                                        ProfileSide side = ProfileSide::Reconcile);
  // Merges a kept copy of local data (cross-device sign-in).
  void MergeSnapshot(const ValueMap& tempLocal);
  // The merge rule for one value: a none gives the other; two booleans or-ed; else the larger as
  // a number (a 64-bit integer when either is an integer, else a float when either is one, else
  // a double); b when either is no number. The incoming value goes first, the one held second.
  static PlayerDataValue MergeBestValue(const PlayerDataValue& a, const PlayerDataValue& b);
  // Empties both maps; not dirty, not applied, local version 0, server and seen versions -1.
  void ClearLocal();

  // Grants sent with the action "earn". Each reports success only for a reply with ok true.
  platform::Routine Earn(std::int64_t coins, int gems, std::string reason,
                         std::function<void(bool, int, int)> onResult = nullptr);
  platform::Routine SetProgress(std::optional<int> level, std::optional<int> xp,
                                std::function<void(bool)> onResult = nullptr);
  platform::Routine EarnAndProgress(std::int64_t coins, int gems, std::optional<int> level,
                                    std::optional<int> xp, std::string reason,
                                    std::function<void(bool)> onResult = nullptr);

  static std::string EscapeJson(std::string_view text);

  // The snapshot in the preference store: the version and the entries (replacing same keys),
  // the stored dirty mark and the version last seen from the server.
  void LoadSnapshot();
  // Rewrites the version, the entries, the dirty mark and the version last seen, and saves the
  // store.
  void WriteSnapshot();
  // The JSON object text of every local entry but the reserved keys, in map order.
  std::string DataJson() const;
  static std::string DataJson(const ValueMap& values);
  static std::string SerializeValue(const PlayerDataValue& value) {
    return player_data_values::SerializeValue(value);
  }
  static PlayerDataValue NormalizeJsonValue(const platform::json::JsonValue& value) {
    return player_data_values::NormalizeJsonValue(value);
  }
  // A profile's data text for the log: the values of reserved keys masked.
  static std::string MaskedDataText(std::string_view dataJson);

 private:
  // Loads the snapshot once, below any write made before the preference store could be read.
  void EnsureLoaded();
  // A local change: dirty, timer restarted, version bumped, snapshot rewritten.
  void NoteLocalChange();
  // Keeps the result of an accepted setdata: the server now holds `sent` at `saveVersion`.
  void AdoptSavedData(const ValueMap& sent, int saveVersion, std::uint64_t changesAtSend);
  // Both sides changed: every server entry into the local data by MergeBestValue (server value
  // first). Returns one log line per entry that changed.
  std::string MergeServerIntoLocal();
  // The server's entries over the local ones at the server's version, and clean.
  void ApplyServerData(int serverSaveVersion);

  ValueMap local_;
  ValueMap server_;
  int local_version_ = 0;
  int server_version_ = -1;
  int seen_version_ = -1;
  bool dirty_ = false;
  bool server_applied_ = false;
  float batch_timer_ = 0;
  bool snapshot_loaded_ = false;
  // Local changes made so far (writes and merges that changed something): a save in flight
  // tells by it whether a newer change came.
  std::uint64_t change_count_ = 0;
  // Sign-outs and moves onto another account so far: a save answered after one belongs to the
  // account that was left.
  std::uint64_t clear_count_ = 0;
};

// A standalone dictionary with the module's value rules; nothing in the SDK uses it.
class PlayerData {
 public:
  void Set(const std::string& key, PlayerDataValue value);
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return player_data_values::ConvertOr<T>(dict_.Find(key), std::move(fallback));
  }
  static PlayerDataValue NormalizeValue(const platform::json::JsonValue& value) {
    return player_data_values::NormalizeJsonValue(value);
  }
  // Empty for an empty text or "{}"; a text that does not read gives a warning and an empty
  // instance.
  static PlayerData FromJson(std::string_view text);
  std::string ToJson() const;

 private:
  ValueMap dict_;
};

}  // namespace PlovanSDK
