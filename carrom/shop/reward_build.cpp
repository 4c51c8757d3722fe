/*
 * Assembles the bonus popup and wires it to its manager. The timer and manager components are
 * added first, because the popup's callbacks and the cards need a live manager to point at; the
 * cards then fill the manager's list, and the top bar's button comes last. Texts that depend on
 * saved state are left empty here and are written by the manager when it sets up the view.
 */
#include "carrom/shop/reward_build.h"

#include <string>

#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/menu_build.h"
#include "carrom/shop/reward_manager.h"
#include "carrom/shop/timer_master_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::Color;
using platform::GameObject;
namespace Theme = platform::Theme;
using menu_build::Centre;

constexpr Color kCardColor = Color::FromBytes(0xF4, 0xE3, 0xC1);
constexpr Color kInk = Color::FromBytes(0x5A, 0x3A, 0x1E);
constexpr float kCardHeight = 210;

// Builds one card and returns handles to the parts that the manager updates later. The index is
// zero-based, while the object's name and the shown number start at 1.
RewardItem Card(GameObject* popup, RewardManager& rewards, int index) {
  platform::Image* face =
      platform::MakePanel(popup, "RewardCard" + std::to_string(index + 1), kCardColor,
                          platform::Sprite::RoundedRect(Theme::kRadius));
  // Cards step down by 232, their height of 210 plus a gap of 22: index 0 sits at -170, index 1 at
  // -402 and index 4 at -1098.
  Centre(&face->gameObject(), {0.5f, 1}, {880, kCardHeight},
         {0, -(170 + static_cast<float>(index) * (kCardHeight + 22))});
  GameObject* card = &face->gameObject();
  RewardItem item;
  platform::Text* number =
      menu_build::Label(card, "txtNumber", "", {0.09f, 0.5f}, {110, 110}, Theme::kHeadline, kInk);
  number->SetFontStyle(platform::FontStyle::Bold);
  item.txtNumber = number;
  platform::Image* coins =
      platform::MakeIcon(card, "imgCoins", platform::IconKind::Coin, Theme::kAccent, 90);
  Centre(&coins->gameObject(), {0.25f, 0.5f}, {90, 90});
  item.imgCoins = coins;
  item.txtCoinValue =
      menu_build::Label(card, "txtCoinValue", "", {0.45f, 0.5f}, {230, 90}, Theme::kTitle, kInk);
  // The first card is free and the others cost a video, hence the two labels. The click holds a
  // handle rather than a pointer, so a tap after the manager is gone does nothing.
  platform::Button* collect =
      menu_build::Action(card, "CollectBtn", index == 0 ? "COLLECT" : "WATCH", {0.8f, 0.5f},
                         {280, 120}, [self = platform::Handle<RewardManager>(&rewards), index] {
                           if (RewardManager* live = self.Get()) live->rewardCardAction(index);
                         });
  item.collectBtn = collect;
  GameObject* collected = platform::MakeRect(card, "CollectedBtn");
  Centre(collected, {0.8f, 0.5f}, {300, 150});
  menu_build::Label(collected, "CollectedLabel", "COLLECTED", {0.5f, 0.7f}, {300, 60}, Theme::kBody,
                    Color::FromBytes(0x3C, 0x9B, 0x5F));
  item.txtCollected = menu_build::Label(collected, "txtCollected", "", {0.5f, 0.25f}, {300, 60},
                                        Theme::kBody, kInk);
  // This block shares its place with the collect button. It starts hidden, and setRewardCardView
  // later shows one of the two according to the claim.
  collected->SetActive(false);
  item.collectedBtn = collected;
  return item;
}

}  // namespace

void BuildRewards(GameObject* root, DataManager& menu) {
  GameObject& host = menu.gameObject();
  auto* timer = host.AddComponent<TimerMasterController>();
  auto* rewards = host.AddComponent<RewardManager>();
  rewards->timerMasterController = timer;
  // Copied from the menu here, so the menu's popup manager has to be set before this function
  // runs; without it the popup is neither brought in nor sent away.
  rewards->popupManager = menu.popupManager;
  rewards->dataManager = &menu;

  // The popup's own callback and the close button below both end in hideRewardsView, which also
  // stops the countdown texts.
  const menu_build::PopupParts parts = menu_build::Popup(
      root, "RewardsView", {960, 1500}, [self = platform::Handle<RewardManager>(rewards)] {
        if (RewardManager* live = self.Get()) live->hideRewardsView();
      });
  rewards->rewardsView = parts.popup;
  platform::Text* title = menu_build::Label(parts.card, "RewardsTitle", "BONUS", {0.5f, 1},
                                            {700, 110}, Theme::kHeadline, Theme::kText);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::RectOf(&title->gameObject()).SetAnchoredPosition({0, -30});
  platform::Button* close =
      platform::MakeIconButton(parts.card, "RewardsClose", platform::IconKind::Close, {}, 100);
  Centre(&close->gameObject(), {1, 1}, {100, 100}, {-30, -30});
  platform::BindClick(close, rewards, &RewardManager::hideRewardsView);
  for (int i = 0; i < bonus::kCardCount; ++i) {
    rewards->rewardItemsList[static_cast<std::size_t>(i)] = Card(parts.card, *rewards, i);
  }
  rewards->dailyTimerText = menu_build::Label(parts.card, "DailyTimerText", "", {0.5f, 0},
                                              {880, 80}, Theme::kTitle, Theme::kText);
  platform::RectOf(&rewards->dailyTimerText->gameObject()).SetAnchoredPosition({0, 40});
  platform::Image* template_coin =
      platform::MakeIcon(parts.card, "CoinFlyer", platform::IconKind::Coin, Theme::kAccent, 70);
  Centre(&template_coin->gameObject(), {0.5f, 0.5f}, {70, 70});
  // The template stays hidden; flyCoins reads its size, colour and sprite for the coins it makes.
  template_coin->gameObject().SetActive(false);
  rewards->coinFlyer = template_coin;

  Global_Topbar* top = menu.global_Topbar.Get();
  // Without a top bar or a home header the popup is still complete, but no button is made to open
  // it.
  if (top == nullptr || top->homeOnly.empty()) return;
  // If there is no coin button the destination stays unset; rewards are still paid, just without
  // the coin flight.
  if (GameObject* coins = top->buttonCoin.Get()) rewards->coinDestination = &coins->transform();
  // The button becomes a child of the first home-only object, so it is hidden whenever that object
  // is.
  GameObject* header = top->homeOnly.front().Get();
  if (header == nullptr) return;
  platform::Button* button =
      platform::MakeIconButton(header, "RewardButton", platform::IconKind::Star, {}, 100);
  Centre(&button->gameObject(), {0, 0.5f}, {100, 100}, {240, 0});
  platform::BindClick(button, rewards, &RewardManager::showRewardsView);
  top->rewardButton = &button->gameObject();
}

}  // namespace carrom
