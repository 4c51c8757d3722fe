#pragma once

namespace platform {
class GameObject;
}

namespace carrom {
class DataManager;

// The bonus popup drawn by code, its clocks and manager on the menu's persistent object, and the
// top bar's reward button that opens it. Built after the bars.
void BuildRewards(platform::GameObject* root, DataManager& menu);

}  // namespace carrom
