/*
 * Shows, hides and recolours the shared backdrop. themeIndex walks round bgColors, so three
 * colours give 0, 1, 2, 0; an empty list, an index outside it or a missing image changes nothing
 * on screen.
 */
#include "ludo/shell/theme_manager.h"

#include "platform/ui/image.h"

namespace ludo {

void ThemeManager::Show() {
  if (platform::GameObject* live = canvas.Get()) live->SetActive(true);
}

void ThemeManager::Hide() {
  if (platform::GameObject* live = canvas.Get()) live->SetActive(false);
}

void ThemeManager::ChangeTheme() {
  if (bgColors.empty()) return;
  themeIndex = (themeIndex + 1) % static_cast<int>(bgColors.size());
  SetThemeBg();
}

void ThemeManager::SetThemeBg() {
  platform::Image* image = backdrop.Get();
  if (image == nullptr || themeIndex < 0 || themeIndex >= static_cast<int>(bgColors.size())) {
    return;
  }
  image->SetColor(bgColors[static_cast<std::size_t>(themeIndex)]);
}

}  // namespace ludo
