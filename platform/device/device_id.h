#pragma once

#include <string>
#include <string_view>

// The device's unique id: 32 lower-case hex digits, the same for every run of this user on this
// machine. It is derived from the machine's identity (systemd's machine id) and the user name
// through SHA-256 with a key of our own, so the raw machine id never leaves the machine and
// other programs' ids cannot be matched with ours. A machine without a usable machine id gets a
// random id, kept in the data folder.
namespace platform::device_id {

// The id for a machine id and a user name.
std::string FromMachine(std::string_view machineId, std::string_view userName);

// True for a machine id as systemd writes it: 32 hex digits, not all zero.
bool IsUsableMachineId(std::string_view machineId);

// The id of this machine and user: from the machine id file when it holds a usable id, else the
// random id stored as "device-id" in the data folder (made and stored on first use).
std::string Resolve(const std::string& machineIdPath, const std::string& dataPath,
                    const std::string& userName);

}  // namespace platform::device_id
