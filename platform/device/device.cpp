/*
 * Gives the running engine its view of the desktop. Facts come from system_facts, the id from
 * device_id, and links go through link_handler, while hooks in the settings can take over link
 * opening, clipboard and reachability. The constructor settles the data folder first, because the
 * device id may later be read from or stored in it. Programs started for links are remembered in
 * handlers_ and collected during later Update phases.
 */
#include "platform/device/device.h"

#include <algorithm>

#include "platform/core/enum_name.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/device/device_id.h"
#include "platform/device/link_handler.h"
#include "platform/device/system_facts.h"

namespace platform {
namespace {

constexpr double kReachabilityRefreshSeconds = 1.0;

}  // namespace

Device::Device(DeviceSettings settings) : settings_(std::move(settings)) {
  data_path_ = settings_.dataPath.empty() ? system_facts::DefaultDataPath() : settings_.dataPath;
  // Joining "/name" to the path later must not double the slash: "/a/b//" becomes "/a/b", while
  // the root "/" keeps its only character.
  while (data_path_.size() > 1 && data_path_.back() == '/')
    data_path_.pop_back();
  std::string error;
  if (!system_facts::EnsurePrivateFolder(data_path_, &error)) {
    Log::Errorf("The data folder {} could not be created: {}", data_path_, error);
  }
}

Device::~Device() {
  // Reaping does not wait, so a link handler that is still running does not hold up shutdown.
  ReapFinishedHandlers();
}

Device& Device::Current() {
  Device* device = Engine::Current().FindService<Device>();
  if (device == nullptr) throw MissingObjectError("No device service is running");
  return *device;
}

std::string Device::platformName() {
  return EnumName(platform());
}

NetworkReachability Device::internetReachability() {
  if (settings_.reachability) return *settings_.reachability;
  Engine* engine = Engine::TryCurrent();
  const double now = engine != nullptr ? engine->clock().Now() : 0;
  // A scan made at 10.0 answers calls until just before 11.0. A clock that reads earlier than the
  // last scan also forces a new one, or the old answer would last until the clock caught up.
  // Without an engine there is no time to compare, so the interfaces are scanned on every call.
  if (engine == nullptr || !cached_reachability_ ||
      now - reachability_checked_at_ >= kReachabilityRefreshSeconds ||
      now < reachability_checked_at_) {
    cached_reachability_ = system_facts::ScanNetworkInterfaces();
    reachability_checked_at_ = now;
  }
  return *cached_reachability_;
}

void Device::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  settings_.reachability = reachability;
}

void KeepLinksOnly(const std::string& /*url*/) {}

bool Device::OpenURL(const std::string& url) {
  if (!link_handler::IsAllowed(url)) {
    // The link itself may carry a token or a player's text: name only its scheme.
    std::string scheme = link_handler::SchemeOf(url);
    // A scheme can be as long as the text before the colon, so the log gets at most 32 characters
    // of it.
    if (scheme.size() > 32) scheme.resize(32);
    Log::Warningf(
        "OpenURL refused a link with the scheme \"{}\": only http, https, mailto and the "
        "messaging app's send link open",
        scheme);
    return false;
  }
  last_opened_url_ = url;
  if (settings_.openUrl) {
    settings_.openUrl(url);
    return true;
  }
  std::string error;
  const std::optional<pid_t> child = link_handler::Start("xdg-open", url, &error);
  if (!child) {
    Log::Warningf("OpenURL could not start xdg-open: {}", error);
    return false;
  }
  // The program is still starting or running here, so true means it was launched, not that the
  // page opened. Its id is kept because an ended child stays in the process table until it is
  // waited for.
  handlers_.push_back(*child);
  return true;
}

void Device::Quit() {
  Engine::Current().RequestQuit();
}

const std::string& Device::deviceUniqueIdentifier() {
  // Resolved on the first call only, since it reads files and may write one; later calls return
  // the same stored string.
  if (!device_id_) {
    device_id_ = device_id::Resolve(settings_.machineIdPath, data_path_, system_facts::UserName());
  }
  return *device_id_;
}

std::string Device::deviceModel() const {
  return system_facts::DeviceModel();
}

std::string Device::operatingSystem() const {
  return system_facts::OperatingSystem();
}

std::string Device::processorType() const {
  return system_facts::ProcessorType();
}

int Device::screenWidth() const {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->screen().widthPixels : 0;
}

int Device::screenHeight() const {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->screen().heightPixels : 0;
}

void Device::ShareText(const std::string& text) {
  SetClipboard(text);
}

void Device::SetClipboard(const std::string& text) {
  last_clipboard_text_ = text;
  if (settings_.setClipboard) settings_.setClipboard(text);
}

void Device::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Update && !handlers_.empty()) ReapFinishedHandlers();
}

void Device::ReapFinishedHandlers() {
  // An id must leave the list once it is reaped, as the system may then give the same number to
  // another process.
  std::erase_if(handlers_, [](pid_t child) { return link_handler::Reap(child); });
}

}  // namespace platform
