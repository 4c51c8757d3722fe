/*
 * Gives tests a view of the preference database that doesn't depend on the store being tested.
 * Each query opens its own read-only connection, runs one statement and closes again, so it sees
 * committed data and keeps nothing between calls. Failures to open or prepare are reported as test
 * failures at once, and the caller still gets an empty or -1 result. Two helpers read and replace
 * whole files as raw bytes.
 */
#include "tests/platform/prefs/stored_rows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace kvtest {
namespace {

// A read-only look at the file that never creates it.
class Reader {
 public:
  // Without the create flag a missing file is an error, so a check can't bring an empty database
  // into being.
  explicit Reader(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(connection_);
    }
  }
  ~Reader() { sqlite3_close_v2(connection_); }
  sqlite3* get() const { return connection_; }

 private:
  sqlite3* connection_ = nullptr;
};

}  // namespace

std::optional<std::string> StoredRow(const std::string& databasePath, std::string_view key) {
  Reader reader(databasePath);
  sqlite3_stmt* statement = nullptr;
  // The typeof column shows the storage class SQLite really used, which the text form of the value
  // would hide: 5 and '5' read the same.
  if (sqlite3_prepare_v2(reader.get(), "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1,
                         &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot read " << databasePath << ": " << sqlite3_errmsg(reader.get());
    return std::nullopt;
  }
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<std::string> row;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // SQLite converts the value to text here. For NULL the pointer is null, which becomes an empty
    // string and gives null: as the result.
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    // The length comes from sqlite3_column_bytes, asked after the conversion to text, so a value
    // with a NUL inside is copied whole.
    row = std::string(type) + ":" +
          std::string(value != nullptr ? value : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
  }
  // The column pointers die with the statement, so row has to hold its own copy by now.
  sqlite3_finalize(statement);
  return row;
}

int StoredRowCount(const std::string& databasePath) {
  Reader reader(databasePath);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(reader.get(), "SELECT count(*) FROM prefs", -1, &statement, nullptr) !=
      SQLITE_OK) {
    ADD_FAILURE() << "cannot count " << databasePath << ": " << sqlite3_errmsg(reader.get());
    return -1;
  }
  // A real count is at least 0, so -1 can't be mistaken for an empty table.
  const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  return count;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kvtest
