/*
 * Scales the popup's card with tweens and switches the whole popup on before or off after the
 * motion.
 */
#include "carrom/feedback/popup_motion.h"

#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"

namespace carrom {

bool PopupIn(platform::GameObject& popup) {
  popup.SetActive(true);
  platform::Transform* bg = popup.transform().Find("Bg");
  if (bg == nullptr) return false;
  // Stops the card's earlier tweens, which would otherwise set the scale against the new one.
  platform::DOKill(*bg);
  bg->SetLocalScale({0, 0, 0});
  platform::DOScale(*bg, 1, 0.3f).SetEase(platform::Ease::InOutBack);
  return true;
}

bool PopupOut(platform::GameObject& popup) {
  platform::Transform* bg = popup.transform().Find("Bg");
  if (bg == nullptr) return false;
  platform::DOKill(*bg);
  // The callback runs 0.3 s later, when the popup may be gone.
  platform::Handle<platform::GameObject> target(&popup);
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(*bg, 1.1f, 0.1f))
      .Append(platform::DOScale(*bg, 0, 0.2f))
      .AppendCallback([target] {
        if (platform::GameObject* live = target.Get()) live->SetActive(false);
      })
      .SetLink(popup);
  return true;
}

}  // namespace carrom
