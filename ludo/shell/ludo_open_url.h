#pragma once

#include <string>

#include "platform/core/component.h"

namespace ludo {

// A link button's address: its own, or the Ludo default page when it starts without one.
class Ludo_OpenUrl : public platform::Component {
 public:
  std::string url;

  void Start() override;
  // Hands the link to the system to open (nothing without an address).
  void openUrl();
};

}  // namespace ludo
