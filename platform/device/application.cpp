/*
 * Passes static calls on to the current engine's device service, found afresh on each call, so
 * nothing is stored here. Text comes back as a copy, which stays valid after the device is gone.
 */
#include "platform/device/application.h"

namespace platform {

std::string Application::version() {
  return Device::Current().version();
}

NetworkReachability Application::internetReachability() {
  return Device::Current().internetReachability();
}

std::string Application::persistentDataPath() {
  return Device::Current().persistentDataPath();
}

bool Application::OpenURL(const std::string& url) {
  return Device::Current().OpenURL(url);
}

// Asks the engine directly, as Device::Quit does, and so skips the device lookup.
void Application::Quit() {
  Engine::Current().RequestQuit();
}

// Ends in the clipboard, replacing what SetClipboard put there before.
void Application::ShareText(const std::string& text) {
  Device::Current().ShareText(text);
}

void Application::SetClipboard(const std::string& text) {
  Device::Current().SetClipboard(text);
}

std::string SystemInfo::deviceUniqueIdentifier() {
  return Device::Current().deviceUniqueIdentifier();
}

std::string SystemInfo::deviceModel() {
  return Device::Current().deviceModel();
}

std::string SystemInfo::operatingSystem() {
  return Device::Current().operatingSystem();
}

std::string SystemInfo::graphicsDeviceName() {
  return Device::Current().graphicsDeviceName();
}

std::string SystemInfo::processorType() {
  return Device::Current().processorType();
}

}  // namespace platform
