/*
 * Checks where a device's identifier comes from. A usable machine id is combined with the user
 * name into 32 lowercase hex digits and nothing is stored; otherwise a random id is drawn and kept
 * in the data folder's device-id file. The tests build several Device objects over chosen files,
 * because a second object can agree with the first only through the machine id or that stored
 * file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/device.h"
#include "platform/device/device_id.h"
#include "platform/device/system_facts.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Device;

constexpr const char* kMachineId = "4c2f7a3e9b1d4e8f8a6b5c3d2e1f0a9b";

// The length check is needed as well as the character check, since an empty string contains no
// forbidden character and would pass the latter alone.
bool IsLowerHex32(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string WriteFile(const kvtest::TempDir& dir, const std::string& name,
                      const std::string& text) {
  const std::string path = dir.File(name);
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before a Device reads it.
  std::ofstream(path) << text;
  return path;
}

TEST(DeviceIdTest, StableForTheSameMachineAndUser) {
  kvtest::TempDir temp;
  const std::string machine = WriteFile(temp, "machine-id", std::string(kMachineId) + "\n");
  // The two devices share a machine id file but not a data folder, so equal ids cannot come from a
  // stored file.
  Device first({.dataPath = temp.File("a"), .machineIdPath = machine});
  Device second({.dataPath = temp.File("b"), .machineIdPath = machine});
  const std::string id = first.deviceUniqueIdentifier();
  EXPECT_TRUE(IsLowerHex32(id)) << id;
  EXPECT_EQ(second.deviceUniqueIdentifier(), id);
  // The file ends in a newline and kMachineId does not, so equality also shows that the line
  // ending is stripped before the id is derived.
  EXPECT_EQ(id, platform::device_id::FromMachine(kMachineId, platform::system_facts::UserName()));
  // The raw machine id does not show through.
  EXPECT_EQ(id.find(std::string(kMachineId).substr(0, 8)), std::string::npos);
  // Nothing is stored when the machine gives the identity.
  EXPECT_FALSE(std::filesystem::exists(temp.File("a/device-id")));
}

// Each input is varied alone against the same base, and the last character of the machine id is
// enough to change the result. Plain concatenation would fail the final check, because "ab" + "c"
// and "a" + "bc" are both "abc".
TEST(DeviceIdTest, DiffersByMachineAndByUser) {
  const std::string base = platform::device_id::FromMachine(kMachineId, "alice");
  EXPECT_NE(platform::device_id::FromMachine(kMachineId, "bob"), base);
  EXPECT_NE(platform::device_id::FromMachine("4c2f7a3e9b1d4e8f8a6b5c3d2e1f0a9c", "alice"), base);
  EXPECT_EQ(platform::device_id::FromMachine(kMachineId, "alice"), base);
  // Joining must not let the two parts trade characters.
  EXPECT_NE(platform::device_id::FromMachine("ab", "c"),
            platform::device_id::FromMachine("a", "bc"));
}

TEST(DeviceIdTest, UnusableMachineIdsFallBackToAStoredRandomId) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no file at all
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"first boot", "uninitialized\n"},
      {"all zero", "00000000000000000000000000000000\n"},
      {"too short", "4c2f7a3e\n"},
      {"not hex", "zz2f7a3e9b1d4e8f8a6b5c3d2e1f0a9b\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kvtest::TempDir temp;
    const std::string machine = c.contents != nullptr ? WriteFile(temp, "machine-id", c.contents)
                                                      : temp.File("no-such-file");
    const std::string data = temp.File("data");
    const std::string id =
        Device({.dataPath = data, .machineIdPath = machine}).deviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    // A new Device over the same folder has to read the id back, as drawing again would give a
    // different random value.
    EXPECT_EQ(Device({.dataPath = data, .machineIdPath = machine}).deviceUniqueIdentifier(), id);

    struct stat info {};
    ASSERT_EQ(stat((data + "/device-id").c_str(), &info), 0);
    // The stored id is readable and writable by its owner only. The absent .tmp file below shows
    // that no temporary file is left beside it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(data + "/device-id.tmp"));

    // Another data folder on the same broken machine draws its own id.
    EXPECT_NE(
        Device({.dataPath = temp.File("other"), .machineIdPath = machine}).deviceUniqueIdentifier(),
        id);
  }
}

TEST(DeviceIdTest, ADamagedStoredIdIsReplaced) {
  kvtest::TempDir temp;
  const std::string data = temp.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/device-id") << "garbage";
  const std::string id =
      Device({.dataPath = data, .machineIdPath = temp.File("none")}).deviceUniqueIdentifier();
  EXPECT_TRUE(IsLowerHex32(id)) << id;
  // The replacement must reach the file too, or the next start would meet the garbage again and
  // draw yet another id.
  EXPECT_EQ(platform::system_facts::ReadTextFile(data + "/device-id"), id + "\n");
}

// Uses the default machine id path, so the result depends on the host. Both devices share one data
// folder, which keeps the test valid whether the id comes from the machine or from the stored
// fallback.
TEST(DeviceIdTest, ThisMachineGivesTheSameIdTwice) {
  kvtest::TempDir temp;
  const std::string id = Device({.dataPath = temp.File("a")}).deviceUniqueIdentifier();
  EXPECT_TRUE(IsLowerHex32(id)) << id;
  EXPECT_GE(id.size(), 8u);  // the SDK treats shorter ids as unusable
  EXPECT_EQ(Device({.dataPath = temp.File("a")}).deviceUniqueIdentifier(), id);
}

}  // namespace
