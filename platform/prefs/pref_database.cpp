#include "platform/prefs/pref_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/log_value.h"

namespace platform {
namespace {

// An immutable, read-only view of the file: every character outside a plain set is
// percent-encoded, so the path cannot add URI parameters of its own.
std::string SnapshotUri(const std::string& path) {
  std::string uri = "file:";
  for (const char character : path) {
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) != 0 || character == '/' || character == '.' || character == '-' ||
        character == '_' || character == '~') {
      uri += character;
    } else {
      uri += fmt::format("%{:02X}", byte);
    }
  }
  return uri + "?immutable=1";
}

DatabaseStatus NotOurs(std::string why) {
  DatabaseStatus status;
  status.code = SQLITE_NOTADB;
  status.message = std::move(why);
  status.notOurs = true;
  return status;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return LogValue(joined);
}

}  // namespace

std::string_view PrefValueKind(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return "a whole number";
  if (std::holds_alternative<float>(value)) return "a decimal number";
  return "a text";
}

bool DatabaseStatus::IsCorrupt() const {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool DatabaseStatus::IsReadOnly() const {
  return code == SQLITE_READONLY;
}

std::string DatabaseStatus::Describe() const {
  if (notOurs) return message;
  const std::string generic = sqlite3_errstr(code);
  if (message.empty() || message == generic) return generic;
  return fmt::format("{} ({})", message, generic);
}

void PrefDatabase::ConnectionCloser::operator()(sqlite3* connection) const {
  sqlite3_close_v2(connection);
}

void PrefDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefDatabase::PrefDatabase(std::string path, Options options)
    : path_(std::move(path)), options_(options) {}

PrefDatabase::~PrefDatabase() {
  Close();
}

DatabaseStatus PrefDatabase::Failure(int code) const {
  DatabaseStatus status;
  status.code = code & 0xff;
  status.message = connection_ != nullptr ? sqlite3_errmsg(connection_.get()) : "";
  return status;
}

DatabaseStatus PrefDatabase::Exec(const char* sql) {
  const int code = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? DatabaseStatus{} : Failure(code);
}

DatabaseStatus PrefDatabase::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code =
      sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code == SQLITE_OK ? DatabaseStatus{} : Failure(code);
}

DatabaseStatus PrefDatabase::Open() {
  Close();
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return {SQLITE_CANTOPEN, "a folder stands at its path"};
    // SQLite would take an empty file for a new database; a store of ours is never empty once
    // created, so this is a store that lost its contents.
    if (S_ISREG(info.st_mode) && info.st_size == 0) return NotOurs("the file is empty (0 bytes)");
  }
  // No URI names: the path is a plain file name, whatever characters it holds.
  const int flags =
      (options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
      SQLITE_OPEN_NOMUTEX;
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path_.c_str(), &raw, flags, nullptr);
  connection_.reset(raw);
  if (code != SQLITE_OK) {
    DatabaseStatus status = Failure(code);
    Close();
    return status;
  }
  sqlite3_busy_timeout(connection_.get(), options_.busyTimeoutMilliseconds);

  // Before the first statement that could write (the journal mode is stored in the file).
  if (DatabaseStatus owned = CheckOwnership(); !owned.ok()) {
    if (!owned.IsCorrupt()) Close();
    return owned;
  }

  // WAL keeps the file whole whatever moment the process dies at; with synchronous=NORMAL
  // a commit is in the log before it returns, so it survives the process being killed (only a
  // power cut can drop the last commits, and even that never corrupts the file).
  DatabaseStatus status = Exec("PRAGMA synchronous=NORMAL");
  if (status.ok() && !options_.readOnly) status = Exec("PRAGMA journal_mode=WAL");
  if (status.ok() && !options_.readOnly) {
    status = Exec(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) "
        "WITHOUT ROWID");
  }
  if (status.ok() && !options_.readOnly) {
    status = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", upsert_);
    if (status.ok()) status = Prepare("DELETE FROM prefs WHERE key = ?1", delete_);
  }
  // A corrupt file stays open for MoveAside.
  if (!status.ok() && !status.IsCorrupt()) Close();
  return status;
}

DatabaseStatus PrefDatabase::CheckOwnership() {
  Statement objects;
  DatabaseStatus status = Prepare(
      "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE "
      "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
      objects);
  if (!status.ok()) return status;
  std::vector<std::string> others;
  bool hasPrefs = false;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 0));
    const std::string text = name != nullptr ? name : "";
    if (text == "prefs") {
      hasPrefs = true;
    } else {
      others.push_back(text);
    }
  }
  if (code != SQLITE_DONE) return Failure(code);
  objects.reset();
  if (!others.empty()) {
    return NotOurs(hasPrefs ? "it holds other tables beside prefs (" + JoinNames(others) + ")"
                            : "it is another program's database: no prefs table but other "
                              "tables (" +
                                  JoinNames(others) + ")");
  }
  if (!hasPrefs) return {};

  Statement columns;
  status = Prepare("SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
  if (!status.ok()) return status;
  std::vector<std::string> names;
  bool keyIsPrimary = false;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    names.emplace_back(name != nullptr ? name : "");
    if (names.back() == "key" && sqlite3_column_int(columns.get(), 1) == 1) keyIsPrimary = true;
  }
  if (code != SQLITE_DONE) return Failure(code);
  const bool ours =
      names.size() == 2 && keyIsPrimary &&
      ((names[0] == "key" && names[1] == "value") || (names[0] == "value" && names[1] == "key"));
  if (!ours) return NotOurs("its prefs table has other columns (" + JoinNames(names) + ")");
  return {};
}

void PrefDatabase::Close() {
  upsert_.reset();
  delete_.reset();
  connection_.reset();
}

DatabaseStatus PrefDatabase::LoadAll(const RowSink& sink) {
  if (!IsOpen()) return {SQLITE_MISUSE, "the preference database is not open"};
  return ReadRows(connection_.get(), sink);
}

DatabaseStatus PrefDatabase::LoadSnapshot(const RowSink& sink) {
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(SnapshotUri(path_).c_str(), &raw,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::unique_ptr<sqlite3, ConnectionCloser> connection(raw);
  if (code != SQLITE_OK) return {code & 0xff, raw != nullptr ? sqlite3_errmsg(raw) : ""};
  return ReadRows(connection.get(), sink);
}

DatabaseStatus PrefDatabase::ReadRows(sqlite3* connection, const RowSink& sink) {
  const auto failure = [connection](int code) {
    return DatabaseStatus{code & 0xff, sqlite3_errmsg(connection)};
  };
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection, "SELECT key, value FROM prefs", -1, &raw, nullptr);
  const Statement select(raw);
  if (code != SQLITE_OK) return failure(code);
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string key(key_text != nullptr ? key_text : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(select.get(), 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          Log::Warningf("Preference '{}' holds a whole number out of range; it is ignored",
                        LogValue(key));
          break;
        }
        sink(std::move(key), static_cast<int>(value));
        break;
      }
      case SQLITE_FLOAT:
        sink(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        sink(std::move(key),
             std::string(text != nullptr ? text : "",
                         static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
        break;
      }
      case SQLITE_NULL:
        // SQLite stores a NaN as NULL, and a NaN float is the only thing written as NULL here.
        sink(std::move(key), std::numeric_limits<float>::quiet_NaN());
        break;
      default:
        Log::Warningf("Preference '{}' holds a value of no known type; it is ignored",
                      LogValue(key));
        break;
    }
  }
  return code == SQLITE_DONE ? DatabaseStatus{} : failure(code);
}

DatabaseStatus PrefDatabase::ApplyChanges(bool clearAll, const std::vector<PrefChange>& changes) {
  if (clearAll) {
    DatabaseStatus status = Exec("DELETE FROM prefs");
    if (!status.ok()) return status;
  }
  for (const PrefChange& change : changes) {
    sqlite3_stmt* statement = change.value != nullptr ? upsert_.get() : delete_.get();
    // The texts outlive the step, and the bindings are cleared before they go.
    sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                      SQLITE_STATIC);
    if (change.value != nullptr) {
      if (const int* whole = std::get_if<int>(change.value)) {
        sqlite3_bind_int(statement, 2, *whole);
      } else if (const float* decimal = std::get_if<float>(change.value)) {
        sqlite3_bind_double(statement, 2, static_cast<double>(*decimal));
      } else {
        const std::string& text = std::get<std::string>(*change.value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) return Failure(code);
  }
  return {};
}

DatabaseStatus PrefDatabase::Write(bool clearAll, const std::vector<PrefChange>& changes) {
  if (!IsOpen()) return {SQLITE_MISUSE, "the preference database is not open"};
  if (options_.readOnly) return {SQLITE_READONLY, "the preference database is open read-only"};
  // IMMEDIATE takes the write lock at once, so a busy file waits in the busy handler here
  // instead of failing half way through.
  DatabaseStatus status = Exec("BEGIN IMMEDIATE");
  if (!status.ok()) return status;
  status = ApplyChanges(clearAll, changes);
  if (status.ok()) status = Exec("COMMIT");
  if (!status.ok() && sqlite3_get_autocommit(connection_.get()) == 0) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return status;
}

bool PrefDatabase::MoveAside(const std::string& aside, std::string& error) {
  // Renamed while still open: closing the last connection deletes the -wal and -shm files by
  // name, and they must go aside with the file instead. The connection follows the files.
  const bool moved = std::rename(path_.c_str(), aside.c_str()) == 0;
  if (!moved) {
    error = std::generic_category().message(errno);
  } else {
    for (const char* suffix : {"-wal", "-shm"}) {
      const std::string from = path_ + suffix;
      if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0 && errno != ENOENT) {
        // A companion left behind would be read into the fresh file: remove it.
        Log::Warningf("Could not move {} aside ({}); removing it", from,
                      std::generic_category().message(errno));
        std::remove(from.c_str());
      }
    }
  }
  Close();
  return moved;
}

}  // namespace platform
