#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/device.h"

// What the Linux desktop says about itself, read from the usual files. Each reader gives the
// empty text when the fact is not available.
namespace platform::system_facts {

// $XDG_DATA_HOME/kivanta when XDG_DATA_HOME is an absolute path, else <home>/.local/share/kivanta.
std::string DefaultDataPath();

// Creates the folder and any missing parents with mode 0700. An existing folder is left as it
// is. False (with the reason) when the path is not a folder afterwards.
bool EnsurePrivateFolder(const std::string& path, std::string* error);

// At most `limit` bytes of the file; empty when it cannot be read.
std::string ReadTextFile(const std::string& path, std::size_t limit = 1 << 20);
// Replaces the file with the text, readable by this user only (0600), through a temporary file
// renamed over it, so that a crash never leaves half a file behind. False when it failed (the
// old file, if any, is then untouched).
bool WriteTextFileReplacing(const std::string& path, std::string_view text);

// The PRETTY_NAME value of an os-release text, unquoted.
std::string PrettyNameFromOsRelease(std::string_view text);
// The first processor's model name in a /proc/cpuinfo text.
std::string CpuModelFromCpuinfo(std::string_view text);

// "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-18-amd64 x86_64"
std::string OperatingSystem();
std::string ProcessorType();
// The maker and model of the machine from the firmware tables ("LENOVO 20XW").
std::string DeviceModel();
// The login name of the user running the game.
std::string UserName();

NetworkReachability ScanNetworkInterfaces();

}  // namespace platform::system_facts
