/*
 * Tries three sources for the id in a fixed order: the machine id file, the id stored in the data
 * folder, then fresh random bytes that are written back. Text from either file must pass a check
 * of its shape, so a missing, empty or damaged file falls through to the next source.
 */
#include "platform/device/device_id.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

#include "platform/core/log.h"
#include "platform/device/sha256.h"
#include "platform/device/system_facts.h"

namespace platform::device_id {
namespace {

constexpr std::size_t kIdLength = 32;
constexpr std::string_view kStoredIdFile = "device-id";

bool IsHexOfLength(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The result is a view into the caller's text, which must outlive it. Trailing spaces and carriage
// returns go, so "ab12 \r\n" gives "ab12"; leading blanks stay and fail the hex check.
std::string_view FirstLine(std::string_view text) {
  text = text.substr(0, text.find('\n'));
  while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  return text;
}

std::string RandomId() {
  std::random_device source;
  // Sixteen bytes at two digits each give the 32 digits that Resolve expects when it reads the id
  // back.
  std::array<std::uint8_t, kIdLength / 2> bytes{};
  for (auto& byte : bytes)
    byte = static_cast<std::uint8_t>(source());
  return HexText(bytes.data(), bytes.size());
}

}  // namespace

std::string FromMachine(std::string_view machineId, std::string_view userName) {
  // This prefix, the field order and the newline between the fields are all part of the id:
  // changing any of them gives every machine with a usable machine id a new one.
  std::string input = "kivanta device id\n";
  input += machineId;
  input += '\n';
  input += userName;
  const auto digest = Sha256(input);
  // Only the first 16 of the 32 digest bytes are used, which makes 32 digits.
  return HexText(digest.data(), kIdLength / 2);
}

bool IsUsableMachineId(std::string_view machineId) {
  return IsHexOfLength(machineId, 32) && machineId.find_first_not_of('0') != std::string_view::npos;
}

std::string Resolve(const std::string& machineIdPath, const std::string& dataPath,
                    const std::string& userName) {
  const std::string machine_text = system_facts::ReadTextFile(machineIdPath, 256);
  const std::string_view machine_id = FirstLine(machine_text);
  if (IsUsableMachineId(machine_id)) return FromMachine(machine_id, userName);

  const std::string stored_path = dataPath + "/" + std::string(kStoredIdFile);
  const std::string stored_text = system_facts::ReadTextFile(stored_path, 256);
  const std::string_view stored = FirstLine(stored_text);
  if (IsHexOfLength(stored, kIdLength)) return std::string(stored);

  std::string id = RandomId();
  if (!system_facts::WriteTextFileReplacing(stored_path, id + "\n")) {
    Log::Warning("The device id could not be stored in the data folder; it changes next run");
  }
  return id;
}

}  // namespace platform::device_id
