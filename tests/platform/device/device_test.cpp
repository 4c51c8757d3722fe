/*
 * Checks the device service: its data folder, the links it agrees to open, the clipboard, facts
 * about the machine, and the parameters of a hosting page. Most tests build a device directly from
 * settings, with a temporary data folder and hooks that record instead of acting on the desktop.
 * The facade tests go through an engine instead, where static calls find the device that was added
 * as a service. Environment variables and the umask belong to the whole process, so scoped helpers
 * put them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "tests/support/harness.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Device;
using platform::DeviceSettings;

// The mask drops the file type bits from the mode and keeps the permissions with the setuid,
// setgid and sticky bits. A failed stat is reported with the path, and the zeroed struct then
// gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before the change, since the pointer from getenv may not stay valid
  // after it. A null value removes the variable, which is different from setting it to an empty
  // text.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was absent before is removed again rather than left empty.
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

class ScopedUmask {
 public:
  // umask returns the mask it replaces, so one call both sets the new one and saves the old.
  explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
  ~ScopedUmask() { umask(previous_); }

 private:
  mode_t previous_;
};

TEST(DeviceDataFolderTest, CreatesTheFolderAndItsParentsForThisUserOnly) {
  kvtest::TempDir temp;
  const std::string path = temp.File("share/games/kivanta");
  {
    // With this mask a plain mkdir with mode 0700 would give 0500, a folder its owner cannot write
    // into. Parents could then not take their subfolders, so the modes must not depend on the
    // umask.
    ScopedUmask mask(0277);  // even a umask that takes the owner's write bit away
    // The path is given with a trailing slash and must be reported without it.
    Device device({.dataPath = path + "/"});
    EXPECT_EQ(device.persistentDataPath(), path);
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(ModeOf(temp.File("share")), 0700u);
  EXPECT_EQ(ModeOf(temp.File("share/games")), 0700u);
  EXPECT_EQ(ModeOf(path), 0700u);
}

TEST(DeviceDataFolderTest, LeavesAnExistingFolderAsItIs) {
  kvtest::TempDir temp;
  const std::string path = temp.File("existing");
  ASSERT_EQ(mkdir(path.c_str(), 0750), 0);
  // The umask may have removed bits in mkdir, so the mode is set again to make 0750 certain before
  // the device sees the folder.
  chmod(path.c_str(), 0750);
  std::ofstream(path + "/kept.txt") << "data";
  // Neither the mode nor the content may change: the 0700 rule applies to folders the device
  // creates itself.
  Device device({.dataPath = path});
  EXPECT_EQ(ModeOf(path), 0750u);
  EXPECT_TRUE(std::filesystem::exists(path + "/kept.txt"));
}

TEST(DeviceDataFolderTest, DefaultsToTheXdgDataFolder) {
  kvtest::TempDir temp;
  {
    // Setting the variable before the device is built matters, because the folder is chosen and
    // created during construction.
    ScopedEnv xdg("XDG_DATA_HOME", temp.File("xdg").c_str());
    Device device;
    EXPECT_EQ(device.persistentDataPath(), temp.File("xdg/kivanta"));
    EXPECT_EQ(ModeOf(temp.File("xdg/kivanta")), 0700u);
  }
  // A relative XDG_DATA_HOME is invalid and ignored; an empty one means unset.
  for (const char* xdg_value : {"relative/data", "", static_cast<const char*>(nullptr)}) {
    // The null entry removes the variable for this round. All three values must lead to the same
    // folder under HOME, and both variables are restored at the end of each round.
    ScopedEnv xdg("XDG_DATA_HOME", xdg_value);
    ScopedEnv home("HOME", temp.File("home").c_str());
    Device device;
    EXPECT_EQ(device.persistentDataPath(), temp.File("home/.local/share/kivanta"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("home/.local/share/kivanta")));
  }
}

TEST(DeviceDataFolderTest, ReportsAFolderThatCannotBeMade) {
  kvtest::TempDir temp;
  std::ofstream(temp.File("file")) << "not a folder";
  // The capture must exist before the device, which reports the problem from its constructor.
  kvtest::LogCapture logs;
  Device device({.dataPath = temp.File("file")});
  // A plain file in place of the folder gives one error and no exception, so the device still
  // comes into being.
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 1) << logs.Dump();
  EXPECT_TRUE(logs.Has("not a folder"));
}

TEST(DeviceOpenUrlTest, OpensOnlyWebAndMailLinksAndTheMessagingAppsSendLink) {
  kvtest::TempDir temp;
  std::vector<std::string> opened;
  // The hook records the link instead of handing it to the desktop, so the test can tell a refusal
  // from an opening.
  Device device(
      {.dataPath = temp.path(), .openUrl = [&](const std::string& url) { opened.push_back(url); }});
  struct Case {
    std::string url;
    bool opens;
  };
  // Schemes match in any letter case. The messaging app's link must continue with "://send?"
  // exactly, so another action, missing slashes or a missing question mark is refused. Control
  // characters are refused anywhere, and a leading space or dash spoils the scheme. The NUL row
  // needs its length of 27, which is 20 bytes of link, the NUL and 6 more.
  const Case cases[] = {
      {"https://kivanta.example/invite?code=AB12", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:help@kivanta.example?subject=Hello%20there", true},
      {"whatsapp://send?text=Hey%21", true},
      {"WhatsApp://send?text=Hey", true},
      {"whatsapp://call?phone=123", false},
      {"whatsapp:send?text=Hey", false},
      {"whatsapp://sendtext=Hey", false},
      {"whatsapp://send?text=a\nb", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"ftp://example.com/file", false},
      {"example.com/no-scheme", false},
      {"", false},
      {"-https://example.com", false},
      {" https://example.com", false},
      {"https://example.com/\nsecond line", false},
      {std::string("https://example.com/\0hidden", 27), false},
  };
  for (const Case& c : cases) {
    // A new capture for each link keeps the warning counts apart: none for an opened link, exactly
    // one for a refused one.
    kvtest::LogCapture logs;
    opened.clear();
    EXPECT_EQ(device.OpenURL(c.url), c.opens) << c.url;
    if (c.opens) {
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
      // The link is remembered and passed on as it was given, with its upper-case letters.
      EXPECT_EQ(device.lastOpenedURL(), c.url);
      EXPECT_EQ(logs.CountLevel(platform::LogLevel::Warning), 0) << logs.Dump();
    } else {
      EXPECT_TRUE(opened.empty()) << c.url;
      EXPECT_EQ(logs.CountLevel(platform::LogLevel::Warning), 1) << c.url;
    }
  }
}

// A link may carry an invite code or other private text, so the warning may show the scheme but
// nothing from the query.
TEST(DeviceOpenUrlTest, RefusalNamesTheSchemeButNotTheLink) {
  kvtest::TempDir temp;
  Device device({.dataPath = temp.path(), .openUrl = [](const std::string&) {}});
  kvtest::LogCapture logs;
  EXPECT_FALSE(device.OpenURL("whatsapp://call?text=code%20SECRET42"));
  EXPECT_TRUE(logs.Has("\"whatsapp\"")) << logs.Dump();
  EXPECT_FALSE(logs.Has("SECRET42")) << logs.Dump();
}

TEST(DeviceClipboardTest, HeadlessRemembersTheLastTextAndTheHostHookReceivesIt) {
  kvtest::TempDir temp;
  Device device({.dataPath = temp.path()});
  EXPECT_EQ(device.lastClipboardText(), "");
  device.SetClipboard("https://kivanta.example/i/AB12");
  EXPECT_EQ(device.lastClipboardText(), "https://kivanta.example/i/AB12");
  // Sharing has no target of its own here: the text lands in the same place as copied text and
  // replaces it.
  device.ShareText("Use my invite code AB12");
  EXPECT_EQ(device.lastClipboardText(), "Use my invite code AB12");

  std::vector<std::string> clipboard;
  // Once set, the hook receives shared and copied text alike, in call order, and the device goes
  // on remembering the last one.
  device.SetClipboardHook([&](const std::string& text) { clipboard.push_back(text); });
  device.ShareText("shared");
  device.SetClipboard("copied");
  EXPECT_EQ(clipboard, (std::vector<std::string>{"shared", "copied"}));
  EXPECT_EQ(device.lastClipboardText(), "copied");
}

TEST(DeviceFactsTest, ReportsTheAppAndMachine) {
  kvtest::TempDir temp;
  Device device({.dataPath = temp.path(), .appVersion = "2.3.1"});
  EXPECT_EQ(Device::platform(), platform::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Device::platformName(), "LinuxPlayer");
  EXPECT_EQ(Device::productName(), "Kivanta");
  EXPECT_EQ(device.version(), "2.3.1");
  // A device built without a version reports this default.
  EXPECT_EQ(Device({.dataPath = temp.path()}).version(), "1.0.0");
  EXPECT_EQ(device.graphicsDeviceName(), "Software");
  // The name starts as "Software" and can be replaced later, once the real renderer is known.
  device.SetGraphicsDeviceName("llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(device.graphicsDeviceName(), "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_FALSE(device.operatingSystem().empty());
  EXPECT_NE(device.operatingSystem().find("Linux"), std::string::npos);
  EXPECT_FALSE(device.processorType().empty());
}

TEST(DeviceFactsTest, ReachabilityCanBeFixed) {
  kvtest::TempDir temp;
  Device device(
      {.dataPath = temp.path(), .reachability = platform::NetworkReachability::NotReachable});
  EXPECT_EQ(device.internetReachability(), platform::NetworkReachability::NotReachable);
  device.SetReachabilityOverride(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(device.internetReachability(),
            platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  // Clearing the override also leaves behind the value given in the settings: the device now looks
  // at the machine itself. The result depends on where the test runs, so both possible answers are
  // accepted.
  device.SetReachabilityOverride(std::nullopt);
  const auto scanned = device.internetReachability();  // whatever this machine has
  EXPECT_TRUE(scanned == platform::NetworkReachability::NotReachable ||
              scanned == platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(ApplicationFacadeTest, SpeaksToTheCurrentEnginesDevice) {
  kvtest::Harness harness;
  std::vector<std::string> opened;
  // The engine takes ownership of the device, and the returned reference lets the test compare the
  // static calls with the object behind them.
  Device& device = harness.engine().AddService(std::make_unique<Device>(
      DeviceSettings{.dataPath = harness.dataDir(),
                     .appVersion = "1.4.0",
                     .openUrl = [&](const std::string& url) { opened.push_back(url); },
                     .reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork,
                     .machineIdPath = harness.dataDir() + "/no-machine-id"}));
  harness.engine().screen().widthPixels = 720;
  harness.engine().screen().heightPixels = 1280;

  using platform::Application;
  using platform::SystemInfo;
  EXPECT_EQ(Application::platform(), platform::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::productName(), "Kivanta");
  EXPECT_EQ(Application::version(), "1.4.0");
  EXPECT_EQ(Application::persistentDataPath(), harness.dataDir());
  EXPECT_EQ(Application::internetReachability(),
            platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(Application::OpenURL("https://kivanta.example"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://kivanta.example"});
  Application::SetClipboard("copied");
  EXPECT_EQ(device.lastClipboardText(), "copied");
  // The identifier differs between machines, so the test compares the two ways of asking and not a
  // fixed text.
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), device.deviceUniqueIdentifier());
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Software");
  EXPECT_EQ(device.screenWidth(), 720);
  EXPECT_EQ(device.screenHeight(), 1280);

  EXPECT_FALSE(harness.engine().quitRequested());
  // Quitting only records a request. The engine does not stop by itself, and the frame below still
  // runs.
  Application::Quit();
  EXPECT_TRUE(harness.engine().quitRequested());
  harness.Step();  // the service takes part in the frame without trouble
}

TEST(ApplicationFacadeTest, WithoutADeviceServiceTheFactsAreMissing) {
  kvtest::HarnessOptions options;
  // With no device in the engine, facts held by a device throw. The product name and the quit
  // request do not depend on one and keep working.
  options.device = false;
  kvtest::Harness harness(options);
  EXPECT_EQ(platform::Application::productName(), "Kivanta");
  EXPECT_THROW(platform::Application::version(), platform::MissingObjectError);
  EXPECT_THROW(platform::SystemInfo::deviceUniqueIdentifier(), platform::MissingObjectError);
  platform::Application::Quit();
  EXPECT_TRUE(harness.engine().quitRequested());
}

}  // namespace

namespace {

TEST(HostPageTest, ReadsTheAddressParametersAfterTheHash) {
  // The address mixes the odd cases: the same key in the query and the hash, an encoded @, an
  // empty piece between two ampersands, a key without a value, and a percent sign with only one
  // digit after it.
  const platform::HostPage page = platform::HostPage::FromAddress(
      "https://arcade.example/play?pv_pid=query#pv_pid=42&pv_email=ann%40example.com&&flag&"
      "pv_tok=a+b%2");
  EXPECT_EQ(page.Parameter("pv_pid"), "42") << "the hash's, not the query's";
  EXPECT_EQ(page.Parameter("pv_email"), "ann@example.com");
  // A plus sign stays a plus and is not read as a space, and the incomplete "%2" is kept as it
  // stands.
  EXPECT_EQ(page.Parameter("pv_tok"), "a+b%2");
  EXPECT_EQ(page.Parameter("flag"), "");
  EXPECT_EQ(page.Parameter("missing"), "");
  // Parameter gives an empty text both for "flag" and for a missing key, so the count is what
  // shows that "flag" was stored. The empty piece adds nothing.
  EXPECT_EQ(page.parameters().size(), 4u);
  EXPECT_TRUE(platform::HostPage::FromAddress("https://arcade.example/play").parameters().empty());
}

TEST(HostPageTest, TheDesktopHasNoneUntilATestStandsOneIn) {
  // Asked before the harness exists, the lookup must give null rather than throw as the device
  // facts do.
  EXPECT_EQ(platform::CurrentHostPage(), nullptr) << "no engine";
  kvtest::Harness harness;
  Device& device = harness.engine().AddService(
      std::make_unique<Device>(DeviceSettings{.dataPath = harness.dataDir()}));
  EXPECT_EQ(platform::CurrentHostPage(), nullptr);
  // Without a page each parameter reads as empty, so callers need no check of their own.
  EXPECT_EQ(platform::HostPageParameter("pv_pid"), "");
  device.SetHostPage(platform::HostPage(platform::HostPage::Parameters{{"pv_pid", "7"}}));
  ASSERT_NE(platform::CurrentHostPage(), nullptr);
  EXPECT_EQ(platform::HostPageParameter("pv_pid"), "7");
  device.SetHostPage(std::nullopt);
  EXPECT_EQ(platform::CurrentHostPage(), nullptr);
}

}  // namespace
