/*
 * Turns a reachability number and the state of the game into plain decisions, which the caller
 * applies to its views and storage.
 */
#include "carrom/online/connectivity_rules.h"

namespace carrom::connectivity {

FullCheck DecideFullCheck(int reachability, bool menuKnown, SCENE_ON scene, bool isOnlineMatch,
                          GAME_MODE mode) {
  FullCheck check;
  if (reachability == 1 || reachability == 2) {
    check.state = CONNECTION_STATE::CONNECTED;
    check.disconnectedView = ViewChange::Hide;
    check.icon = FullCheck::Icon::On;
  } else if (reachability == 0) {
    check.state = CONNECTION_STATE::DISCONNECTED;
    check.icon = FullCheck::Icon::Off;
    const bool needsConnection =
        scene == SCENE_ON::HOME ||
        (scene == SCENE_ON::GAME && (isOnlineMatch || mode == GAME_MODE::CHALLENGE));
    // Otherwise the change stays at Keep, so a loss during an offline match neither opens nor
    // closes the view.
    if (menuKnown && needsConnection) check.disconnectedView = ViewChange::Show;
  } else {
    // An unexpected number shows the view on any scene, even with no menu known, and leaves the
    // icon alone.
    check.state = CONNECTION_STATE::UNKNOWN;
    check.disconnectedView = ViewChange::Show;
  }
  return check;
}

StatusOnlyCheck DecideStatusOnly(int reachability) {
  return {.wifiOn = reachability == 1 || reachability == 2, .offerToast = reachability == 2};
}

std::string_view StatusToastText(int k) {
  switch (k) {
    case 1:
      return "Connection Status: Poor";
    case 3:
      return "Connection Status: Weak";
    default:
      return "Connection Status: Good";
  }
}

double MinutesAway(const platform::DateTime& lost, const platform::DateTime& gained) {
  const auto from = platform::WallClock::ToUnixMilliseconds(lost);
  const auto to = platform::WallClock::ToUnixMilliseconds(gained);
  // The division keeps the fraction: 90 seconds away are 90000 / 60000.0 = 1.5 minutes.
  return static_cast<double>(to - from) / 60000.0;
}

}  // namespace carrom::connectivity
