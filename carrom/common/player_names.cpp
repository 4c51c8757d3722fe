/*
 * Reads each display name afresh at every call and falls back to a fixed label while the source is
 * empty.
 */
#include "carrom/common/player_names.h"

#include "app/profile/tq_stats_data.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"

namespace carrom {

std::string PlayerOneName() {
  const std::string& name = PlovanSDK::Core::Player().Username();
  return name.empty() ? "Player 1" : name;
}

std::string PlayerTwoName() {
  const std::string& name = hub::TQ_StatsData::GuestName;
  return name.empty() ? "Player 2" : name;
}

}  // namespace carrom
