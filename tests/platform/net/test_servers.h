#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

// A cpp-httplib server on 127.0.0.1 and a free port, answering on its own threads while it
// lives. Routes are set up before it starts listening.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes);
  // The same over TLS with the given certificate and key files.
  LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes,
                     const std::string& certificateFile, const std::string& keyFile);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path (https for the TLS server).
  std::string Url(const std::string& path) const;

 private:
  void Listen(const std::function<void(httplib::Server&)>& routes);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
};

// A bare TCP server on 127.0.0.1 for transport failures that a real HTTP server never makes.
// It serves one connection at a time on its own thread.
class RawTcpServer {
 public:
  enum class Behaviour {
    CloseAfterRequest,     // reads the request head, then closes without a byte of reply
    HoldUntilClientCloses  // reads the request head, answers nothing, waits for the client to go
  };

  explicit RawTcpServer(Behaviour behaviour);
  ~RawTcpServer();
  RawTcpServer(const RawTcpServer&) = delete;
  RawTcpServer& operator=(const RawTcpServer&) = delete;

  std::string Url(const std::string& path) const;

  // Waits up to maxWallSeconds of real time; returns whether the count was reached.
  bool WaitForClientCloses(int count, double maxWallSeconds);
  // Requests whose head arrived so far.
  int requests() const;

 private:
  void Serve();
  void Handle(int connection);
  // Waits until fd can be read; false when the server stops first.
  bool WaitReadable(int fd);
  bool WaitFor(const std::function<bool()>& reached, double maxWallSeconds);

  Behaviour behaviour_;
  int listener_ = -1;
  int wake_pipe_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int requests_ = 0;
  int client_closes_ = 0;
  std::thread thread_;
};

}  // namespace nettest
