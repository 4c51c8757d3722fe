#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The web page that a web build of the game runs in, with the parameters its address hands
// over. The desktop game runs in no page, so there is none (CurrentHostPage gives nullptr);
// tests stand one in through Device::SetHostPage to drive the code of a web build.
class HostPage {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  explicit HostPage(Parameters parameters) : parameters_(std::move(parameters)) {}
  // The parameters after "#" of a page address ("https://host/game#a=1&b=x%20y"): name=value
  // pairs joined by "&", each percent-decoded ("+" stays "+"); a pair without "=" has an empty
  // value. An address without "#" hands over nothing.
  static HostPage FromAddress(std::string_view address);

  // The value of the first parameter of that name; the empty text when there is none.
  std::string Parameter(std::string_view name) const;
  const Parameters& parameters() const { return parameters_; }

 private:
  Parameters parameters_;
};

// The current engine's host page: nullptr without an engine, a device service or a page.
const HostPage* CurrentHostPage();
// The current host page's parameter of that name; the empty text without a page.
std::string HostPageParameter(std::string_view name);

}  // namespace platform
