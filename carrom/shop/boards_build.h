#pragma once

namespace platform {
class GameObject;
}

namespace carrom {
class DataManager;
class GameManager;

// The board-look preview panel of the menu: six preview cards, the page buttons and a close.
void BuildBoardsManagerView(platform::GameObject* root, DataManager& menu);
// The match board's look layers ("BoardRenderer": base, design, mandala, pockets), a board of
// `size` world units over the board picture, hidden until the match's button shows it.
platform::GameObject* BuildBoardRenderer(float size);
// The match info panel's two buttons: the preview panel, and the look shown on the board or not.
void BuildBoardLookButtons(platform::GameObject* infoCard, GameManager& referee);

}  // namespace carrom
