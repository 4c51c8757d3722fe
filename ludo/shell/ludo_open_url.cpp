/*
 * Opens a link through the system. Start fills in the default address when none was set, and
 * openUrl only logs a warning if the address is still empty.
 */
#include "ludo/shell/ludo_open_url.h"

#include "ludo/board/ludo_constants.h"
#include "platform/core/log.h"
#include "platform/device/application.h"

namespace ludo {

void Ludo_OpenUrl::Start() {
  if (url.empty()) url = Ludo_Constants::DEFAULT_URL();
}

void Ludo_OpenUrl::openUrl() {
  if (url.empty()) {
    platform::Log::Warning("The Ludo link has no address to open");
    return;
  }
  platform::Application::OpenURL(url);
}

}  // namespace ludo
