#pragma once

namespace platform {
class GameObject;
}

namespace hub {

// Places the ad layer on the persistent managers object, as the designer would: the ids, the
// network's start-up manager with its three units, the facade (whose start begins the ad flow,
// once a run) and the "Ad Break" overlay.
void AddAdLayer(platform::GameObject* managers);

}  // namespace hub
