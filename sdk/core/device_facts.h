#pragma once

#include <string>

// What the SDK reads of the device, through the current engine's Device service. Each reader
// gives the empty text when no engine or no device service runs, so an SDK call made early in a
// tool or a test never throws for a missing fact.
namespace PlovanSDK::device_facts {

std::string PlatformDeviceId();  // the platform's unique device identifier, as reported
std::string DeviceModel();
std::string OperatingSystem();
std::string PlatformName();  // the running platform's name, as the backend receives it
std::string AppVersion();
std::string ProductName();
std::string GraphicsDeviceName();
std::string ProcessorType();
int ScreenWidth();
int ScreenHeight();

}  // namespace PlovanSDK::device_facts
