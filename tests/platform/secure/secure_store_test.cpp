/*
 * Checks that credentials are kept either in a private file or in the desktop's Secret Service,
 * and that their values stay out of the log. The file tests ask for the file backend by name, then
 * inspect the folder itself: contents, mode bits, leftovers and files moved aside. The backend
 * tests clear DBUS_SESSION_BUS_ADDRESS or point it at a private bus, with or without a keyring
 * daemon, and skip if a daemon can't be started. After each test the fixture's destructor searches
 * the captured log for kSecret and hunter2, so only values containing one of these are covered.
 */
#include "platform/secure/secure_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/secure/private_session_bus.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::SecureStore;
using Backend = SecureStore::Backend;

constexpr const char* kSecret = "s3cr3t-t0ken-value";

// Reads raw bytes, white space and NUL included; a file that can't be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// lstat reports on a link itself and not on its target. The mask keeps the setuid, setgid and
// sticky bits, so 04600 doesn't pass for 0600.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // A null value clears the variable. The old text is copied before setenv, which may invalidate
  // the pointer that getenv returned.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, which is not the same as setting it to an
  // empty string.
  ~ScopedEnvironment() {
    if (old_.has_value()) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SecureStoreTest : public ::testing::Test {
 protected:
  SecureStoreTest() { platform::Log::SetStderrEnabled(false); }
  ~SecureStoreTest() override {
    // Whatever happened, no value reached the log.
    for (const auto& line : logs.Lines()) {
      EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
    }
  }
  SecureStore Open() { return SecureStore(dir.path(), "org.kivanta.test", Backend::File); }
  std::string FilePath() const { return dir.File(SecureStore::kFileName); }

  kvtest::TempDir dir;
  kvtest::LogCapture logs;
};

TEST_F(SecureStoreTest, TheFileKeepsValuesAcrossReopen) {
  // Covers characters that need escaping in JSON, braces that a format call would take for a
  // placeholder, text beyond ASCII, and an empty value, which has to come back as "" and not as a
  // missing key.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"pv_session_token", kSecret},
      {"pv_recovery_code", "line one\nline \"two\"\t{}"},
      {"pv_token_7_9", "ünïcödé 数独"},
      {"empty", ""},
  };
  {
    SecureStore store = Open();
    EXPECT_EQ(store.ActiveBackend(), Backend::File);
    for (const auto& [key, value] : entries)
      EXPECT_TRUE(store.Set(key, value)) << key;
    EXPECT_TRUE(store.Set("pv_session_token", "replaced"));
    EXPECT_TRUE(store.Set("pv_session_token", kSecret));
    EXPECT_EQ(store.Get("missing"), std::nullopt);
  }
  SecureStore reopened = Open();
  for (const auto& [key, value] : entries)
    EXPECT_EQ(reopened.Get(key), value) << key;
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Warning), 0) << logs.Dump();
}

TEST_F(SecureStoreTest, TheFileIsOnlyTheUsersWhateverTheUmask) {
  // 0 holds nothing back from a new file, 022 is a common default, and 0277 takes away even the
  // owner's write bit: a file created with 0600 would come out as 0400. The right mode therefore
  // can't come from creation alone.
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const mode_t old = umask(mask);
    SecureStore store = Open();
    EXPECT_TRUE(store.Set("pv_session_token", fmt::format("{}{}", kSecret, mask)));
    // The umask belongs to the whole process, so it is restored before the mode is checked.
    umask(old);
    EXPECT_EQ(ModeOf(FilePath()), 0600u);
  }
  // Nothing but the file itself is left behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{SecureStore::kFileName});
}

TEST_F(SecureStoreTest, AFileOthersCouldReadIsNarrowedWhenOpened) {
  Open().Set("pv_session_token", kSecret);
  // 04600 lets nobody else read the file but carries the setuid bit, so the mode has to become
  // exactly 0600 and not just closed to others.
  for (const mode_t wide : {mode_t{0644}, mode_t{0660}, mode_t{0606}, mode_t{04600}}) {
    SCOPED_TRACE(wide);
    logs.Clear();
    ASSERT_EQ(chmod(FilePath().c_str(), wide), 0);
    SecureStore store = Open();
    EXPECT_EQ(ModeOf(FilePath()), 0600u);
    EXPECT_EQ(logs.CountExact(fmt::format(
                  "Protected storage {} had mode {:04o}; narrowed it to 0600", FilePath(), wide)),
              1)
        << logs.Dump();
    EXPECT_EQ(store.Get("pv_session_token"), kSecret) << "the values are still read";
  }
  logs.Clear();
  Open();
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Warning), 0) << "0600 is left alone";
}

TEST_F(SecureStoreTest, DeleteRemovesTheKeyForGood) {
  {
    SecureStore store = Open();
    ASSERT_TRUE(store.Set("pv_session_token", kSecret));
    ASSERT_TRUE(store.Set("pv_recovery_code", "hunter2"));
    EXPECT_TRUE(store.Delete("pv_session_token"));
    EXPECT_EQ(store.Get("pv_session_token"), std::nullopt);
    EXPECT_TRUE(store.Delete("never stored"));
  }
  SecureStore reopened = Open();
  EXPECT_EQ(reopened.Get("pv_session_token"), std::nullopt);
  EXPECT_EQ(reopened.Get("pv_recovery_code"), "hunter2");
  // Searches the raw bytes, so a value that was only marked as deleted would be found. The
  // remaining entry means that the file still has contents to search.
  EXPECT_EQ(ReadFile(FilePath()).find(kSecret), std::string::npos);
}

TEST_F(SecureStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Each file has to be refused as a whole: in the third case the good entry a is dropped along
  // with b, whose value is a number. The explicit length 10 keeps the NUL in the binary case.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", std::string("{\"entries\": {\"pv_session_token\": \"") + kSecret},
      {"no entries", "[\"hunter2\"]"},
      {"an entry that is not text",
       "{\"version\": 1, \"entries\": {\"a\": \"hunter2\", \"b\": 5}}"},
      {"empty", ""},
      {"binary", std::string("\xff\xfe\x00hunter2", 10)},
      {"nested deeper than any reader takes",
       "{\"entries\": {}, \"deep\": " + std::string(300, '[') + std::string(300, ']') + "}"},
      {"larger than a stored value may be",
       "{\"entries\": {\"a\": \"" + std::string(std::size_t{1} << 20, 'x') + "\"}}"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // Starts each round with an empty folder, so that the files moved aside are this round's
    // alone.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    logs.Clear();
    WriteFile(FilePath(), bytes);
    // A wider mode would add the narrowing warning and break the count of one below.
    chmod(FilePath().c_str(), 0600);

    SecureStore store = Open();
    EXPECT_EQ(logs.CountLevel(platform::LogLevel::Warning), 1) << logs.Dump();
    EXPECT_TRUE(logs.Has("moved it aside")) << logs.Dump();
    EXPECT_EQ(store.Get("pv_session_token"), std::nullopt);
    EXPECT_EQ(store.Get("a"), std::nullopt);

    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string file = entry.path().filename().string();
      if (file.rfind(std::string(SecureStore::kFileName) + ".corrupt-", 0) == 0) {
        aside.push_back(entry.path().string());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);

    EXPECT_TRUE(store.Set("pv_session_token", "fresh"));
    EXPECT_EQ(Open().Get("pv_session_token"), "fresh");
    EXPECT_EQ(ReadFile(aside[0]), bytes);
  }
}

TEST_F(SecureStoreTest, ALeftoverTemporaryFileOrLinkIsNeverWrittenThrough) {
  kvtest::TempDir elsewhere;
  const std::string victim = elsewhere.File("victim");
  WriteFile(victim, "untouched");
  // If the store opened this name and wrote to it as it stands, the secret would go through the
  // link into victim. If it renamed the link into place, the is_symlink check below would see it.
  std::filesystem::create_symlink(victim, FilePath() + ".tmp");

  SecureStore store = Open();
  EXPECT_TRUE(store.Set("pv_session_token", kSecret));
  EXPECT_EQ(ReadFile(victim), "untouched");
  EXPECT_FALSE(std::filesystem::is_symlink(FilePath()));
  EXPECT_EQ(ModeOf(FilePath()), 0600u);
  EXPECT_EQ(Open().Get("pv_session_token"), kSecret);
}

TEST_F(SecureStoreTest, TextThatIsNotUtf8IsRefusedAndAFailedWriteReportsIt) {
  SecureStore store = Open();
  // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that is cut off here. The
  // lengths are given so that the strings with a NUL are not cut short at it.
  EXPECT_FALSE(store.Set("pv_session_token", std::string("hunter2\xff", 8)));
  EXPECT_FALSE(store.Set(std::string("key\xc3", 4), "hunter2"));
  EXPECT_FALSE(store.Set("pv_session_token", std::string("hunter2\0x", 9)));
  EXPECT_FALSE(store.Set(std::string("pv_\0key", 7), "hunter2"));
  EXPECT_EQ(store.Get("pv_session_token"), std::nullopt);
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 4) << logs.Dump();
  // Each refusal says what was wrong.
  EXPECT_EQ(logs.CountExact("Protected storage: the value for 'pv_session_token' is not UTF-8 "
                            "text; it was not stored"),
            1);
  EXPECT_EQ(logs.CountExact("Protected storage: the value for 'pv_session_token' holds a NUL "
                            "character (U+0000); it was not stored"),
            1)
      << logs.Dump();
  EXPECT_EQ(
      logs.CountExact("Protected storage: a key holding a NUL character (U+0000) was not stored"),
      1);

  // A folder that is gone: the write fails, is logged without the value, and nothing changes.
  SecureStore nowhere(dir.File("missing/folder"), "org.kivanta.test", Backend::File);
  EXPECT_FALSE(nowhere.Set("pv_session_token", kSecret));
  // A value that could not be written must not be served from memory either.
  EXPECT_EQ(nowhere.Get("pv_session_token"), std::nullopt);
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 5) << logs.Dump();
}

TEST_F(SecureStoreTest, AutoFallsBackToTheFileWithoutASessionBus) {
  const ScopedEnvironment no_address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // Without an address, D-Bus clients may look for a socket named bus in XDG_RUNTIME_DIR, so that
  // is pointed at a folder without one.
  const ScopedEnvironment no_runtime_bus("XDG_RUNTIME_DIR", dir.path().c_str());
  SecureStore store(dir.path(), "org.kivanta.test");
  EXPECT_EQ(store.ActiveBackend(), Backend::File);
  EXPECT_TRUE(logs.Has("no session bus")) << logs.Dump();
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();
  EXPECT_TRUE(store.Set("pv_session_token", kSecret));
  EXPECT_EQ(ModeOf(FilePath()), 0600u);
}

TEST_F(SecureStoreTest, ASessionBusWithoutASecretServiceFallsBackToTheFile) {
  kvtest::PrivateSessionBus bus;
  if (!bus.Started()) GTEST_SKIP() << "no dbus-daemon here: " << bus.Problem();
  const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
  {
    SecureStore store(dir.path(), "org.kivanta.test");
    EXPECT_EQ(store.ActiveBackend(), Backend::File);
    EXPECT_TRUE(logs.Has("no Secret Service answers")) << logs.Dump();
    EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();
  }
  // Asked for by name, its absence is an error, and the credentials still have a home.
  SecureStore store(dir.path(), "org.kivanta.test", Backend::SecretService);
  EXPECT_EQ(store.ActiveBackend(), Backend::File);
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 1) << logs.Dump();
  EXPECT_TRUE(store.Set("pv_session_token", kSecret));
  EXPECT_EQ(Open().Get("pv_session_token"), kSecret);
}

// The real thing where it can be had: a keyring daemon on a bus of the test's own.
TEST_F(SecureStoreTest, ASecretServiceKeepsTheCredentialsWhenOneAnswers) {
  // GLib keeps one session bus connection per process, closed once its bus is gone.
  static bool shared_bus_used = false;
  if (shared_bus_used) GTEST_SKIP() << "this process already used and lost its session bus";
  kvtest::PrivateSessionBus bus;
  if (!bus.Started()) GTEST_SKIP() << "no dbus-daemon here: " << bus.Problem();
  kvtest::TempDir keyring_folder;
  // Declared after the bus and the keyring folder, so that the daemon is stopped before either
  // goes.
  kvtest::PrivateKeyring keyring(bus.Address(), keyring_folder.path());
  if (!keyring.Started()) GTEST_SKIP() << "no keyring here: " << keyring.Problem();
  const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());

  // The daemon takes a moment to claim its name.
  std::unique_ptr<SecureStore> store;
  // Up to 100 tries with 50 ms between them, about 5 s of waiting. Each try builds a new store so
  // that the service is looked for again.
  for (int attempt = 0; attempt < 100; ++attempt) {
    store = std::make_unique<SecureStore>(dir.path(), "org.kivanta.test");
    if (store->ActiveBackend() == Backend::SecretService) break;
    usleep(50000);
  }
  // Set before the assertion, which leaves the test at once on failure.
  shared_bus_used = true;
  ASSERT_EQ(store->ActiveBackend(), Backend::SecretService) << logs.Dump();
  // Drops what the attempts above logged, so the error count near the end covers only the work
  // below.
  logs.Clear();

  EXPECT_TRUE(store->Set("pv_session_token", kSecret));
  EXPECT_TRUE(store->Set("pv_recovery_code", "hunter2"));
  EXPECT_TRUE(store->Set("pv_recovery_code", "hunter2 again"));
  EXPECT_EQ(store->Get("pv_session_token"), kSecret);
  EXPECT_EQ(store->Get("pv_recovery_code"), "hunter2 again");
  EXPECT_EQ(store->Get("missing"), std::nullopt);
  {
    // Another application's credentials are its own.
    SecureStore other(dir.path(), "org.kivanta.other");
    EXPECT_EQ(other.Get("pv_session_token"), std::nullopt);
    EXPECT_TRUE(other.Set("pv_session_token", "other token"));
  }
  EXPECT_TRUE(store->Delete("pv_session_token"));
  // The key is gone by now, and deleting it again still succeeds.
  EXPECT_TRUE(store->Delete("pv_session_token"));
  store = std::make_unique<SecureStore>(dir.path(), "org.kivanta.test");
  EXPECT_EQ(store->Get("pv_session_token"), std::nullopt);
  EXPECT_EQ(store->Get("pv_recovery_code"), "hunter2 again");
  // The delete above used the same key and must not have reached this application's entry.
  EXPECT_EQ(SecureStore(dir.path(), "org.kivanta.other").Get("pv_session_token"), "other token");
  // With the service in use, nothing may be written to the file.
  EXPECT_FALSE(std::filesystem::exists(FilePath()));
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 0) << logs.Dump();

  // libsecret keeps the shared bus connection, which would end the process when the test's
  // bus goes away.
  store.reset();
  secret_service_disconnect();
  // Returns the shared connection with a reference for the caller, which is dropped below; null
  // means that there is no connection to change.
  GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (shared != nullptr) {
    g_dbus_connection_set_exit_on_close(shared, FALSE);
    g_object_unref(shared);
  }
}

}  // namespace
