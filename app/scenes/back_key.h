#pragma once

#include <functional>

namespace platform {
class BackAction;
}

namespace hub {

// The back key in the hub's scenes stands on the shared back actions (platform::BackActions):
// a shown popup, panel or overlay registers its close, back or dismiss control and the key
// taps it; else an open tab scene closes (the navigator registers that with the tab); else the
// core scene's own back action runs, registered here below everything the scene shows. A scene
// without one (the hub, the splash) leaves the key doing nothing, so it never steps back
// through the history into a scene left earlier.
platform::BackAction* AddSceneBackAction(std::function<void()> action);

}  // namespace hub
