#pragma once

namespace platform {
class GameObject;
}

namespace hub {

// Places the store front on the persistent managers object, beside the toasts and the loading
// overlay, with the packaged catalogue: it connects once a run, and every scene reaches it.
void AddStoreFront(platform::GameObject* managers);

}  // namespace hub
