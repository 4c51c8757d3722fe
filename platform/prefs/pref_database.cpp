#include "platform/prefs/pref_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/core/log.h"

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

}  // namespace

bool DatabaseStatus::IsCorrupt() const {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool DatabaseStatus::IsReadOnly() const {
  return code == SQLITE_READONLY;
}

std::string DatabaseStatus::Describe() const {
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
          Log::Warningf("Preference '{}' holds a whole number out of range; it is ignored", key);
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
        Log::Warningf("Preference '{}' holds a value of no known type; it is ignored", key);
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
