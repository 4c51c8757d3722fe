/*
 * Turns the temp level number and a campaign's data into what the menu shows before and between
 * levels. The popup is filled once per call, while the bar and the number label poll the campaign
 * on each Update. All three take a LEVEL_FROM to choose the campaign, and widgets whose handle is
 * empty are passed over.
 */
#include "carrom/menu/which_target_view.h"

#include "app/profile/tq_stats_data.h"
#include "carrom/menu/campaign_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

void ShowCount(const platform::Handle<platform::GameObject>& target,
               const platform::Handle<platform::Text>& label, int count) {
  if (platform::GameObject* live = target.Get()) live->SetActive(count > 0);
  // A count of 0 hides the target and leaves its old text in place, unseen until a later positive
  // count overwrites it.
  if (platform::Text* text = label.Get(); text != nullptr && count > 0)
    text->SetText(std::to_string(count));
}

}  // namespace

void WhichTargetView::setWhichTargetView(LEVEL_FROM levelIsFrom) {
  const int level = hub::TQ_StatsData::LevelOnTemp();
  if (platform::Text* text = title.Get()) text->SetText("Challenge #" + std::to_string(level));
  const campaign::LayoutTargets targets = campaign::Targets(levelIsFrom, level);
  ShowCount(targetBlack, targetBlackText, targets.black);
  ShowCount(targetWhite, targetWhiteText, targets.white);
  if (platform::GameObject* live = lives.Get()) live->SetActive(true);
  // Lives are half the pieces, rounded down: 3 black and 2 white give 5 / 2 = 2, while a single
  // piece shows "-".
  const int pieces = targets.black + targets.white;
  if (platform::Text* text = livesText.Get())
    text->SetText(pieces > 1 ? std::to_string(pieces / 2) : "-");
}

void ProgressFill::Update() {
  // The bar waits until an object named "DataManager" exists. Once found, the flag stays set and
  // the search is not repeated.
  if (!foundDataManager_) {
    if (platform::GameObject::Find("DataManager") == nullptr) return;
    foundDataManager_ = true;
  }
  if (type != LEVEL_FROM::ORIGINAL && type != LEVEL_FROM::SKILL_SHOT) return;
  const int value = campaign::getCurrentLevelOnUI(type);
  if (value == lastFillLevel) return;
  lastFillLevel = value;
  currentFillLevel = value;
  // The floor of 1 keeps the division valid for an empty campaign; level 7 of 100 fills 0.07.
  const int total = std::max(1, campaign::TotalLevels(type));
  const float fill = static_cast<float>(value) / static_cast<float>(total);
  if (platform::Image* image = progressImg.Get()) image->SetFillAmount(fill);
  platform::Log::Infof("cent value: {}", fill);
}

void txtSync_levelOn::Update() {
  // A value other than ORIGINAL reads the SKILL_SHOT campaign.
  const LEVEL_FROM campaign =
      lEVEL_FROM == LEVEL_FROM::ORIGINAL ? LEVEL_FROM::ORIGINAL : LEVEL_FROM::SKILL_SHOT;
  if (platform::Text* text = thisText.Get())
    text->SetText("#" + std::to_string(campaign::getCurrentLevelOnUI(campaign)));
}

}  // namespace carrom
