#include "platform/secure/secure_store.h"

#include <glib.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/secure/credential_file.h"
#include "platform/secure/secret_service_credentials.h"

namespace platform {
namespace {

// A NUL would cut a key or value short in the keyring.
bool HasNul(std::string_view text) {
  return text.find('\0') != std::string_view::npos;
}

// D-Bus carries keys as strings, and the file as JSON text: both need UTF-8 (with no NUL byte,
// which g_utf8_validate refuses too).
bool IsText(std::string_view text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) != FALSE;
}

}  // namespace

SecureStore::SecureStore(std::string privateFolder, std::string applicationId, Backend backend) {
  if (backend != Backend::File) {
    std::string why;
    backend_ = SecretServiceCredentials::Connect(applicationId, why);
    if (backend_ != nullptr) {
      active_ = Backend::SecretService;
      return;
    }
    const std::string text = fmt::format(
        "Protected storage: {}; credentials go to {} in the private data folder", why, kFileName);
    if (backend == Backend::SecretService) {
      Log::Error(text);
    } else {
      Log::Info(text);
    }
  }
  active_ = Backend::File;
  backend_ =
      std::make_unique<CredentialFile>((std::filesystem::path(privateFolder) / kFileName).string());
}

SecureStore::~SecureStore() = default;

bool SecureStore::Set(std::string_view key, std::string_view value) {
  if (HasNul(key)) {
    Log::Error("Protected storage: a key holding a NUL character (U+0000) was not stored");
    return false;
  }
  if (!IsText(key)) {
    Log::Error("Protected storage: a key that is not UTF-8 text was not stored");
    return false;
  }
  if (HasNul(value)) {
    Log::Errorf(
        "Protected storage: the value for '{}' holds a NUL character (U+0000); it was not stored",
        LogValue(key));
    return false;
  }
  if (!IsText(value)) {
    Log::Errorf("Protected storage: the value for '{}' is not UTF-8 text; it was not stored",
                LogValue(key));
    return false;
  }
  return backend_->Set(key, value);
}

std::optional<std::string> SecureStore::Get(std::string_view key) const {
  if (!IsText(key)) return std::nullopt;
  return backend_->Get(key);
}

bool SecureStore::Delete(std::string_view key) {
  // Nothing can be stored under such a key.
  if (!IsText(key)) return true;
  return backend_->Delete(key);
}

}  // namespace platform
