/*
 * Chooses the device id that a request sends. The device_id_rules functions decide from the values
 * passed in, while the device_ids functions read the preferences and the platform id and hand them
 * to a rule. ForRegister stores its choice under kDevicePref, and rules A, B and C put that stored
 * id first, so later requests keep the registered id even if the platform reports another.
 */
#include "sdk/core/device_id_rules.h"

#include <fmt/format.h>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/hashing.h"

namespace PlovanSDK {

// Counts UTF-8 characters, not bytes: "é1" is three bytes and gives 2.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Seven characters are refused and eight accepted; the length test by itself would also refuse ""
// and "0".
bool IsUsablePlatformDeviceId(std::string_view platformId) {
  return !platformId.empty() && platformId != "0" && CharacterCount(platformId) >= 8;
}

namespace device_id_rules {

// The function is called just when the platform id is unusable, because GetOrCreateWebDeviceId
// writes preferences. Without a function the result is empty.
std::string Default(std::string_view platformId, const std::function<std::string()>& webDeviceId) {
  if (IsUsablePlatformDeviceId(platformId)) return std::string(platformId);
  return webDeviceId ? webDeviceId() : std::string();
}

std::string RuleA(const std::optional<std::string>& storedDeviceId, std::string_view platformId,
                  const std::function<std::string()>& webDeviceId) {
  // Presence decides, not content: a stored empty text is returned as it is.
  if (storedDeviceId) return *storedDeviceId;
  return Default(platformId, webDeviceId);
}

// Uses a web id that is already stored but does not create one; the platform id at the end is
// passed on unchecked and may be empty.
std::string RuleB(const std::optional<std::string>& storedDeviceId,
                  const std::optional<std::string>& storedWebDeviceId,
                  std::string_view platformId) {
  if (storedDeviceId) return *storedDeviceId;
  if (storedWebDeviceId) return *storedWebDeviceId;
  return std::string(platformId);
}

std::string RuleC(const std::optional<std::string>& storedDeviceId, std::string_view platformId) {
  if (storedDeviceId) return *storedDeviceId;
  return std::string(platformId);
}

std::string RuleD(std::string_view platformId) {
  return std::string(platformId);
}

// A stored id under 8 characters counts as missing, so GetOrCreateWebDeviceId replaces it.
std::optional<std::string> StoredWebDeviceId(const std::optional<std::string>& stored) {
  if (stored && CharacterCount(*stored) >= 8) return stored;
  return std::nullopt;
}

std::string MakeWebDeviceId(const WebDeviceFacts& facts) {
  // The order of the facts and the lack of separators are part of the id; changing either gives a
  // device without a stored id a different one. Sizes 12 by 80 and 128 by 0 both join as "1280".
  const std::string joined =
      fmt::format("{}{}{}{}{}", facts.graphicsDeviceName, facts.processorType, facts.screenWidth,
                  facts.screenHeight, facts.platformName);
  return "webgl_" + Hex8(AbsoluteValue(Hash32(joined)));
}

}  // namespace device_id_rules

namespace device_ids {

namespace {
// Keeps a missing key apart from a stored empty text, which the rules accept as an id.
std::optional<std::string> StoredPref(const char* key) {
  if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
  return platform::PlayerPrefs::GetString(key);
}
}  // namespace

std::string GetOrCreateWebDeviceId() {
  if (auto stored = device_id_rules::StoredWebDeviceId(StoredPref(kWebDevicePref))) {
    return *stored;
  }
  device_id_rules::WebDeviceFacts facts;
  facts.graphicsDeviceName = device_facts::GraphicsDeviceName();
  facts.processorType = device_facts::ProcessorType();
  facts.screenWidth = device_facts::ScreenWidth();
  facts.screenHeight = device_facts::ScreenHeight();
  facts.platformName = device_facts::PlatformName();
  std::string id = device_id_rules::MakeWebDeviceId(facts);
  // Once stored, the id stays the same when a fact such as the screen size changes later.
  platform::PlayerPrefs::SetString(kWebDevicePref, id);
  platform::PlayerPrefs::Save();
  return id;
}

std::string ForPlayerActions() {
  return device_id_rules::RuleA(StoredPref(kDevicePref), device_facts::PlatformDeviceId(),
                                GetOrCreateWebDeviceId);
}

// Does not look at an id stored earlier under kDevicePref: it chooses afresh from the platform id
// or the web id and overwrites the old one.
std::string ForRegister() {
  std::string id =
      device_id_rules::Default(device_facts::PlatformDeviceId(), GetOrCreateWebDeviceId);
  platform::PlayerPrefs::SetString(kDevicePref, id);
  platform::PlayerPrefs::Save();
  return id;
}

std::string ForPlayerData() {
  return device_id_rules::RuleB(StoredPref(kDevicePref), StoredPref(kWebDevicePref),
                                device_facts::PlatformDeviceId());
}

std::string ForSocial() {
  return device_id_rules::RuleC(StoredPref(kDevicePref), device_facts::PlatformDeviceId());
}

// Neither reads nor writes a preference, so it can differ from the registered id.
std::string Unchecked() {
  return device_id_rules::RuleD(device_facts::PlatformDeviceId());
}

}  // namespace device_ids

}  // namespace PlovanSDK
