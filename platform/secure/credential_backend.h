#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where SecureStore keeps credentials. Keys and values reach it checked: UTF-8, no NUL byte.
class CredentialBackend {
 public:
  virtual ~CredentialBackend() = default;
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual bool Delete(std::string_view key) = 0;
};

}  // namespace platform
