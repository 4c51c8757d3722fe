// The game-over panels of two-player, computer and level matches.
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/menu/share_dialog_android.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom::menu_build {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;

// A result panel: its scrim, its card "Bg" and the Rematch and Home buttons (Home also on the
// back key).
GameObject* ResultPanel(GameObject* root, SceneOverController& panel, const std::string& name,
                        const std::string& title, platform::Vector2 size, GameObject** card) {
  // The scrim is the return value because it is what the controller shows and hides; the card goes
  // out through the last parameter so the caller can add content to it.
  platform::Image* scrim = platform::MakePanel(root, name, Theme::kScrim);
  platform::Image* bg = platform::MakePanel(&scrim->gameObject(), "Bg", Theme::kSurface,
                                            platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  Centre(&bg->gameObject(), {0.5f, 0.5f}, size);
  platform::Text* heading = Label(&bg->gameObject(), "Title", title, {0.5f, 1}, {760, 110},
                                  Theme::kHeadline, Theme::kText);
  heading->SetFontStyle(platform::FontStyle::Bold);
  platform::RectOf(&heading->gameObject()).SetAnchoredPosition({0, -90});
  // The y anchor of 0 gives a bottom pivot, so the offset of 60 lifts the button's lower edge 60
  // above the card's. Both buttons fill the strip from 60 to 180, which later content must avoid.
  // On the 860-wide card their centres are about 378 apart, leaving 38 between buttons 340 wide.
  platform::Button* rematch =
      Action(&bg->gameObject(), name + "Rematch", "Rematch", {0.28f, 0}, {340, 120},
             platform::WeakCall(&panel, &SceneOverController::Click_Rematch),
             platform::ButtonStyle::Secondary);
  platform::RectOf(&rematch->gameObject()).SetAnchoredPosition({0, 60});
  platform::Button* home = Action(&bg->gameObject(), name + "Home", "Home", {0.72f, 0}, {340, 120},
                                  platform::WeakCall(&panel, &SceneOverController::Click_Home));
  platform::RectOf(&home->gameObject()).SetAnchoredPosition({0, 60});
  platform::AddBackButton(*home);
  scrim->gameObject().SetActive(false);
  *card = &bg->gameObject();
  return &scrim->gameObject();
}

// The size sets both the icon and its square box, so the two cannot drift apart.
GameObject* Star(GameObject* parent, const std::string& name, platform::Vector2 anchor,
                 float size) {
  platform::Image* star =
      platform::MakeIcon(parent, name, platform::IconKind::Star, Theme::kAccent, size);
  Centre(&star->gameObject(), anchor, {size, size});
  return &star->gameObject();
}

}  // namespace

// Builds four result panels that share one SceneOverController. The holder stays active while the
// panels under it start hidden, so the controller can switch on the one that fits the result.
void BuildResults(GameObject* root, DataManager& menu) {
  GameObject* holder = platform::MakeRect(root, "SceneOverController");
  auto* panel = holder->AddComponent<SceneOverController>();
  panel->dataManager = &menu;
  menu.sceneOverController = panel;
  // Reused for all the panels: each ResultPanel call points it at the new card. Content for a
  // panel therefore has to be added before the next call, or it lands on the wrong card.
  GameObject* card = nullptr;

  panel->playerWonPanel =
      ResultPanel(holder, *panel, "PlayerWonPanel", "Winner", {860, 660}, &card);
  platform::Image* trophy =
      platform::MakeIcon(card, "Trophy", platform::IconKind::Trophy, Theme::kAccent, 150);
  Centre(&trophy->gameObject(), {0.5f, 0.6f}, {150, 150});
  panel->wonPanelName =
      Label(card, "WonPanelName", "", {0.5f, 0.4f}, {760, 90}, Theme::kTitle, Theme::kPrimary);

  panel->playerLostPanel =
      ResultPanel(holder, *panel, "PlayerLostPanel", "You lost", {860, 660}, &card);
  Label(card, "WinnerCaption", "Winner", {0.5f, 0.6f}, {760, 70}, Theme::kBody, Theme::kTextMuted);
  panel->lostPanelName =
      Label(card, "LostPanelName", "", {0.5f, 0.48f}, {760, 90}, Theme::kTitle, Theme::kDanger);

  GameObject* won = ResultPanel(holder, *panel, "LevelWin", "Level cleared", {900, 1000}, &card);
  panel->levelWin = won;
  // The middle star is larger and higher than its neighbours, forming an arch. The names star1Main
  // to star3Main run from left to right.
  panel->star1Main = Star(card, "Star1", {0.25f, 0.66f}, 150);
  panel->star2Main = Star(card, "Star2", {0.5f, 0.7f}, 180);
  panel->star3Main = Star(card, "Star3", {0.75f, 0.66f}, 150);
  platform::Image* crown =
      platform::MakeIcon(card, "Crown", platform::IconKind::Trophy, Theme::kWarning, 110);
  // An anchor of 1.04 is neither 0 nor 1, so Centre keeps the middle pivot. On the 1000-high card
  // the crown's centre is 40 above the top edge, and its lower 15 units overlap the card.
  Centre(&crown->gameObject(), {0.5f, 1.04f}, {110, 110});
  panel->crownImage = &crown->gameObject();
  // Groups the level and coin figures so they can be hidden as one. Anchors inside it are
  // fractions of this 760 by 200 box, not of the card.
  GameObject* values = platform::MakeRect(card, "ValueHolder");
  Centre(values, {0.5f, 0.45f}, {760, 200});
  Label(values, "LevelCaption", "Level", {0.25f, 0.75f}, {300, 60}, Theme::kBody,
        Theme::kTextMuted);
  panel->levelValue = Label(values, "LevelValue", "", {0.25f, 0.3f}, {300, 90}, Theme::kHeadline);
  Label(values, "CoinsCaption", "Coins", {0.75f, 0.75f}, {300, 60}, Theme::kBody,
        Theme::kTextMuted);
  panel->coinsValue =
      Label(values, "CoinsValue", "", {0.75f, 0.3f}, {300, 90}, Theme::kHeadline, Theme::kAccent);
  panel->valueHolder = values;
  // Centred at 270 on the 1000-high card and 130 high, it starts at 205, which clears the Rematch
  // and Home row ending at 180.
  platform::Button* next =
      Action(card, "NextLevelButton", "Next level", {0.5f, 0.27f}, {520, 130},
             platform::WeakCall(panel, &SceneOverController::nextButtonAction));
  panel->nextLevelBtn = &next->gameObject();
  platform::Button* share =
      platform::MakeIconButton(card, "ShareButton", platform::IconKind::Share, {}, 100);
  // The corner anchor gives a corner pivot, so the button's top right corner sits 50 units in from
  // the card's.
  Centre(&share->gameObject(), {1, 1}, {100, 100}, {-50, -50});
  // The share component lives on the button's own object, so the click target exists as long as
  // the button does.
  auto* sharer = share->gameObject().AddComponent<ShareDialogAndroid>();
  platform::BindClick(share, sharer, &ShareDialogAndroid::ShareText);

  GameObject* lost = ResultPanel(holder, *panel, "LevelLose", "Level failed", {860, 660}, &card);
  panel->levelLose = lost;
  // Must follow the LevelLose call directly: at this point card is that panel's card, while
  // levelLose holds the scrim around it.
  panel->loseBg = card;
  panel->levelFailedValue =
      Label(card, "LevelFailedValue", "", {0.5f, 0.5f}, {760, 90}, Theme::kTitle, Theme::kDanger);
}

}  // namespace carrom::menu_build
