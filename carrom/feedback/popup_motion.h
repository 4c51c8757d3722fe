#pragma once

namespace platform {
class GameObject;
}

namespace carrom {

// The carrom popups' motion on their child card "Bg". In: the popup is shown and its card grows
// from 0 to full size in 0.3 s (in-out-back); out: the card swells to 1.1 in 0.1 s, shrinks to 0
// in 0.2 s, and the popup is hidden at the end. A popup without a card is shown without motion,
// and is left as it is by the way out. Each returns whether the popup has a card (and so makes
// its sound).
bool PopupIn(platform::GameObject& popup);
bool PopupOut(platform::GameObject& popup);

}  // namespace carrom
