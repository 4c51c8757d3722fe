/*
 * Splits the part of a page address after its first "#" into decoded names and values, and looks
 * them up for the game code through the current engine and its device service. If the engine, the
 * device or the page is absent, the lookup ends in nullptr or the empty text.
 */
#include "platform/device/host_page.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

namespace platform {

HostPage HostPage::FromAddress(std::string_view address) {
  Parameters parameters;
  const std::size_t hash = address.find('#');
  if (hash == std::string_view::npos) return HostPage(std::move(parameters));
  std::string_view rest = address.substr(hash + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    if (pair.empty()) continue;
    // Only the first "=" separates, so "a=b=c" gives the name "a" and the value "b=c".
    const std::size_t equals = pair.find('=');
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    // Decoding comes after splitting, so an escaped separator stays part of its value: "a=x%26y"
    // is one pair with the value "x&y".
    parameters.emplace_back(UnescapeURL(name), UnescapeURL(value));
  }
  return HostPage(std::move(parameters));
}

std::string HostPage::Parameter(std::string_view name) const {
  for (const auto& [parameter, value] : parameters_) {
    if (parameter == name) return value;
  }
  return {};
}

const HostPage* CurrentHostPage() {
  Engine* engine = Engine::TryCurrent();
  Device* device = engine != nullptr ? engine->FindService<Device>() : nullptr;
  return device != nullptr ? device->hostPage() : nullptr;
}

std::string HostPageParameter(std::string_view name) {
  const HostPage* page = CurrentHostPage();
  return page != nullptr ? page->Parameter(name) : std::string();
}

}  // namespace platform
