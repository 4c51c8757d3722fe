#include "platform/prefs/pref_store.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/corrupt_aside.h"

namespace platform {
namespace {

// Floats by their bits: -0 is not 0, and a NaN written again is the same value.
bool SameValue(const PrefValue& stored, const PrefValue& written) {
  if (stored.index() != written.index()) return false;
  if (const float* decimal = std::get_if<float>(&stored)) {
    return std::bit_cast<std::uint32_t>(*decimal) ==
           std::bit_cast<std::uint32_t>(std::get<float>(written));
  }
  return stored == written;
}

std::optional<double> CurrentRealtime() {
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return std::nullopt;
  return engine->realtimeSinceStartup();
}

}  // namespace

PrefStore::PrefStore(std::string databasePath) : PrefStore(std::move(databasePath), {}) {}

PrefStore::PrefStore(std::string databasePath, PrefStoreOptions options)
    : path_(std::move(databasePath)),
      database_(path_, PrefDatabase::Options{options.readOnly, options.busyTimeoutMilliseconds}) {
  EnsureReady();
}

PrefStore::~PrefStore() {
  try {
    Flush();
  } catch (const std::exception& error) {
    Log::Errorf("Preference store {}: the last save failed: {}", path_, error.what());
  }
}

template <typename T>
T PrefStore::Read(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  return Read<int>(key, defaultValue);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read<float>(key, defaultValue);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
  }
  return std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) {
  Write(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
  Write(key, value);
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

bool PrefStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::optional<PrefValue> PrefStore::GetValue(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void PrefStore::Write(std::string_view key, PrefValue value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // The profile rewrites keys with the value they hold all the time: nothing to save then.
    if (SameValue(found->second, value)) return;
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  MarkUnsaved(key);
}

void PrefStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  const bool erased = found != values_.end();
  if (erased) values_.erase(found);
  // Unread, the file may still hold the key.
  if (erased || !loaded_) MarkUnsaved(key);
}

void PrefStore::DeleteAll() {
  if (loaded_ && values_.empty() && !HasUnsavedChanges()) return;
  const bool was_clean = !HasUnsavedChanges();
  values_.clear();
  unsaved_.clear();
  clear_unsaved_ = true;
  if (was_clean) unsaved_since_ = CurrentRealtime();
}

void PrefStore::MarkUnsaved(std::string_view key) {
  const bool was_clean = !HasUnsavedChanges();
  if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);
  if (was_clean) unsaved_since_ = CurrentRealtime();
}

bool PrefStore::HasUnsavedChanges() const {
  return clear_unsaved_ || !unsaved_.empty();
}

void PrefStore::Save() {
  Flush();
}

void PrefStore::OnPhase(FramePhase phase) {
  // Last in the frame, so that whatever the frame wrote goes in the same transaction.
  if (phase != FramePhase::Destroy || !HasUnsavedChanges()) return;
  const Engine* engine = Engine::TryCurrent();
  if (engine == nullptr) return;
  // A change made before any frame has no time: it is overdue.
  if (!unsaved_since_.has_value()) {
    Flush();
    return;
  }
  // Flushed in the last frame before the delay runs out, taking the next frame to be as long
  // as this one, so no change waits longer than the delay.
  const double age = engine->realtimeSinceStartup() - *unsaved_since_;
  if (age + engine->unscaledDeltaTime() >= kFlushDelaySeconds) Flush();
}

void PrefStore::OnApplicationPause(bool paused) {
  if (paused) Flush();
}

void PrefStore::OnApplicationQuit() {
  Flush();
}

bool PrefStore::EnsureReady() {
  if (!database_.IsOpen()) {
    const DatabaseStatus opened = database_.Open();
    if (opened.IsCorrupt()) return Recover(opened);
    if (!opened.ok()) {
      if (opened.IsReadOnly()) LoadReadOnlySnapshot();
      ReportFailure("open the file", opened);
      return false;
    }
  }
  if (loaded_) return true;
  KeyMap<PrefValue> stored;
  const DatabaseStatus read = database_.LoadAll(
      [&stored](std::string key, PrefValue value) { stored[std::move(key)] = std::move(value); });
  if (read.IsCorrupt()) return Recover(read);
  if (!read.ok()) {
    database_.Close();
    if (read.IsReadOnly()) LoadReadOnlySnapshot();
    ReportFailure("read the file", read);
    return false;
  }
  MergeBelowChanges(std::move(stored));
  return true;
}

// SQLite cannot read a WAL file whose folder it may not write, so the values come from a plain
// read of the file: the game goes on with them while the file stays as it is.
void PrefStore::LoadReadOnlySnapshot() {
  if (loaded_) return;
  KeyMap<PrefValue> stored;
  const DatabaseStatus read = database_.LoadSnapshot(
      [&stored](std::string key, PrefValue value) { stored[std::move(key)] = std::move(value); });
  if (read.ok()) MergeBelowChanges(std::move(stored));
}

void PrefStore::MergeBelowChanges(KeyMap<PrefValue> stored) {
  // Changes made while the file could not be read are newer than what it holds.
  if (!clear_unsaved_) {
    for (auto& [key, value] : stored) {
      if (unsaved_.find(key) == unsaved_.end()) values_.emplace(key, std::move(value));
    }
  }
  loaded_ = true;
}

bool PrefStore::Flush() {
  if (!HasUnsavedChanges()) return true;
  if (EnsureReady() && WriteUnsaved()) return true;
  // Tried again a full delay later, not every frame.
  unsaved_since_ = CurrentRealtime();
  return false;
}

bool PrefStore::WriteUnsaved() {
  const auto changes = [this] {
    std::vector<PrefChange> list;
    list.reserve(unsaved_.size());
    for (const std::string& key : unsaved_) {
      const auto found = values_.find(key);
      list.push_back({key, found != values_.end() ? &found->second : nullptr});
    }
    return list;
  };
  DatabaseStatus status = database_.Write(clear_unsaved_, changes());
  if (status.IsCorrupt()) {
    if (!Recover(status)) return false;
    status = database_.Write(clear_unsaved_, changes());
  }
  if (!status.ok()) {
    ReportFailure("save", status);
    return false;
  }
  unsaved_.clear();
  clear_unsaved_ = false;
  unsaved_since_.reset();
  if (last_failure_code_ != 0) {
    Log::Infof("Preference store {}: saved again", path_);
    last_failure_code_ = 0;
  }
  return true;
}

bool PrefStore::Recover(const DatabaseStatus& status) {
  const char* what = status.notOurs ? "is not a preference store" : "is corrupt";
  const std::string aside = CorruptAsidePath(path_);
  std::string error;
  if (!database_.MoveAside(aside, error)) {
    if (last_failure_code_ != status.code) {
      Log::Errorf(
          "Preference store {} {} ({}) and could not be moved aside ({}); values stay in "
          "memory",
          path_, what, status.Describe(), error);
    }
    last_failure_code_ = status.code;
    return false;
  }
  Log::Errorf("Preference store {} {} ({}); moved it aside to {} and started a fresh store", path_,
              what, status.Describe(), aside);
  const DatabaseStatus opened = database_.Open();
  if (!opened.ok()) {
    ReportFailure("create a fresh file", opened);
    return false;
  }
  loaded_ = true;
  // The fresh file gets everything memory holds.
  clear_unsaved_ = false;
  const bool was_clean = !HasUnsavedChanges();
  for (const auto& entry : values_)
    unsaved_.insert(entry.first);
  if (was_clean && HasUnsavedChanges()) unsaved_since_ = CurrentRealtime();
  return true;
}

void PrefStore::ReportFailure(std::string_view action, const DatabaseStatus& status) {
  // One line per kind of failure in a row: a store that stays locked does not flood the log.
  if (status.code != last_failure_code_) {
    Log::Errorf(
        "Preference store {}: could not {}: {}; values stay in memory and are saved at the next "
        "try",
        path_, action, status.Describe());
  }
  last_failure_code_ = status.code;
}

}  // namespace platform
