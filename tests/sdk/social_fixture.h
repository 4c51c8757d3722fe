#pragma once

#include <string>

#include "platform/core/routine.h"
#include "tests/backend/test_client.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {

// The social, match and currency tests: the SDK player in a started game, and other players as
// accounts of their own that the test plays through the backend's HTTP forms.
//
// Time moves in frames of real (and game) time, but stands still while a request that the
// backend does not hold is in flight: a loopback answer must not count against time-outs. A
// held request (kvtest::Fault::Hold) lets time move, so a test can pass its time-out or let
// the next poll start while it waits.
class SocialTest : public SdkTest {
 protected:
  void TearDown() override;

  // A started game whose SDK player is signed in.
  GameRun& Start();
  // The SDK player's account as the backend knows it.
  kvtest::Account Me();
  // Another player on a device of its own.
  kvtest::Account Other(const std::string& deviceId = "other-device-0001");
  // The other player's POST and GET on the player path, with its credentials.
  kvtest::HttpReply OtherPost(const kvtest::Account& other, const std::string& action,
                              const nlohmann::json& extra = nlohmann::json::object());
  kvtest::HttpReply OtherGet(const kvtest::Account& other, const std::string& action,
                             const std::string& query = {});

  // Starts the routine on the test's runner and runs it to its end without moving the clocks.
  bool Run(platform::Routine routine);
  // Frames of dt until `seconds` of time passed, then Settle.
  void Advance(double seconds, double dt = 0.25);
  // Frames without moving the clocks until only held requests are in flight, and one more for
  // the routines that waited on the answers.
  void Settle();
  // Frames until the backend holds `count` requests of the action. False after the wall limit.
  bool AwaitHeld(const std::string& action, int count = 1);

  kvtest::TestClient client_{backend_};
};

}  // namespace sdktest
