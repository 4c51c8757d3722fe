#pragma once

#include <memory>
#include <string>

#include "platform/secure/credential_backend.h"

typedef struct _SecretService SecretService;

namespace platform {

// Credentials in the desktop's Secret Service (GNOME Keyring, KWallet...), one item per key
// under the schema "org.kivanta.Credentials" with the application id and the key as attributes.
class SecretServiceCredentials final : public CredentialBackend {
 public:
  // Null, with the reason in `why`, when no Secret Service answers on the session bus in a
  // short time.
  static std::unique_ptr<SecretServiceCredentials> Connect(std::string applicationId,
                                                           std::string& why);
  ~SecretServiceCredentials() override;

  bool Set(std::string_view key, std::string_view value) override;
  std::optional<std::string> Get(std::string_view key) const override;
  bool Delete(std::string_view key) override;

 private:
  SecretServiceCredentials(SecretService* service, std::string applicationId);

  SecretService* service_;
  std::string application_id_;
};

}  // namespace platform
