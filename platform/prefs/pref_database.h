#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One stored preference: each key holds exactly one of these.
using PrefValue = std::variant<int, float, std::string>;

// What kind of value it is, for messages: "a whole number", "a decimal number" or "a text".
std::string_view PrefValueKind(const PrefValue& value);

// The outcome of one database step, with SQLite's primary result code.
struct DatabaseStatus {
  int code = 0;  // SQLITE_OK
  std::string message;
  // The file reads, but it is not a preference store: empty (0 bytes), another program's
  // database, or a prefs table of another shape. It counts as corrupt.
  bool notOurs = false;

  bool ok() const { return code == 0; }
  // The file is damaged, is no database at all or is not ours: the only cases where it may be
  // moved aside.
  bool IsCorrupt() const;
  // The file or its folder cannot be written.
  bool IsReadOnly() const;
  std::string Describe() const;
};

// One change of a flush: a value to store, or a key to delete (value == nullptr).
struct PrefChange {
  std::string_view key;
  const PrefValue* value = nullptr;
};

// The SQLite file behind the preference store: a table of key and typed value, in WAL mode.
// The storage class of each value (INTEGER, REAL, TEXT) tells its type, so the column is
// declared without a type and SQLite converts nothing.
class PrefDatabase {
 public:
  struct Options {
    bool readOnly = false;
    int busyTimeoutMilliseconds = 200;
  };

  PrefDatabase(std::string path, Options options);
  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Opens or creates the file and its table. Closed again when it fails, unless the file is
  // corrupt: then it stays open until MoveAside. A file that is not a preference store is
  // found out before anything is written to it: it is never changed.
  DatabaseStatus Open();
  void Close();
  bool IsOpen() const { return connection_ != nullptr; }

  using RowSink = std::function<void(std::string key, PrefValue value)>;
  DatabaseStatus LoadAll(const RowSink& sink);
  // Reads the main file as it lies, on a connection of its own that neither locks nor writes
  // anything: for a file SQLite cannot open otherwise because its folder or file is read-only.
  // What only the -wal file holds is not seen.
  DatabaseStatus LoadSnapshot(const RowSink& sink);

  // Applies every change in one transaction: all or nothing.
  DatabaseStatus Write(bool clearAll, const std::vector<PrefChange>& changes);

  // Renames the file with its -wal and -shm companions to `aside` (plus the same suffixes) and
  // closes the connection. Returns false with the reason when the main file could not be
  // moved.
  bool MoveAside(const std::string& aside, std::string& error);

  const std::string& path() const { return path_; }

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* connection) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  DatabaseStatus Exec(const char* sql);
  DatabaseStatus Prepare(const char* sql, Statement& statement);
  DatabaseStatus Failure(int code) const;
  // Whether the open file holds nothing, or the preference table and nothing else of another
  // program. Reads only.
  DatabaseStatus CheckOwnership();
  DatabaseStatus ApplyChanges(bool clearAll, const std::vector<PrefChange>& changes);
  static DatabaseStatus ReadRows(sqlite3* connection, const RowSink& sink);

  std::string path_;
  Options options_;
  std::unique_ptr<sqlite3, ConnectionCloser> connection_;
  Statement upsert_;
  Statement delete_;
};

}  // namespace platform
