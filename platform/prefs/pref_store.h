#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/engine.h"
#include "platform/prefs/pref_database.h"

namespace platform {

struct PrefStoreOptions {
  // Opens the file without write access; every flush then fails and the values stay in memory.
  // For tools that only look, and for tests of a store that cannot be written.
  bool readOnly = false;
  // How long a flush waits for another connection's write lock before it gives up until the
  // next flush.
  int busyTimeoutMilliseconds = 200;
};

// The preference store: ints, floats and strings by key, read from memory and written to a
// SQLite file. Unsaved changes are flushed in one transaction on Save, on application pause
// and quit, when the store is destroyed, and in the frame before half a second has passed since
// the oldest unsaved change (well within the second a crash may cost). A store that cannot be
// written keeps every value in memory and tries again at the next flush; a file that SQLite
// finds corrupt, or that is not a preference store (empty, another program's database, a prefs
// table of another shape), is moved aside and replaced by a fresh one holding the values in
// memory; a file of another program is never written to. Main thread only.
class PrefStore : public EngineService {
 public:
  // The longest an unsaved change waits for its flush, in real seconds.
  static constexpr double kFlushDelaySeconds = 0.5;

  explicit PrefStore(std::string databasePath);
  PrefStore(std::string databasePath, PrefStoreOptions options);
  ~PrefStore() override;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key read as another type than it holds reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // What a key holds, whichever its type; none when it is missing.
  std::optional<PrefValue> GetValue(std::string_view key) const;
  void SetValue(std::string_view key, PrefValue value) { Write(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Flushes every unsaved change in one transaction.
  void Save();
  bool HasUnsavedChanges() const;
  const std::string& Path() const { return path_; }

  void OnPhase(FramePhase phase) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  template <typename T>
  using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  template <typename T>
  T Read(std::string_view key, T defaultValue) const;
  void Write(std::string_view key, PrefValue value);
  void MarkUnsaved(std::string_view key);

  // Opens the file and reads what it holds into memory, below any change made meanwhile.
  bool EnsureReady();
  void LoadReadOnlySnapshot();
  void MergeBelowChanges(KeyMap<PrefValue> stored);
  bool Flush();
  bool WriteUnsaved();
  bool Recover(const DatabaseStatus& status);
  void ReportFailure(std::string_view action, const DatabaseStatus& status);

  std::string path_;
  PrefDatabase database_;
  KeyMap<PrefValue> values_;
  KeySet unsaved_;              // keys written or deleted since the last flush
  bool clear_unsaved_ = false;  // DeleteAll since the last flush
  bool loaded_ = false;
  // Real time of the oldest unsaved change; empty when it came before any frame could tell.
  std::optional<double> unsaved_since_;
  int last_failure_code_ = 0;
};

}  // namespace platform
