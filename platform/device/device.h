#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/core/engine.h"
#include "platform/device/host_page.h"

namespace platform {

// The platforms the game code tells apart. Their names are what the backend receives.
enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  Android,
  IPhonePlayer,
  WebGLPlayer,
};

// How the device reaches the internet, numbered as the game code reads it.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

struct DeviceSettings {
  // The private data folder; empty: $XDG_DATA_HOME/kivanta, else ~/.local/share/kivanta.
  std::string dataPath{};
  std::string appVersion = "1.0.0";
  // Opens an allowed link instead of starting the desktop's handler (headless runs and tests:
  // a no-op, so that no desktop program starts; the link is still kept as lastOpenedURL).
  std::function<void(const std::string& url)> openUrl{};
  // Puts text on the system clipboard; the window host sets it (empty when headless).
  std::function<void(const std::string& text)> setClipboard{};
  // Fixed reachability instead of looking at the network interfaces (tests).
  std::optional<NetworkReachability> reachability{};
  // Where the machine's identity is read for the device id.
  std::string machineIdPath = "/etc/machine-id";
};

// The openUrl setting of runs with no one at the screen (headless runs, tests): no desktop
// program starts, and the link is only kept as Device::lastOpenedURL.
void KeepLinksOnly(const std::string& url);

// Application and device facts, and the few things the game asks of the desktop: open a link,
// quit, put text on the clipboard. One per engine; the static facades Application and
// SystemInfo speak to the current engine's. Main thread only.
class Device : public EngineService {
 public:
  explicit Device(DeviceSettings settings = {});
  ~Device() override;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The current engine's device service; throws MissingObjectError when there is none.
  static Device& Current();

  static constexpr RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
  // The platform's name as the backend receives it ("LinuxPlayer").
  static std::string platformName();
  static std::string productName() { return "Kivanta"; }

  const std::string& version() const { return settings_.appVersion; }
  // Created (0700, with missing parents) when the service starts.
  const std::string& persistentDataPath() const { return data_path_; }

  // Reachable through the local network when an interface other than loopback is up and
  // running with an address that is not link-local and carries a default route (IPv4 or IPv6). The interfaces are looked at most once a second, since the
  // carrom menu asks every frame.
  NetworkReachability internetReachability();
  void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

  // Opens http, https and mailto links and the messaging app's send link with the desktop's
  // default handler (or the openUrl setting); any other link is refused with a warning, since a
  // link can come from the server or from another player. Returns whether it was handed on.
  bool OpenURL(const std::string& url);
  // The last link handed on; empty before the first.
  const std::string& lastOpenedURL() const { return last_opened_url_; }
  // Asks the engine to end; the host stops its loop.
  void Quit();

  // Stable for this machine and user; see device_id.h.
  const std::string& deviceUniqueIdentifier();
  std::string deviceModel() const;
  std::string operatingSystem() const;
  const std::string& graphicsDeviceName() const { return graphics_device_name_; }
  std::string processorType() const;
  int screenWidth() const;
  int screenHeight() const;

  // The desktop shares text by putting it on the clipboard. Without a clipboard hook (headless)
  // the text is only remembered.
  void ShareText(const std::string& text);
  void SetClipboard(const std::string& text);
  const std::string& lastClipboardText() const { return last_clipboard_text_; }

  // The web page the game runs in: none on the desktop. Tests stand one in to drive the code
  // of a web build; SetHostPage(std::nullopt) takes it away.
  const HostPage* hostPage() const { return host_page_ ? &*host_page_ : nullptr; }
  void SetHostPage(std::optional<HostPage> page) { host_page_ = std::move(page); }

  // Window host side.
  void SetGraphicsDeviceName(std::string name) { graphics_device_name_ = std::move(name); }
  void SetClipboardHook(std::function<void(const std::string&)> hook) {
    settings_.setClipboard = std::move(hook);
  }

  void OnPhase(FramePhase phase) override;

 private:
  void ReapFinishedHandlers();

  DeviceSettings settings_;
  std::string data_path_;
  std::optional<std::string> device_id_;
  std::string graphics_device_name_ = "Software";
  std::string last_clipboard_text_;
  std::string last_opened_url_;
  std::optional<NetworkReachability> cached_reachability_;
  double reachability_checked_at_ = 0;
  std::vector<pid_t> handlers_;  // started link handlers not yet reaped
  std::optional<HostPage> host_page_;
};

}  // namespace platform
