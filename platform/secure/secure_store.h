#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/secure/credential_backend.h"

namespace platform {

// Protected storage for credentials (session token, recovery code, time-client token): the
// desktop's Secret Service (a keyring) where one answers on the session bus, else a file only
// the user can read in the private data folder. Keys and values are UTF-8 text without NUL
// bytes. Values never reach a log line. Main thread only.
class SecureStore : public EngineService {
 public:
  enum class Backend { Auto, SecretService, File };

  // Auto takes the Secret Service when it answers and the file otherwise; SecretService does
  // the same but reports a missing service as an error; File never asks the bus.
  SecureStore(std::string privateFolder, std::string applicationId,
              Backend backend = Backend::Auto);
  ~SecureStore() override;

  // True when the value is stored.
  bool Set(std::string_view key, std::string_view value);
  std::optional<std::string> Get(std::string_view key) const;
  // True when the key is not stored any more, whether or not it was.
  bool Delete(std::string_view key);
  Backend ActiveBackend() const { return active_; }

  // The file the File backend keeps, in the private folder.
  static constexpr const char* kFileName = "secure.dat";

 private:
  Backend active_ = Backend::File;
  std::unique_ptr<CredentialBackend> backend_;
};

}  // namespace platform
