/*
 * Puts the preference store in front of files it cannot use and checks that no value is lost and
 * no foreign data harmed. Files that are corrupt or of another layout must be moved aside byte for
 * byte and replaced by a fresh store. Where the file cannot be opened, read or written for now,
 * values must wait in memory, with one logged error and a later save. The tests damage or lock the
 * file through raw bytes, permissions or a second SQLite connection, then open a PrefStore on it.
 * Several rely on the store writing its changes when it is destroyed, hence the inner scopes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/pref_store.h"
#include "tests/platform/prefs/stored_rows.h"
#include "tests/support/harness.h"

namespace {

using platform::LogLevel;
using platform::PrefStore;
using platform::PrefStoreOptions;

// Yields the same bytes on every run, from a linear congruential generator whose unsigned overflow
// simply wraps. The top byte is used because the low bits of such a generator repeat quickly. A
// longer result begins with the bytes of a shorter one.
std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

// The harness gives a manual wall clock at 2026-01-01 12:00 UTC, which names the moved file.
class PrefStoreFailureTest : public ::testing::Test {
 protected:
  // Declared first because the two paths below are built from its data folder.
  kvtest::Harness harness;
  std::string path = harness.dataDir() + "/prefs.db";
  std::string aside = path + ".corrupt-20260101T120000Z";

  void ExpectUnwritableStoreKeepsValuesInMemory(bool readOnlyOption, bool readOnlyFiles);
  // Values are 200 copies of a letter that cycles through the alphabet, so key0003 holds 'd' and
  // key0026 'a' again. The destructor writes them, so the file is complete when this returns.
  void FillStore(int keys) {
    PrefStore store(path);
    for (int i = 0; i < keys; ++i) {
      store.SetString(fmt::format("key{:04}", i),
                      std::string(200, static_cast<char>('a' + i % 26)));
    }
  }
};

TEST_F(PrefStoreFailureTest, ACorruptFileIsMovedAsideAndReplacedByAFreshStore) {
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [this] {
         // The -wal file is spoiled too, to check that it travels with the database and is not
         // left for the fresh store to pick up.
         kvtest::WriteFileBytes(path, Garbage(8192));
         kvtest::WriteFileBytes(path + "-wal", Garbage(100));
       }},
      {"a damaged page",
       [this] {
         FillStore(300);
         std::string bytes = kvtest::ReadFileBytes(path);
         // 300 values of 200 bytes fill about 60,000 bytes, well over three pages of 4096. The
         // check ensures that the page replaced below exists.
         ASSERT_GT(bytes.size(), 3u * 4096u);
         // Offset 4096 is the second page. The first, with the SQLite header, stays whole, so the
         // file still looks like a database and the damage shows up only on reading further.
         bytes.replace(4096, 4096, Garbage(4096));
         kvtest::WriteFileBytes(path, bytes);
       }},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    // The clock stands still between cases, so the moved file would get the same name again.
    // Emptying the folder frees that name.
    std::filesystem::remove_all(harness.dataDir());
    std::filesystem::create_directories(harness.dataDir());
    harness.logs().Clear();
    test_case.damage();
    // Taken before the store opens the file, to compare with what ends up aside.
    const std::string damaged = kvtest::ReadFileBytes(path);
    const bool had_wal = std::filesystem::exists(path + "-wal");
    const std::string damaged_wal = had_wal ? kvtest::ReadFileBytes(path + "-wal") : "";

    {
      PrefStore store(path);
      // Checked straight after construction: the damage must be found and dealt with while
      // opening, before a value is asked for.
      EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
      EXPECT_TRUE(harness.logs().Has("is corrupt")) << harness.logs().Dump();
      EXPECT_TRUE(harness.logs().Has(aside)) << harness.logs().Dump();
      EXPECT_FALSE(store.HasKey("key0000"));
      store.SetInt("after", 1);
    }
    EXPECT_EQ(kvtest::ReadFileBytes(aside), damaged);
    if (had_wal) {
      EXPECT_EQ(kvtest::ReadFileBytes(aside + "-wal"), damaged_wal);
    }
    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("after"), 1);
    // Still one error after reopening, so the fresh store is accepted as sound.
    EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
  }
}

// A database of another shape is never used half way, nor written to: it goes aside exactly as
// it was found and a fresh store takes its place.
TEST_F(PrefStoreFailureTest, AFileThatIsNoPreferenceStoreIsMovedAsideUnchangedAndReplaced) {
  struct Case {
    const char* name;
    const char* sql;  // run on a new database in rollback mode; none: an empty file
    // The words expected inside the brackets of the log message, which is compared as a whole.
    const char* reason;
  };
  // The table names in a reason come sorted: calls stands before contacts although it was created
  // second. In the fourth case the prefs table itself is fine, yet a foreign table beside it is
  // enough to refuse the file. SQLite would take an empty file for a new database, so that case
  // needs the store's own check.
  const Case cases[] = {
      {"a prefs table of other columns",
       "CREATE TABLE prefs (id INTEGER PRIMARY KEY, name TEXT, score REAL);"
       "INSERT INTO prefs VALUES (1, 'ada', 2.5)",
       "its prefs table has other columns (id, name, score)"},
      {"a prefs table with one more column",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, note);"
       "INSERT INTO prefs VALUES ('coins', 5, 'x')",
       "its prefs table has other columns (key, value, note)"},
      {"another program's database",
       "CREATE TABLE contacts (name TEXT, phone TEXT); CREATE TABLE calls (at INTEGER);"
       "INSERT INTO contacts VALUES ('ada', '123')",
       "it is another program's database: no prefs table but other tables (calls, contacts)"},
      {"our table beside another program's",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE TABLE orders (id INTEGER)",
       "it holds other tables beside prefs (orders)"},
      {"an empty file", nullptr, "the file is empty (0 bytes)"},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    std::filesystem::remove_all(harness.dataDir());
    std::filesystem::create_directories(harness.dataDir());
    harness.logs().Clear();
    if (test_case.sql == nullptr) {
      kvtest::WriteFileBytes(path, "");
    } else {
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, test_case.sql, nullptr, nullptr, nullptr), SQLITE_OK)
          << sqlite3_errmsg(other);
      // Closed before the bytes are read, so the file is finished and no lock is left to disturb
      // the store.
      sqlite3_close(other);
    }
    const std::string found = kvtest::ReadFileBytes(path);

    {
      PrefStore store(path);
      EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
      EXPECT_EQ(harness.logs().CountExact(fmt::format(
                    "Preference store {} is not a preference store ({}); moved it aside to {} "
                    "and started a fresh store",
                    path, test_case.reason, aside)),
                1)
          << harness.logs().Dump();
      // One case has a row named coins in its own prefs table, and it must not be carried over.
      EXPECT_FALSE(store.HasKey("coins"));
      store.SetInt("after", 1);
    }
    EXPECT_EQ(kvtest::ReadFileBytes(aside), found) << "the other file was not written to";
    // A -wal file beside it would be a sign that the store had begun to write to the foreign
    // database.
    EXPECT_FALSE(std::filesystem::exists(aside + "-wal"));
    PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("after"), 1);
    EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
  }
}

// Nothing can be put in a folder's place: each start says so, and the run plays on from memory.
TEST_F(PrefStoreFailureTest, AFolderAtThePathLogsAnErrorAtEveryStartAndKeepsValuesInMemory) {
  // Makes a folder where the database file should be, which SQLite cannot open.
  std::filesystem::create_directories(path);
  const std::string expected = fmt::format(
      "Preference store {}: could not open the file: a folder stands at its path (unable to open "
      "database file); values stay in memory and are saved at the next try",
      path);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    harness.logs().Clear();
    PrefStore store(path);
    store.SetInt("coins", start);
    // Opening and two saves all meet the same obstacle, yet the checks below allow one error per
    // start. The second start logs it anew because it is a new store.
    store.Save();
    store.Save();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("coins"), start);
    EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
    EXPECT_EQ(harness.logs().CountExact(expected), 1) << harness.logs().Dump();
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // The folder must be neither filled nor moved, unlike a corrupt file.
  EXPECT_TRUE(std::filesystem::is_empty(path));
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// The clock does not advance, so both rounds want the same name. Sizes of 4096 and 4097 bytes tell
// the files apart: the first keeps the plain name, and the second gets "-2" instead of overwriting
// it.
TEST_F(PrefStoreFailureTest, ASecondCorruptFileInTheSameSecondGetsItsOwnName) {
  for (int round = 0; round < 2; ++round) {
    kvtest::WriteFileBytes(path, Garbage(4096 + round));
    PrefStore store(path);
  }
  EXPECT_EQ(kvtest::ReadFileBytes(aside).size(), 4096u);
  EXPECT_EQ(kvtest::ReadFileBytes(aside + "-2").size(), 4097u);
}

// A free-list page is read only when a write needs a new page, so this damage shows up at the
// flush, after the values were loaded.
TEST_F(PrefStoreFailureTest, CorruptionFoundWhileSavingKeepsEveryValueInTheFreshStore) {
  FillStore(300);
  {
    PrefStore store(path);
    // Deleting 290 of the 300 keys empties whole pages, which SQLite keeps in the file on its free
    // list.
    for (int i = 10; i < 300; ++i)
      store.DeleteKey(fmt::format("key{:04}", i));
  }
  std::string bytes = kvtest::ReadFileBytes(path);
  // SQLite stores header numbers with the highest byte first. Each byte passes through unsigned
  // char because a plain char of 0x80 or more could be negative and would fill the upper bits with
  // ones.
  const auto be32 = [&](std::size_t offset) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + 3]));
  };
  // Offset 32 of the header holds the page number of the first free-list trunk, or 0 when no page
  // is free. Pages count from 1, so page n starts at (n - 1) * 4096. The number of leaves stands 4
  // bytes into the trunk.
  const std::uint32_t trunk = be32(32);
  ASSERT_GT(trunk, 1u) << "the deletes left no free pages";
  // A trunk that claims more leaves than a page can hold.
  bytes.replace((trunk - 1) * 4096 + 4, 4, "\x7f\xff\xff\xff", 4);
  kvtest::WriteFileBytes(path, bytes);

  {
    PrefStore store(path);
    // No error yet: the free list is not needed for loading, so the damage is still unnoticed.
    ASSERT_EQ(harness.logs().CountLevel(LogLevel::Error), 0) << harness.logs().Dump();
    ASSERT_EQ(store.GetString("key0003"), std::string(200, 'd'));
    // 50 values of 300 bytes make 15,000 bytes, more than a few pages, so the save has to draw on
    // the free list.
    for (int i = 0; i < 50; ++i)
      store.SetString(fmt::format("new{}", i), std::string(300, 'n'));
    store.Save();
    // One Save has to do it all: meet the damage, set the file aside and write the values to a
    // fresh one.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(harness.logs().Has("is corrupt")) << harness.logs().Dump();
  }
  ASSERT_TRUE(std::filesystem::exists(aside));
  PrefStore reopened(path);
  // These keys were loaded but not changed, so the fresh store must be written from all values in
  // memory and not just from the pending changes.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(reopened.GetString(fmt::format("key{:04}", i)),
              std::string(200, static_cast<char>('a' + i)))
        << i;
  }
  EXPECT_EQ(reopened.GetString("new49"), std::string(300, 'n'));
  // A key deleted earlier must not come back from the damaged file.
  EXPECT_FALSE(reopened.HasKey("key0010"));
}

// Writes to a store that cannot take them stay in memory, the failure is logged once, and the
// file is left exactly as it was.
void PrefStoreFailureTest::ExpectUnwritableStoreKeepsValuesInMemory(bool readOnlyOption,
                                                                    bool readOnlyFiles) {
  {
    // Writes one value while the file can still be written, so there is something to read and to
    // leave unchanged.
    PrefStore store(path);
    store.SetInt("coins", 10);
  }
  if (readOnlyFiles) {
    // The folder is closed as well as the file, since SQLite creates its journal files beside the
    // database.
    chmod(path.c_str(), 0444);
    chmod(harness.dataDir().c_str(), 0555);
  }
  const std::string before = kvtest::ReadFileBytes(path);
  harness.logs().Clear();
  {
    PrefStore store(path, PrefStoreOptions{.readOnly = readOnlyOption});
    EXPECT_EQ(store.GetInt("coins"), 10);
    store.SetInt("coins", 20);
    store.SetString("name", "Ada");
    store.Save();
    // Save returns normally; this flag is how a caller learns that the values have not reached the
    // file.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("coins"), 20);
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
    EXPECT_TRUE(harness.logs().Has("values stay in memory")) << harness.logs().Dump();
    store.Save();  // the same failure again is not logged again
    EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
  }
  // Permissions come back before the file is reopened. The block above uses EXPECT and not ASSERT,
  // so a failed check still gets here and leaves no locked folder behind.
  chmod(harness.dataDir().c_str(), 0755);
  chmod(path.c_str(), 0644);
  EXPECT_EQ(kvtest::ReadFileBytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(aside));
  PrefStore reopened(path);
  // The old value shows that the store's destruction did not write the pending changes either.
  EXPECT_EQ(reopened.GetInt("coins"), 10);
  EXPECT_FALSE(reopened.HasKey("name"));
}

// File and folder stay writable here, so the option alone has to hold back the writes.
TEST_F(PrefStoreFailureTest, AStoreOpenedReadOnlyKeepsValuesInMemoryAndTheFileUntouched) {
  ExpectUnwritableStoreKeepsValuesInMemory(true, false);
}

TEST_F(PrefStoreFailureTest, AReadOnlyFileKeepsValuesInMemoryAndTheFileUntouched) {
  // Root may write despite the mode bits, so the failure under test would not occur.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  ExpectUnwritableStoreKeepsValuesInMemory(false, true);
}

// Another connection holding the write lock: the flush gives up, the values wait in memory and
// go at the next flush once the lock is gone.
TEST_F(PrefStoreFailureTest, ABusyStoreIsRetriedASecondLaterAndThenSaved) {
  // As a service of the engine the store is driven by StepSeconds, so it flushes without a call to
  // Save. A busy timeout of 0 makes a locked attempt fail at once instead of waiting in real time.
  PrefStore& store = harness.engine().AddService(
      std::make_unique<PrefStore>(path, PrefStoreOptions{.busyTimeoutMilliseconds = 0}));
  store.SetInt("coins", 1);
  store.Save();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, before any change is made, and holds it until the ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store.SetInt("coins", 2);
  harness.StepSeconds(1.0);
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
  EXPECT_TRUE(harness.logs().Has("database is locked")) << harness.logs().Dump();
  // Further attempts fail in these three seconds, but the same failure must not be logged again.
  harness.StepSeconds(3.0);
  EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  harness.StepSeconds(1.0);
  EXPECT_FALSE(store.HasUnsavedChanges());
  // Recovery is logged too, so the earlier error has its counterpart in the log.
  EXPECT_TRUE(harness.logs().Has("saved again")) << harness.logs().Dump();
  EXPECT_EQ(kvtest::StoredRow(path, "coins"), "integer:2");
  sqlite3_close(other);
  // A locked file is a passing condition and must not be handled like a corrupt one.
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// A file that could not be read at start: what it holds comes back below the changes made
// meanwhile, and deletes made meanwhile still reach it.
TEST_F(PrefStoreFailureTest, AFileUnreadableAtStartIsMergedBelowLaterChanges) {
  {
    // Three keys for the three outcomes of the merge: one left alone, one changed and one deleted
    // while the file is out of reach.
    PrefStore store(path);
    store.SetInt("kept", 1);
    store.SetInt("changed", 1);
    store.SetInt("deleted", 1);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // An exclusive lock in rollback mode keeps even readers out.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; "
                         "INSERT OR REPLACE INTO prefs VALUES ('kept', 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);

  PrefStore& store = harness.engine().AddService(
      std::make_unique<PrefStore>(path, PrefStoreOptions{.busyTimeoutMilliseconds = 0}));
  // The stored key is unknown for now because the load failed, and that failure is the one logged
  // error.
  EXPECT_FALSE(store.HasKey("kept"));
  EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 1) << harness.logs().Dump();
  store.SetInt("changed", 2);
  // The store has not seen this key, so the delete must be remembered for when the file can be
  // read.
  store.DeleteKey("deleted");
  store.Save();
  EXPECT_TRUE(store.HasUnsavedChanges());

  // Ends the exclusive lock, after which the next Save can both read the old rows and write the
  // new ones.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store.Save();
  EXPECT_FALSE(store.HasUnsavedChanges()) << harness.logs().Dump();
  // From the file comes kept = 1. For changed, the 2 in memory wins over the stored 1, and the
  // remembered delete wins over the stored row.
  EXPECT_EQ(store.GetInt("kept"), 1);
  EXPECT_EQ(store.GetInt("changed"), 2);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_EQ(kvtest::StoredRow(path, "changed"), "integer:2");
  // nullopt means that the row is gone from the file itself and not just hidden by the store.
  EXPECT_EQ(kvtest::StoredRow(path, "deleted"), std::nullopt);
  EXPECT_EQ(kvtest::StoredRow(path, "kept"), "integer:1");
}

}  // namespace
