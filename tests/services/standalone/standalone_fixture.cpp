/*
 * Starts the loopback backend, points the clients at it, and clears their static state before a
 * test, before each new run and after the test. SetUp starts the backend before its address is
 * published, and a run must exist before Settle is called, since Settle steps it.
 */
#include "tests/services/standalone/standalone_fixture.h"

#include "platform/core/log.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "services/standalone/remote_config.h"
#include "services/standalone/time_manager.h"

namespace standalonetest {

void ResetClients() {
  hub::RemoteConfig::ResetStaticState();
  hub::TimeManager::ResetStaticState();
}

void StandaloneTest::SetUp() {
  platform::Log::SetStderrEnabled(false);
  PlovanSDK::Core::Reset();
  ResetClients();
  ASSERT_TRUE(backend_.Start());
  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
}

void StandaloneTest::TearDown() {
  EndRun();
  ResetClients();
  PlovanSDK::SetBackendOrigin("");
  backend_.Stop();
}

GameRun& StandaloneTest::NewRun() {
  // The old run ends before the statics are cleared, so whatever its shutdown leaves in them is
  // cleared too.
  EndRun();
  ResetClients();
  run_ = std::make_unique<GameRun>(data_dir_.path());
  return *run_;
}

void StandaloneTest::EndRun() {
  run_.reset();
}

void StandaloneTest::Settle() {
  run_->Step(0.0);
  run_->Pump();
}

std::vector<kvtest::RecordedRequest> StandaloneTest::RequestsOn(const std::string& path,
                                                                const std::string& action) const {
  std::vector<kvtest::RecordedRequest> found;
  for (const kvtest::RecordedRequest& request : backend_.Requests()) {
    if (request.path == path && request.action == action) found.push_back(request);
  }
  return found;
}

}  // namespace standalonetest
