#pragma once

namespace platform {
class GameObject;
}

namespace carrom {
class DataManager;

// The shop screen drawn by code: the three tabs, five striker tier cards of three, two board and
// two puck tier cards of six, each card with its header and lock overlay.
void BuildShopView(platform::GameObject* root, DataManager& menu);

}  // namespace carrom
