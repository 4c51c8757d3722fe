/*
 * Loads the mode chooser's rows from a JSON asset. A missing asset and unreadable JSON are logged
 * separately, and both give an empty ladder, with which the chooser opens without mode rows.
 */
#include "app/hub/mode_ladder.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {

ModeLadder ModeLadder::Load() {
  const auto text = platform::Resources::LoadText(kAssetPath);
  if (!text) {
    platform::Log::Errorf("The mode ladder asset {} is missing", kAssetPath);
    return {};
  }
  std::optional<ModeLadder> ladder = platform::json::FromJson<ModeLadder>(*text);
  if (!ladder) {
    platform::Log::Errorf("The mode ladder asset {} cannot be read", kAssetPath);
    return {};
  }
  return *ladder;
}

}  // namespace hub
