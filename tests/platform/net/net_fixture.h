#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/net/http_client.h"
#include "tests/support/harness.h"

namespace nettest {

// Real time that a loopback exchange may take before a test gives up on it.
inline constexpr double kWallLimitSeconds = 10.0;

// Frames without moving the engine's clock until reached() holds or the wall limit passed: for
// waiting on what a loopback server sees.
inline bool StepUntil(platform::Engine& engine, const std::function<bool()>& reached) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(kWallLimitSeconds * 1000));
  while (!reached()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// An engine on a manual clock with the HTTP client installed.
class NetTest : public ::testing::Test {
 protected:
  kvtest::Harness harness;
  platform::HttpClient& client =
      harness.engine().AddService(std::make_unique<platform::HttpClient>(harness.engine()));

  // Frames without moving the manual clock, until nothing is in flight.
  bool Pump() {
    return platform::PumpUntilDone(
        harness.engine(), [this] { harness.engine().Step(); }, kWallLimitSeconds);
  }
  bool StepUntil(const std::function<bool()>& reached) {
    return nettest::StepUntil(harness.engine(), reached);
  }
};

}  // namespace nettest
