#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/profile/tq_global.h"

namespace hub {

// Asks the network to destroy a held ad. An exception is logged after the prefix; the reference
// is cleared either way.
template <typename Ad>
void DestroyAndForget(std::shared_ptr<Ad>& ad, std::string_view failurePrefix) {
  if (ad == nullptr) return;
  try {
    ad->Destroy();
  } catch (const std::exception& error) {
    TQ_Global::AdLog(std::string(failurePrefix) + error.what());
  } catch (...) {
    TQ_Global::AdLog(std::string(failurePrefix) + "unknown exception");
  }
  ad.reset();
}

}  // namespace hub
