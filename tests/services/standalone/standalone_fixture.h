#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "sdk/core/backend_origin.h"
#include "tests/backend/game_backend.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace standalonetest {

using sdktest::GameRun;

// The static state of the three clients as a new process has it.
void ResetClients();

// A test of the standalone clients against the loopback backend: the backend serves, the
// backend origin points at it (so each client's apiUrl defaults to it), and every run starts
// with the clients' static state fresh, as a new process would.
class StandaloneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new run on the test's data folder; the previous run ends first (as the app would quit).
  GameRun& NewRun();
  void EndRun();

  // The client on an object of its own, its designer fields set by configure before its Awake.
  template <class T>
  T& Place(const std::function<void(T&)>& configure = {}) {
    platform::GameObject* object = platform::CreateGameObject(std::string(typeid(T).name()));
    object->SetActive(false);
    T* client = object->AddComponent<T>();
    if (configure) configure(*client);
    object->SetActive(true);
    return *client;
  }

  // A frame, in which the clients placed since the last one start, then frames until nothing is
  // in flight any more.
  void Settle();

  // The requests of an action on one path, in order.
  std::vector<kvtest::RecordedRequest> RequestsOn(const std::string& path,
                                                  const std::string& action) const;

  kvtest::TempDir data_dir_;
  kvtest::GameBackend backend_;
  kvtest::LogCapture logs_;
  std::unique_ptr<GameRun> run_;
};

inline constexpr const char* kConfigPath = "/config/api.php";
inline constexpr const char* kTimePath = "/time/api.php";
inline constexpr const char* kAnalyticsPath = "/analytics/api.php";

}  // namespace standalonetest
