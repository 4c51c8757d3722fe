/*
 * Builds the achievements page and supplies the function that builds one entry card. The page
 * receives its data set, its entry builder, its background and its scroll content here, and starts
 * out hidden. No cards are made while the page is built: BuildEntry is only stored, and runs when
 * the stored function is called with a parent.
 */
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/screens/yv_achievements.h"

namespace hub {
namespace {

constexpr float kEntryHeight = 150;
constexpr float kBadgeSize = 100;
constexpr float kTickSize = 72;

// The entry template: a card with the icon on an amber disc, the name, and a green tick.
YV_AchievementButton* BuildEntry(platform::GameObject* parent) {
  platform::GameObject* card = screen_views::MakeCard(parent, "Achievement");
  platform::SetPreferredSize(card, -1, kEntryHeight);
  auto* group = card->AddComponent<platform::CanvasGroup>();

  platform::Image* badge = platform::MakePanel(
      card, "IconBadge", platform::Theme::kAccent.WithAlpha(0.18f), platform::Sprite::Circle());
  badge->SetType(platform::Image::Type::Simple);
  // The disc is decoration, so it lets pointer events through to what lies beneath it.
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {0, 0.5f}, {kBadgeSize, kBadgeSize}, {32, 0});
  platform::Image* icon = platform::MakeIcon(
      &badge->gameObject(), "Icon", platform::IconKind::Trophy, platform::Theme::kAccent, 58);

  platform::Text* text =
      platform::MakeText(card, "Name", "", platform::Theme::kBody, platform::Theme::kText,
                         platform::TextAnchor::MiddleLeft);
  text->SetFontStyle(platform::FontStyle::Bold);
  // The left inset is the badge's offset, its width and an equal gap: 32 + 100 + 32 = 164. The
  // right inset of 140 clears the tick, which takes up 40 + 72 = 112, and leaves 28 between them.
  platform::Stretch(&text->gameObject(), 32 + kBadgeSize + 32, 0, 140, 0);

  platform::Image* tick =
      platform::MakePanel(card, "Tick", platform::Theme::kSuccess, platform::Sprite::Circle());
  tick->SetType(platform::Image::Type::Simple);
  tick->SetRaycastTarget(false);
  platform::Place(&tick->gameObject(), {1, 0.5f}, {kTickSize, kTickSize}, {-40, 0});
  platform::MakeIcon(&tick->gameObject(), "Check", platform::IconKind::Check,
                     platform::Theme::kTextOnPrimary, 44);

  // The entry component goes on the card itself and is given the parts that differ between
  // achievements: name, icon, alpha group and tick.
  auto* entry = card->AddComponent<YV_AchievementButton>();
  entry->_text = text;
  entry->_icon = icon;
  entry->_canvasGroup = group;
  // The whole disc is handed over, not just the check icon, so switching this object off hides
  // both.
  entry->_tick = &tick->gameObject();
  return entry;
}

}  // namespace

YV_Achievements* BuildAchievementsPage(platform::GameObject* parent) {
  platform::GameObject* root = platform::MakeRect(parent, "AchievementsPage");
  auto* page = root->AddComponent<YV_Achievements>();
  page->dataSet = AchievementDatabase::LoadAsset();
  // Each call of the stored function makes a new card under the parent it is given, so entries
  // share no objects.
  page->_prefab_Button.build = BuildEntry;

  platform::Image* bg = platform::MakePanel(root, "Background", platform::Theme::kBackground);
  page->_bg = &bg->gameObject();
  platform::ScrollRect* scroll = platform::MakeScrollView(&bg->gameObject(), "Scroll", true, 20);
  platform::Stretch(&scroll->gameObject(), screen_views::kMargin, 0, screen_views::kMargin, 0);
  platform::GameObject* content = &scroll->content()->gameObject();
  // The padding is set only if the scroll content has a vertical layout group; without one the
  // page is still built.
  if (auto* column = content->GetComponent<platform::VerticalLayoutGroup>()) {
    column->SetPadding({0, 0, 24, screen_views::kMargin});
  }
  page->_content = content;
  // Only the background and its children are switched off. The root stays active with the page
  // component on it, so showing the page means activating _bg, not the root.
  bg->gameObject().SetActive(false);
  return page;
}

}  // namespace hub
