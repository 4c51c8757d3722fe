/*
 * Shows the achievements page, creating its entries on the first view and refreshing them on every
 * view. ViewPage activates the background and runs Setup, which has each entry store its earned
 * state through SetUI, sorts the list and then copies that order to the hierarchy. The sort reads
 * the stored isEarned, so the refresh has to come before it.
 */
#include "sudoku/screens/yv_achievements.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_art.h"
#include "sudoku/stats/achievement_text.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {

void YV_AchievementButton::SetUI() {
  if (platform::Text* text = _text.Get()) text->SetText(FormatAchievement(definition.id));
  if (platform::Image* icon = _icon.Get()) ShowIconByName(*icon, definition.icon);
  isEarned = StatsManager::Instance()->HasAchievement(definition.id);
  if (platform::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(isEarned ? kEarnedAlpha : kNotEarnedAlpha);
  }
  if (platform::GameObject* tick = _tick.Get()) tick->SetActive(isEarned);
}

void YV_Achievements::ViewPage() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
  Setup();
}

void YV_Achievements::HidePage() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_Achievements::Setup() {
  if (!isCreated) {
    // Set before the template and content are checked, so creation is tried once; if either is
    // missing, later views work on an empty list.
    isCreated = true;
    platform::GameObject* content = _content.Get();
    if (!_prefab_Button || content == nullptr) {
      platform::Log::Error("The achievements page has no entry template or no content");
    } else {
      for (const AchievementDefinition& definition : dataSet.achievements) {
        YV_AchievementButton* entry = _prefab_Button.build(content);
        if (entry == nullptr) continue;
        entry->definition = definition;
        achievementsList.emplace_back(entry);
      }
    }
  }
  for (const platform::Handle<YV_AchievementButton>& entry : achievementsList) {
    if (YV_AchievementButton* found = entry.Get()) found->SetUI();
  }
  SortAchievementsForDisplay(
      achievementsList,
      [](const platform::Handle<YV_AchievementButton>& entry) {
        const YV_AchievementButton* found = entry.Get();
        // An entry that is gone takes the largest int as its id and counts as not earned, which
        // sorts it to the end.
        return found != nullptr ? found->definition.id
                                : static_cast<AchievementID>(std::numeric_limits<int>::max());
      },
      [](const platform::Handle<YV_AchievementButton>& entry) {
        const YV_AchievementButton* found = entry.Get();
        return found != nullptr && found->isEarned;
      });
  // Moves the entries in ascending order to match the sorted list: with ids 1, 2 and 3 and only 3
  // earned, the siblings become 3, 1, 2.
  for (std::size_t i = 0; i < achievementsList.size(); ++i) {
    if (YV_AchievementButton* found = achievementsList[i].Get()) {
      found->transform().SetSiblingIndex(static_cast<int>(i));
    }
  }
}

}  // namespace hub
