/*
 * Keeps the choice between free style and black and white in LocalStorage and redraws the two mode
 * buttons from it. Each action writes the flag before it calls setGameMode, which reads it back,
 * so the popup holds no copy that could disagree.
 */
#include "carrom/online/online_view_manager.h"

#include "carrom/common/local_storage.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

// A button or label whose handle gives null is skipped, and the other part is still drawn.
void Draw(const platform::Handle<platform::Button>& button,
          const platform::Handle<platform::Text>& label, const platform::Sprite& sprite,
          platform::Color color) {
  if (platform::Button* live = button.Get()) {
    if (auto* image = live->GetComponent<platform::Image>()) image->SetSprite(sprite);
  }
  if (platform::Text* text = label.Get()) text->SetColor(color);
}

}  // namespace

void OnlineViewManager::freeStyleClickAction() {
  LocalStorage::getInstance().isFreeStyle = true;
  setGameMode();
}

void OnlineViewManager::blackwhiteClickAction() {
  LocalStorage::getInstance().isFreeStyle = false;
  setGameMode();
}

void OnlineViewManager::setView() {
  LocalStorage::getInstance().isFreeStyle = true;
  setGameMode();
}

void OnlineViewManager::setGameMode() {
  // Both are reset first, so exactly one looks selected afterwards, whichever was before.
  Draw(freestyle, freestyleText, fsUnSelected, disableColor);
  Draw(blackwhite, blackwhiteText, bwUnSelected, disableColor);
  if (LocalStorage::getInstance().isFreeStyle) {
    Draw(freestyle, freestyleText, fsSelected, enableColor);
  } else {
    Draw(blackwhite, blackwhiteText, bwSelected, enableColor);
  }
}

}  // namespace carrom
