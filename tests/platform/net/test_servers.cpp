/*
 * Runs two kinds of loopback server for the network tests, each on its own thread and on a port
 * the system picks. LoopbackHttpServer leaves HTTP or HTTPS to httplib; RawTcpServer reads a
 * request head from a bare socket, then closes or holds the connection without answering. The raw
 * server's thread blocks in poll, and a pipe wakes it when the destructor wants it to end.
 * Counters under a mutex tell the tests what it has seen.
 */
#include "tests/platform/net/test_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace nettest {

LoopbackHttpServer::LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes)
    : server_(std::make_unique<httplib::Server>()), scheme_("http") {
  Listen(routes);
}

LoopbackHttpServer::LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes,
                                       const std::string& certificateFile,
                                       const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      scheme_("https") {
  Listen(routes);
}

void LoopbackHttpServer::Listen(const std::function<void(httplib::Server&)>& routes) {
  if (!server_->is_valid()) throw std::runtime_error("test server could not be set up");
  routes(*server_);
  // One request per connection: a connection kept alive by the client would hold up stop().
  server_->set_keep_alive_max_count(1);
  // Bound and listening from here on: connections wait in the backlog until the thread accepts.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test server could not bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing to a server whose accept loop has not begun yet.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Without this wait an early destructor would call stop() in vain and then hang in join().
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

RawTcpServer::RawTcpServer(Behaviour behaviour) : behaviour_(behaviour) {
  if (pipe(wake_pipe_) != 0) throw std::runtime_error("pipe failed");
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0) {
    throw std::runtime_error("bind or listen failed");
  }
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

RawTcpServer::~RawTcpServer() {
  stopping_ = true;
  const char wake = 1;
  // The byte is not read anywhere, so the pipe stays readable and ends each later wait too, both
  // in Handle and in Serve.
  [[maybe_unused]] const auto written = write(wake_pipe_[1], &wake, 1);
  // Joined before the descriptors are closed, since the thread polls them until it ends.
  if (thread_.joinable()) thread_.join();
  close(listener_);
  close(wake_pipe_[0]);
  close(wake_pipe_[1]);
}

std::string RawTcpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool RawTcpServer::WaitReadable(int fd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) return false;
    if (stopping_ || (fds[1].revents & POLLIN) != 0) return false;
    // Any event counts, hang-ups and errors included; the recv that follows reports those as zero
    // or less.
    if (fds[0].revents != 0) return true;
  }
}

void RawTcpServer::Serve() {
  while (WaitReadable(listener_)) {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Handle(connection);
    close(connection);
  }
}

void RawTcpServer::Handle(int connection) {
  std::string head;
  char buffer[4096];
  // The head may arrive in pieces, so the search covers all text so far and finds an end mark
  // split between two reads.
  while (head.find("\r\n\r\n") == std::string::npos) {
    if (!WaitReadable(connection)) return;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  {
    const std::lock_guard lock(mutex_);
    ++requests_;
  }
  changed_.notify_all();
  if (behaviour_ == Behaviour::CloseAfterRequest) return;
  // Anything the client still sends is read and dropped; end of stream means it went away.
  while (WaitReadable(connection)) {
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    // Zero and an error both count as the client having gone; a shutdown of the server leaves
    // through the loop condition and is not counted.
    if (got > 0) continue;
    {
      const std::lock_guard lock(mutex_);
      ++client_closes_;
    }
    changed_.notify_all();
    return;
  }
}

bool RawTcpServer::WaitFor(const std::function<bool()>& reached, double maxWallSeconds) {
  std::unique_lock lock(mutex_);
  // The predicate runs with the mutex held, so it reads the counters directly; calling requests()
  // in it would lock the same mutex again.
  return changed_.wait_for(lock, std::chrono::duration<double>(maxWallSeconds), reached);
}

bool RawTcpServer::WaitForClientCloses(int count, double maxWallSeconds) {
  return WaitFor([&] { return client_closes_ >= count; }, maxWallSeconds);
}

int RawTcpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace nettest
