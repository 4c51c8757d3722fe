#pragma once

#include <sys/types.h>

#include <string>

namespace kvtest {

// A session bus of the test's own (dbus-daemon with a minimal configuration) with nothing on
// it, stopped when the object goes.
class PrivateSessionBus {
 public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  bool Started() const { return !address_.empty(); }
  const std::string& Address() const { return address_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string config_path_;
  std::string address_;
  std::string problem_;
  pid_t pid_ = -1;
};

// A GNOME Keyring daemon serving the Secret Service on the given bus, keeping its keyrings in
// `dataFolder` and unlocked with a throwaway password, stopped when the object goes.
class PrivateKeyring {
 public:
  PrivateKeyring(const std::string& busAddress, const std::string& dataFolder);
  ~PrivateKeyring();
  PrivateKeyring(const PrivateKeyring&) = delete;
  PrivateKeyring& operator=(const PrivateKeyring&) = delete;

  bool Started() const { return pid_ > 0; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string problem_;
  pid_t pid_ = -1;
};

}  // namespace kvtest
