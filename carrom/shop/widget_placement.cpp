/*
 * Adds the small animation and action components to menu objects that already exist and wires
 * their fields. Each target is reached through a handle and skipped when that handle is empty, so
 * a menu with some parts left out still gets the rest. The components added here do the moving
 * later; this code runs once per menu and keeps no state.
 */
#include "carrom/shop/widget_placement.h"

#include "carrom/menu/campaign_map.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/menu_screens.h"
#include "carrom/shop/menu_widgets.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {

void TabAnimation(const platform::Handle<platform::Image>& background) {
  platform::Image* image = background.Get();
  if (image == nullptr) return;
  auto* tab = image->gameObject().AddComponent<uiTabAnimate>();
  tab->thisTransform = &image->transform();
}

// Every card's number may blink; the map lets only the open level's do so.
void NumberBlinks(const platform::Handle<CampaignMap>& map) {
  const CampaignMap* live = map.Get();
  const LevelCardHolder* holder = live != nullptr ? live->levelCardHolder.Get() : nullptr;
  if (holder == nullptr) return;
  for (const auto& card : holder->levelCardsList) {
    platform::GameObject* number = card.Get() != nullptr ? card->levelNumber.Get() : nullptr;
    if (number == nullptr) continue;
    auto* blink = number->AddComponent<blinkingText>();
    // An existing group on the number is reused, so the blink shares it with whatever else uses
    // it.
    blink->canvasGroupComponent = &number->GetOrAddComponent<platform::CanvasGroup>();
    // Off from the start, so no number blinks until something enables its component.
    blink->SetEnabled(false);
  }
}

}  // namespace

// A second call on the same menu would add the widgets again, since AddComponent is used without
// looking for an earlier one.
void PlaceMenuWidgets(DataManager& menu) {
  if (const Global_BottomBar* bar = menu.global_BottomBar.Get()) {
    // Pointers to the handles, so the list copies none of them.
    for (const auto* tab : {&bar->homeBg, &bar->levelBg, &bar->shopBg, &bar->adBg, &bar->exitBg}) {
      TabAnimation(*tab);
    }
  }
  if (const Global_Topbar* top = menu.global_Topbar.Get()) {
    if (platform::GameObject* reward = top->rewardButton.Get()) {
      auto* bob = reward->AddComponent<uiBobAnim>();
      bob->rectTransform = &reward->transformAs<platform::RectTransform>();
      bob->animScale = true;
      bob->animRotate = true;
    }
  }
  NumberBlinks(menu.levelManager);
  NumberBlinks(menu.skillShotManager);
  if (AboutUs* about = menu.aboutUs.Get()) {
    platform::GameObject* view = &about->gameObject();
    if (platform::Transform* version = view->transform().Find("AboutVersion")) {
      version->gameObject().AddComponent<Txt_VersionSync>();
    }
    platform::Button* privacy =
        menu_build::Action(view, "PrivacyButton", "Privacy policy", {0.5f, 0.45f}, {520, 130}, {},
                           platform::ButtonStyle::Secondary);
    auto* action = privacy->gameObject().AddComponent<Btn_PrivacyAction>();
    // The click is bound to the component just added to the same button.
    platform::BindClick(privacy, action, &Btn_PrivacyAction::openPrivacyPolicy);
  }
}

}  // namespace carrom
