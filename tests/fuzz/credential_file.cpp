// The protected-storage file (secure.dat, mode 0600) that holds the session token when no
// keyring answers: opened as a run of the game opens it, its credentials read, one written.
// A file that does not read is moved aside whole, never overwritten; one that reads keeps
// every entry through a write.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "platform/secure/secure_store.h"
#include "sdk/player/player_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entries the file holds when it is a credentials file; none when it is not.
std::optional<std::map<std::string, std::string>> Entries(std::string_view bytes) {
  const auto document = platform::json::Parse(bytes);
  const platform::json::JsonValue* entries =
      document ? platform::json::GetObject(*document, "entries") : nullptr;
  if (entries == nullptr) return std::nullopt;
  std::map<std::string, std::string> read;
  for (const auto& [key, value] : entries->items()) {
    if (!value.is_string()) return std::nullopt;
    read.emplace(key, value.get<std::string>());
  }
  return read;
}

platform::SecureStore Open(const std::string& folder) {
  return platform::SecureStore(folder, "kivanta-fuzz", platform::SecureStore::Backend::File);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::FuzzRun run;
  const std::string bytes(kvfuzz::AsText(data, size));
  const std::string path = run.dataDir() + "/" + platform::SecureStore::kFileName;
  kvfuzz::WriteFile(path, bytes);
  ::chmod(path.c_str(), 0600);
  const auto entries = Entries(bytes);

  {
    platform::SecureStore store = Open(run.dataDir());
    (void)store.Get(PlovanSDK::PlayerModule::TOKEN_PREF);
    (void)store.Get(PlovanSDK::PlayerModule::RECOVERY_PREF);
    if (!entries) {
      kvfuzz::Check(ReadBytes(path + ".corrupt-20260101T120000Z") == bytes,
                    "an unreadable credentials file was not kept aside as it was");
      return 0;
    }
    for (const auto& [key, value] : *entries) {
      if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos) continue;
      kvfuzz::Check(store.Get(key) == value, "a stored credential does not read");
    }
    kvfuzz::Check(store.Set("fuzz_written", "value"), "a credential could not be stored");
  }
  // A later run finds everything: what was there and what was written.
  platform::SecureStore reopened = Open(run.dataDir());
  kvfuzz::Check(reopened.Get("fuzz_written") == "value", "a written credential was lost");
  for (const auto& [key, value] : *entries) {
    if (key.find('\0') != std::string::npos || key == "fuzz_written") continue;
    if (value.find('\0') != std::string::npos) continue;
    kvfuzz::Check(reopened.Get(key) == value, "a write lost another credential");
  }
  return 0;
}
