#pragma once

#include <map>
#include <string>

#include "platform/secure/credential_backend.h"

namespace platform {

// Credentials in one JSON file of mode 0600, rewritten whole on each change through a new file
// that is synced and renamed over the old one, so the file is always either the old or the new
// set. A file that cannot be read is moved aside, never overwritten.
class CredentialFile final : public CredentialBackend {
 public:
  explicit CredentialFile(std::string path);

  bool Set(std::string_view key, std::string_view value) override;
  std::optional<std::string> Get(std::string_view key) const override;
  bool Delete(std::string_view key) override;

 private:
  using Entries = std::map<std::string, std::string, std::less<>>;

  void Load();
  bool Persist(const Entries& entries);

  std::string path_;
  Entries entries_;
  // False when an unreadable file could not be moved aside: writing would destroy it.
  bool writable_ = true;
};

}  // namespace platform
