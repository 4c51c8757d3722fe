#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/json/json.h"
#include "sdk/core/core.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/backend/game_backend.h"

namespace sdktest {

// A synced profile value as the profile store hands it over: ints, the music flag, the name.
using ProfileValue = std::variant<int, bool, std::string>;

// What the profile store's mirror hook does with a write of a synced key.
inline void MirrorProfileWrite(const std::string& key, const ProfileValue& value) {
  std::visit([&](const auto& v) { PlovanSDK::Core::PlayerData().Set(key, v); }, value);
}

// The bodies of every setdata the backend received, read as JSON.
inline std::vector<platform::json::JsonValue> SetDataBodies(const kvtest::GameBackend& backend) {
  std::vector<platform::json::JsonValue> bodies;
  for (const kvtest::RecordedRequest& request : backend.RequestsFor("setdata")) {
    std::optional<platform::json::JsonValue> body = platform::json::Parse(request.body);
    EXPECT_TRUE(body.has_value()) << request.body;
    bodies.push_back(body.value_or(platform::json::JsonValue::object()));
  }
  return bodies;
}

}  // namespace sdktest
