#pragma once

#include <string_view>

#include "carrom/common/carrom_enums.h"
#include "platform/core/clock.h"

namespace carrom::connectivity {

// What the full check does with the disconnected view.
enum class ViewChange { Hide, Show, Keep };

struct FullCheck {
  CONNECTION_STATE state = CONNECTION_STATE::UNKNOWN;
  ViewChange disconnectedView = ViewChange::Keep;
  // The status icon's sprite: on, off, or left as it is (nullopt-like Keep for UNKNOWN).
  enum class Icon { On, Off, Keep } icon = Icon::Keep;
};

// The full check of one frame, from the reported reachability (0 none, 1 carrier, 2 local
// network; anything else reads as unknown). The view is shown for a lost connection only on the
// carrom home scene, or in the match scene during a room or campaign match, and only once the
// menu is known.
FullCheck DecideFullCheck(int reachability, bool menuKnown, SCENE_ON scene, bool isOnlineMatch,
                          GAME_MODE mode);

// The icon-only check during offline play: the icon's sprite, and whether the "Internet
// Available, Connect?" toast is offered (a local network is back).
struct StatusOnlyCheck {
  bool wifiOn = false;
  bool offerToast = false;
};
StatusOnlyCheck DecideStatusOnly(int reachability);

// The status toast of a connected status icon for a draw k in [0, 4).
std::string_view StatusToastText(int k);

// Whole and part minutes from the focus loss to the gain (negative when the clock went back).
double MinutesAway(const platform::DateTime& lost, const platform::DateTime& gained);
// A room match ends when the app was away for more than a minute.
inline bool AwayTooLong(double minutes) {
  return minutes > 1.0;
}

}  // namespace carrom::connectivity
