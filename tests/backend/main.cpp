// Runs the test backend until interrupted, so the game can be played against it by hand:
//   kivanta_test_backend [--port N]      (default 8787; 0 picks a free port)

#include <signal.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tests/backend/game_backend.h"

namespace {

constexpr int kDefaultPort = 8787;

bool ParsePort(std::string_view text, int& port) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

void PrintUsage() {
  fmt::print(stderr, "usage: kivanta_test_backend [--port N]\n");
}

}  // namespace

int main(int argc, char** argv) {
  int port = kDefaultPort;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--port" && i + 1 < argc && ParsePort(argv[i + 1], port)) {
      ++i;
    } else if (argument == "--help" || argument == "-h") {
      PrintUsage();
      return 0;
    } else {
      PrintUsage();
      return 2;
    }
  }

  // Wait for the stop signal on this thread; every other thread, the server's included, has
  // them blocked from the start.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  kvtest::GameBackend backend;
  backend.SetRequestListener([&backend](const kvtest::RecordedRequest& request) {
    fmt::print(
        "{} {} -> {}\n", request.method, request.target,
        request.replyStatus == 0 ? std::string("dropped") : std::to_string(request.replyStatus));
    // Nothing is mailed: the console stands in for the player's inbox.
    if (request.action == "send_otp" && request.replyStatus == 200) {
      auto body = nlohmann::json::parse(request.body, nullptr, false);
      if (body.is_object() && body.contains("email") && body["email"].is_string()) {
        std::string email = body["email"].get<std::string>();
        fmt::print("  code for {}: {}\n", email, backend.LastOtpFor(email).value_or("-"));
      }
    }
    std::fflush(stdout);
  });
  if (!backend.Start(port)) {
    fmt::print(stderr, "kivanta_test_backend: cannot listen on 127.0.0.1:{}\n", port);
    return 1;
  }
  fmt::print("{}\n", backend.BaseUrl());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  backend.Stop();
  return 0;
}
