#pragma once

#include <string>

#include "platform/device/device.h"

namespace platform {

// The engine's Application class: facts about the running app and the few requests it makes of
// the platform. Everything but platform(), productName() and Quit() needs a Device service on
// the current engine (MissingObjectError otherwise).
class Application {
 public:
  static RuntimePlatform platform() { return Device::platform(); }
  static std::string productName() { return Device::productName(); }
  static std::string version();
  static NetworkReachability internetReachability();
  static std::string persistentDataPath();
  static bool OpenURL(const std::string& url);
  static void Quit();
  static void ShareText(const std::string& text);
  static void SetClipboard(const std::string& text);
};

// The engine's SystemInfo class: facts about the machine.
class SystemInfo {
 public:
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();
  static std::string operatingSystem();
  static std::string graphicsDeviceName();
  static std::string processorType();
};

}  // namespace platform
