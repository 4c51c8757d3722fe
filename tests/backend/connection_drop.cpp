/*
 * Shuts down one of this process's own TCP connections, given nothing but its two port numbers,
 * and keeps writes to a vanished peer from raising SIGPIPE. The search reads the process's open
 * descriptors from Linux's /proc; the signal mask is per thread, so the serving thread has to set
 * it before it serves.
 */
#include "tests/backend/connection_drop.h"

#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <string>

namespace kvtest::backend {

namespace {

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  }
  // No port is -1, so a Unix-domain socket can't match.
  return -1;
}

}  // namespace

bool ShutDownConnection(int localPort, int remotePort) {
  // The HTTP server hands its handlers no socket, so find the descriptor by its two ports.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::string name = entry.path().filename().string();
    int fd = -1;
    auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), fd);
    if (parseError != std::errc() || end != name.data() + name.size()) continue;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localSize = sizeof(local);
    socklen_t peerSize = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
    // A listening socket has no peer, so this skips it although it shares its local port with the
    // connections it accepted.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
      return ::shutdown(fd, SHUT_RDWR) == 0;
    }
  }
  return false;
}

void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace kvtest::backend
