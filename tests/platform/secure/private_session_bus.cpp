/*
 * Starts a private D-Bus daemon and a private keyring daemon as child processes, so that tests can
 * use a session bus without touching the user's own. The bus comes first: its constructor reads
 * the address the daemon prints to a pipe, and the keyring is then given that address through its
 * environment. A constructor that fails doesn't throw but leaves a text in problem_. Each
 * destructor ends its child with SIGTERM and waits for it, so no process outlives its object.
 */
#include "tests/platform/secure/private_session_bus.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace kvtest {
namespace {

// The daemon chooses a fresh socket under /tmp, so its address isn't known in advance and has to
// be read back. The policy lets any client own names and send messages, which the keyring needs to
// claim its service name.
constexpr const char* kConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
  const char* daemon = "/usr/bin/dbus-daemon";
  if (access(daemon, X_OK) != 0) {
    problem_ = "dbus-daemon is not installed";
    return;
  }
  // The process id keeps test programs that run at the same time from sharing a file.
  config_path_ = (std::filesystem::temp_directory_path() /
                  ("kivanta-test-bus-" + std::to_string(getpid()) + ".conf"))
                     .string();
  // The temporary stream is flushed and closed at the end of this statement, before the daemon
  // reads the file.
  std::ofstream(config_path_) << kConfig;

  int address_pipe[2];
  if (pipe(address_pipe) != 0) {
    problem_ = "no pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Closed first: the read end may be the descriptor 3 that the write end goes to.
  posix_spawn_file_actions_addclose(&actions, address_pipe[0]);
  posix_spawn_file_actions_adddup2(&actions, address_pipe[1], 3);
  const std::string config_argument = "--config-file=" + config_path_;
  // posix_spawn takes pointers to non-const char, so the arguments live in strings that stay in
  // place until the call returns.
  std::string arguments[] = {"dbus-daemon", config_argument, "--nofork", "--nopidfile",
                             "--print-address=3"};
  char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                  arguments[3].data(), arguments[4].data(), nullptr};
  const int spawned = posix_spawn(&pid_, daemon, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end, or a daemon that exits early would never show as end
  // of file in the loop below.
  close(address_pipe[1]);
  if (spawned != 0) {
    // The destructor signals pid_ when it is positive, so a failed spawn must not leave an
    // undefined value there.
    pid_ = -1;
    close(address_pipe[0]);
    problem_ = "dbus-daemon did not start";
    return;
  }
  std::string address;
  pollfd waiting{address_pipe[0], POLLIN, 0};
  // The address may arrive in pieces, so it is collected until the newline. The limit of 10 s
  // applies to each wait, not to the whole loop.
  while (address.find('\n') == std::string::npos && poll(&waiting, 1, 10000) > 0) {
    char buffer[256];
    const ssize_t count = read(address_pipe[0], buffer, sizeof buffer);
    if (count <= 0) break;
    address.append(buffer, static_cast<std::size_t>(count));
  }
  close(address_pipe[0]);
  if (address.find('\n') == std::string::npos) {
    // pid_ stays set here, so the destructor still stops a daemon that started but stayed silent.
    problem_ = "dbus-daemon gave no address";
    return;
  }
  address_ = address.substr(0, address.find('\n'));
}

PrivateSessionBus::~PrivateSessionBus() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waiting also reaps the child, which would otherwise stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
  }
  if (!config_path_.empty()) std::remove(config_path_.c_str());
}

PrivateKeyring::PrivateKeyring(const std::string& busAddress, const std::string& dataFolder) {
  const char* daemon = "/usr/bin/gnome-keyring-daemon";
  if (access(daemon, X_OK) != 0) {
    problem_ = "gnome-keyring-daemon is not installed";
    return;
  }
  int password_pipe[2];
  if (pipe(password_pipe) != 0) {
    problem_ = "no pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // If the child kept the write end, it would hold its own standard input open and never reach its
  // end.
  posix_spawn_file_actions_addclose(&actions, password_pipe[1]);
  posix_spawn_file_actions_adddup2(&actions, password_pipe[0], 0);
  // This is the child's whole environment, not an addition to the parent's, so the user's real
  // home, keyrings and bus stay out of its view.
  std::vector<std::string> environment = {
      "DBUS_SESSION_BUS_ADDRESS=" + busAddress,
      "XDG_DATA_HOME=" + dataFolder,
      "XDG_RUNTIME_DIR=" + dataFolder,
      "XDG_CONFIG_HOME=" + dataFolder,
      "HOME=" + dataFolder,
      "PATH=/usr/bin:/bin",
  };
  // These pointers lead into the strings of environment, which must not change until the spawn is
  // done.
  std::vector<char*> envp;
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string arguments[] = {"gnome-keyring-daemon", "--foreground", "--components=secrets",
                             "--unlock"};
  char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                  arguments[3].data(), nullptr};
  const int spawned = posix_spawn(&pid_, daemon, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(password_pipe[0]);
  if (spawned != 0) {
    pid_ = -1;
    problem_ = "gnome-keyring-daemon did not start";
  } else {
    const char password[] = "throwaway";
    // The terminating NUL is left out, since it would count as part of the password.
    if (write(password_pipe[1], password, sizeof password - 1) < 0) problem_ = "no password";
  }
  // Closing the last write end marks the end of the password for the daemon.
  close(password_pipe[1]);
}

PrivateKeyring::~PrivateKeyring() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace kvtest
