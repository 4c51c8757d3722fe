#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/backend/game_backend.h"
#include "tests/support/harness.h"

namespace ludo::ludotest {

// The whole app from its splash against the loopback backend, with Ludo installed: the SDK
// starts as it does for a player, the splash opens the hub, and the test taps its way from the
// hub's Ludo card. Time moves in frames that stand still while a request is in flight.
class LudoRunTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Frames of dt for the game seconds given (dt 1/30 keeps taps and tweens close to frames).
  void Run(double seconds, double dt = 1.0 / 30);
  bool RunUntil(const std::function<bool()>& done, double seconds = 10, double dt = 1.0 / 30);
  // Until the navigator rests.
  void Settle();
  std::string ActiveScene() const;
  // A press and release on the named shown element, then the scene settles.
  void Tap(const std::string& name);
  void PressEscape();
  // The events with this id the backend received, after the queue was sent.
  int Received(int eventId);

  kvtest::GameBackend backend;
  std::unique_ptr<kvtest::Harness> harness;
};

}  // namespace ludo::ludotest
