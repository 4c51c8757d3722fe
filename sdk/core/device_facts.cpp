/*
 * Reads device facts from the current engine's Device service, asking anew at each call and
 * caching nothing. CurrentDevice turns a missing engine and a missing service into the same null,
 * which the readers built on it answer with an empty text or 0. The platform and product names
 * come from static functions and need no engine.
 */
#include "sdk/core/device_facts.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"

namespace PlovanSDK::device_facts {

namespace {
// The pointer is used within one call and not kept, so after an engine change the next call finds
// the new engine's service.
platform::Device* CurrentDevice() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<platform::Device>() : nullptr;
}
}  // namespace

std::string PlatformDeviceId() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->deviceUniqueIdentifier() : std::string();
}

std::string DeviceModel() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->deviceModel() : std::string();
}

std::string OperatingSystem() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->operatingSystem() : std::string();
}

std::string PlatformName() {
  return platform::Device::platformName();
}

std::string AppVersion() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->version() : std::string();
}

std::string ProductName() {
  return platform::Device::productName();
}

std::string GraphicsDeviceName() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->graphicsDeviceName() : std::string();
}

std::string ProcessorType() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->processorType() : std::string();
}

// The web device id is hashed from this number among others, so an id made while no device runs is
// made from 0 instead of the real width.
int ScreenWidth() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->screenWidth() : 0;
}

int ScreenHeight() {
  platform::Device* device = CurrentDevice();
  return device != nullptr ? device->screenHeight() : 0;
}

}  // namespace PlovanSDK::device_facts
