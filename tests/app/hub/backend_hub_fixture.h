#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/app/hub/hub_fixture.h"
#include "tests/backend/game_backend.h"

namespace hub::hubtest {

// The app against the loopback backend, started from its splash (which holds the SDK's host).
class BackendHubTest : public HubTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The app's start as kivanta makes it: the command line's link taken, then the splash, until
  // the hub shows with the SDK ready. Not a first run, so the splash leads to the hub.
  void StartApp(const std::vector<std::string>& arguments = {});

  // Frames until done holds; the clocks stand still while a request is in flight, so that a
  // loopback answer never counts against a time-out.
  bool StepUntil(const std::function<bool()>& done);
  // Frames until no request is in flight.
  bool AllAnswered();

  kvtest::GameBackend backend;
};

}  // namespace hub::hubtest
