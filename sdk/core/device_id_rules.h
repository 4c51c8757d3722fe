#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where each SDK module takes the device id from. The pure rules take the stored values and the
// platform's identifier as arguments, so they can be checked for every case; the readers below
// them take those from the preference store and the device.
namespace PlovanSDK {

inline constexpr const char* kDevicePref = "pv_device_id";
inline constexpr const char* kWebDevicePref = "pv_webgl_device_id";

// Rule A's test of the platform's identifier: not empty, not exactly "0", 8 characters or more.
bool IsUsablePlatformDeviceId(std::string_view platformId);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

namespace device_id_rules {

// Rule A' (register): the platform's identifier when usable, else the web device id.
std::string Default(std::string_view platformId, const std::function<std::string()>& webDeviceId);
// Rule A (the player module's other actions): the stored id when present, else the default.
std::string RuleA(const std::optional<std::string>& storedDeviceId, std::string_view platformId,
                  const std::function<std::string()>& webDeviceId);
// Rule B (player data): the stored id, else the stored web id, else the platform's identifier.
std::string RuleB(const std::optional<std::string>& storedDeviceId,
                  const std::optional<std::string>& storedWebDeviceId, std::string_view platformId);
// Rule C (chat, friends, matches, inbox): the stored id, else the platform's identifier.
std::string RuleC(const std::optional<std::string>& storedDeviceId, std::string_view platformId);
// Rule D (recover, timed-rewards registration): the platform's identifier, unchecked.
std::string RuleD(std::string_view platformId);

// The facts the web device id is made from.
struct WebDeviceFacts {
  std::string graphicsDeviceName;
  std::string processorType;
  int screenWidth = 0;
  int screenHeight = 0;
  std::string platformName;
};
// A stored web id of 8 characters or more, else none (a new one must be made).
std::optional<std::string> StoredWebDeviceId(const std::optional<std::string>& stored);
// "webgl_" + the hash's absolute value in 8 lower-case hex digits, of the facts joined.
std::string MakeWebDeviceId(const WebDeviceFacts& facts);

}  // namespace device_id_rules

// The same rules on this device's preference store and identifier.
namespace device_ids {

std::string ForPlayerActions();  // A
std::string ForRegister();       // A': also stores it under "pv_device_id" and saves the store
std::string ForPlayerData();     // B
std::string ForSocial();         // C
std::string Unchecked();         // D
// The stored web device id, or a new one, stored and saved.
std::string GetOrCreateWebDeviceId();

}  // namespace device_ids

}  // namespace PlovanSDK
