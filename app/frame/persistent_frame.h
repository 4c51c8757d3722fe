#pragma once

namespace platform {
class GameObject;
}

namespace hub {

// Builds the persistent frame: the YV_Managers object with the navigator and its fade overlay,
// the frame pacer, the saved-game keeper, the UI services (toasts, popups, overlays, sounds), the
// ad layer and the store front. The splash scene builds it, as a designer would place it there;
// a second build (the splash reached again) removes itself, as any duplicate singleton does.
platform::GameObject* BuildPersistentFrame();

}  // namespace hub
