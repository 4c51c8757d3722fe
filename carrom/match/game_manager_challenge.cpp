// Challenge levels: the layout of the level played, the hand-over after each shot with its
// strike count, the level's end with stars and reward, the extra-strike marker, and the commit
// of a finished level.
#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/coins/coin_controller.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/levels/challenge_rules.h"
#include "carrom/levels/challenge_top_bar.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/levels/level_layout.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"

namespace carrom {
namespace {

// Takes null and passes it on, so callers need one check for a dead handle, an object without a
// controller and a real coin.
CoinController* CoinOf(platform::GameObject* coin) {
  return coin != nullptr ? coin->GetComponent<CoinController>() : nullptr;
}

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

// Looks the pocket up by its object name, "PT1" for number 1, at each call; null when the object
// or its controller is missing.
PocketController* Pocket(int number) {
  platform::GameObject* pocket = platform::GameObject::Find("PT" + std::to_string(number));
  return pocket != nullptr ? pocket->GetComponent<PocketController>() : nullptr;
}

// The phones check for a rewarded video before they offer the revive; elsewhere it is offered
// at once.
bool OnPhone() {
  const platform::RuntimePlatform device = platform::Application::platform();
  return device == platform::RuntimePlatform::Android ||
         device == platform::RuntimePlatform::IPhonePlayer;
}

// Puts the first hidden, unused coin of a kind at a place; false when none is left.
bool PlaceCoin(const std::vector<platform::Handle<platform::GameObject>>& coins, int kind,
               LevelPlace place) {
  for (const platform::Handle<platform::GameObject>& handle : coins) {
    platform::GameObject* coin = handle.Get();
    CoinController* controller = CoinOf(coin);
    // A coin is free when it is both unmarked and hidden. LayOutLevel brings all coins into that
    // state first, and marking the chosen one here makes the next call pick another.
    if (controller == nullptr || controller->coinType != kind || controller->isChallengeCoin ||
        coin->activeSelf()) {
      continue;
    }
    controller->isChallengeCoin = true;
    controller->isCoinActive = true;
    // A level place gives only x and z; the height stays the coin's own.
    const platform::Vector3 at{place.x, coin->transform().position().y, place.z};
    controller->challengeCoinPos = at;
    controller->coinPos = at;
    coin->transform().SetPosition(at);
    coin->SetActive(true);
    return true;
  }
  return false;
}

}  // namespace

ChallengeTopBar* GameManager::TopBar() const {
  return challengeTopBar.Get();
}

void GameManager::setCoinsForChallege() {
  LayOutLevel(LEVEL_FROM::ORIGINAL);
}

void GameManager::setCoinsForSkillShot() {
  LayOutLevel(LEVEL_FROM::SKILL_SHOT);
}

// Lays a level out in a fixed order: put all coins away, plan with the coins at hand, place them,
// then derive targets and strikes from what was really placed. The obstacles come last. Without a
// playable level it leaves before touching the board.
void GameManager::LayOutLevel(LEVEL_FROM campaign) {
  LevelCampaign& levels = LevelCampaign::Of(campaign);
  LocalStorage& storage = LocalStorage::getInstance();
  if (!levels.HasPlayableLevels()) {
    platform::Log::Errorf("No challenge level to play: the {} campaign has no level layouts",
                          platform::EnumName(campaign));
    // The first flag makes Start skip the games-played count and ChallengeHandOver return at once;
    // the second keeps leaving from adding a loss.
    noLevelToPlay_ = true;
    isResultRecorded = true;
    LeaveWithoutLevel();
    return;
  }
  // The level is written back because the campaign may answer with another one than was asked for,
  // and the clear later reads its stars, reward and next level from levelPlaying.
  storage.levelPlaying = levels.PlayableLevel(storage.levelPlaying);
  const int level = storage.levelPlaying;

  int blackSupply = 0;
  int whiteSupply = 0;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    CoinController* controller = CoinOf(coin.Get());
    if (controller == nullptr) continue;
    // All coins must be put away before the first PlaceCoin, which passes over visible or marked
    // coins.
    controller->isCoinActive = false;
    controller->isChallengeCoin = false;
    coin->SetActive(false);
    blackSupply += controller->coinType == CoinKind::COIN_BLACK ? 1 : 0;
    whiteSupply += controller->coinType == CoinKind::COIN_WHITE ? 1 : 0;
  }
  const LevelPlan plan = PlanLevel(levels.lists(), level, blackSupply, whiteSupply);
  int placed = 0;
  for (const LevelPlace& place : plan.black)
    placed += PlaceCoin(coinList, CoinKind::COIN_BLACK, place) ? 1 : 0;
  for (const LevelPlace& place : plan.white)
    placed += PlaceCoin(coinList, CoinKind::COIN_WHITE, place) ? 1 : 0;
  // Counts coins placed, not places planned: with five places and four free coins the target is 4,
  // the number that can really be pocketed.
  totalCoinsInLevel = placed;
  totalCoinsLeft = placed;
  totalLivesInLevel = challenge::StrikesForLevel(placed, level, campaign);
  if (ChallengeTopBar* bar = TopBar()) {
    bar->SetTargets(placed);
    bar->SetStrikes(totalLivesInLevel);
    if (StarbarLoader* stars = bar->starbarLoader.Get()) stars->resetStarBar();
  }
  isGamePaused = false;
  isGameStarting = false;
  // Player 1 plays alone: the other striker leaves the board.
  SetShown(striker2, false);
  if (campaign == LEVEL_FROM::ORIGINAL) {
    SetShown(levelPile, true);
  } else if (platform::Text* label = txtLevelPlaying.Get()) {
    label->gameObject().SetActive(true);
  }
  // The number is written for both campaigns; the branches above differ only in which object they
  // switch on.
  if (platform::Text* label = txtLevelPlaying.Get()) {
    label->SetText("LEVEL " + std::to_string(level));
  }

  // The order must match the kinds in plan.obstacles, round 1-3 then square 1-3, since the loop
  // pairs them by index. A kind beyond the sixth would read past this array.
  const std::function<platform::GameObject*()>* makers[] = {
      &osp1_prefab, &osp2_prefab, &osp3_prefab, &osq1_prefab, &osq2_prefab, &osq3_prefab};
  for (std::size_t kind = 0; kind < plan.obstacles.size(); ++kind) {
    // Calling an empty std::function throws, so a kind without a maker is left out of the layout.
    if (!*makers[kind]) continue;
    for (const LevelPlace& place : plan.obstacles[kind]) {
      platform::GameObject* obstacle = (*makers[kind])();
      if (obstacle == nullptr) continue;
      platform::Transform& pose = obstacle->transform();
      pose.SetPosition({place.x, pose.position().y, place.z});
      pose.SetRotation(platform::Quaternion::Identity());
      obstacle->SetActive(true);
    }
  }
  // Hands the moved coins and obstacles to the physics engine now, so that queries before the next
  // step find them at their new places.
  platform::Physics::SyncTransforms();
}

void GameManager::LeaveWithoutLevel() {
  // The navigator takes no request while the match scene is still coming in.
  if (hub::YV_SceneManager::Instance()->IsBusy()) {
    Invoke("LeaveWithoutLevel", 0.1, [this] { LeaveWithoutLevel(); });
    return;
  }
  DataManager* menu = dataManager.Get();
  if (UI_Manager* home = menu != nullptr ? menu->uiManager.Get() : nullptr) home->showHomeScreen();
}

// Ends a challenge shot in one of three ways: level cleared, level failed, or player 1 shoots
// again. A launch skips the scoring and only readies the striker. The clear is tested before the
// strikes, so a shot that takes the last coin wins even if no strike would remain.
void GameManager::ChallengeHandOver(bool isLaunch) {
  if (noLevelToPlay_) return;
  if (!somthingPotted) SetComboCount("0");
  if (!isLaunch) {
    LocalStorage& storage = LocalStorage::getInstance();
    if (noCoinsLeft()) {
      // This must come before processChallengeTurn: the stars are worked out from the strikes as
      // they stand before this shot is counted, and the star bar is then updated with starsEarned.
      ChallengeLevelCleared();
      processChallengeTurn();
      CancelInvoke("commitGameOver");
      Invoke("commitGameOver", 2, [this] { commitGameOver(); });
      return;
    }
    processChallengeTurn();
    const ChallengeTopBar* bar = TopBar();
    // A missing top bar counts as no strikes left and fails the level.
    if (bar == nullptr || bar->Strikes() <= 0) {
      storage.setGameoverParams(GAME_MODE::CHALLENGE, TURN::NONE, 0, 0, 0, 0, storage.levelPlaying,
                                0);
      storage.isGameOver = true;
      storage.gameOverReason = GM_Reason::LOST;
      ShowToast("Level Failed...", TOAST_TYPE::GAME_LOST);
      CancelInvoke("commitGameOver");
      Invoke("commitGameOver", 2, [this] { commitGameOver(); });
      return;
    }
    checkShowExtraStrike();
  }
  isSameTurn = true;
  toggleStriker1Value(true);
  toggleStriker2Value(false);
  // The pots may be dropped only now, after processChallengeTurn has counted them or put them
  // back.
  turnPotList.clear();
  updateMovesOutput();
}

void GameManager::ChallengeLevelCleared() {
  LocalStorage& storage = LocalStorage::getInstance();
  const LEVEL_FROM campaign = storage.levelFrom;
  LevelCampaign& levels = LevelCampaign::Of(campaign);
  // A local copy, because the next level is handed to SetLevelPlaying below while the result and
  // the statistics need the one just cleared.
  const int level = storage.levelPlaying;
  const ChallengeTopBar* bar = TopBar();
  starsEarned = challenge::StarsForClear(bar != nullptr ? bar->Strikes() : 0, totalLivesInLevel);
  storage.isGameOver = true;
  storage.gameOverReason = GM_Reason::WON;
  // Levels count from 1 and the star list from 0, so level 5 is stored at index 4.
  levels.setStarsForLeve(level - 1, starsEarned);
  DataManager* menu = dataManager.Get();
  // Equality means a first clear, and it has to be tested before incrementCurrentLevelOn moves the
  // campaign on. Replaying level 3 with the campaign at 5 takes the other branch: stars are
  // stored, the reward is 0 and level 4 is next.
  if (level == levels.getCurrentLevelOnUI()) {
    levels.incrementCurrentLevelOn();
    const int reward = challenge::FirstClearReward(starsEarned, level, campaign);
    // This is the statistics entry; the coins are credited later by the result panel or by
    // CreditLevelReward.
    if (menu != nullptr) menu->Stats().addWinnings(reward);
    storage.setGameoverParams(GAME_MODE::CHALLENGE, TURN::PLAYER_1, 0, 0, 0, reward, level,
                              starsEarned);
    SetLevelPlaying(campaign, levels.getCurrentLevelOnUI());
    if (menu != nullptr) {
      if (campaign == LEVEL_FROM::ORIGINAL) {
        menu->Stats().setChallengeLevel(level);
      } else {
        menu->Stats().setObstacleLevel(level);
      }
    }
    ShowToast("Level Completed...", TOAST_TYPE::GAME_WON);
    if (menu != nullptr) menu->updateXpPoints();
  } else {
    storage.setGameoverParams(GAME_MODE::CHALLENGE, TURN::PLAYER_1, 0, 0, 0, 0, level, starsEarned);
    SetLevelPlaying(campaign, level + 1);
    ShowToast("KUDOS! Won Again...", TOAST_TYPE::GAME_WON);
  }
}

void GameManager::processChallengeTurn() {
  ChallengeTopBar* bar = TopBar();
  const int strikes = bar != nullptr ? bar->Strikes() : 0;
  int potted = 0;
  for (const platform::Handle<platform::GameObject>& pot : turnPotList)
    potted += CoinOf(pot.Get()) != nullptr ? 1 : 0;
  // Worked out before the branch below clears isStrikerPotted, which is one of its inputs.
  const int left = challenge::StrikesAfterShot(strikes, isStrikerPotted, potted);
  if (isStrikerPotted) {
    isQueenHolding = false;
    queenObjectRef.Reset();
    isStrikerPotted = false;
    for (const platform::Handle<platform::GameObject>& pot : turnPotList) {
      // Coins pocketed together with the striker do not count and go back on the board.
      if (CoinController* coin = CoinOf(pot.Get())) coin->resetCoinToPos();
    }
    if (bar != nullptr) bar->SetStrikes(left);
    SetComboCount("0");
    const DataManager* menu = dataManager.Get();
    if (CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr) {
      cheers->showCheer("Striker Potted", CHEER_TYPE::FOUL);
    }
    if (GameInfoBanner* banner = errorInfoBanner.Get()) {
      banner->showInfoBannerWithText("2 Strikes Lost");
    }
  } else if (potted > 0) {
    // A shot that pockets coins leaves the strikes alone and only refreshes the targets.
    if (bar != nullptr) bar->SetTargets(totalCoinsLeft);
  } else if (bar != nullptr) {
    bar->SetStrikes(left);
  }
  if (bar != nullptr) {
    if (StarbarLoader* stars = bar->starbarLoader.Get()) {
      stars->updateStarBar(totalCoinsLeft, totalCoinsInLevel, starsEarned);
    }
  }
}

void GameManager::checkShowExtraStrike() {
  // Markers are hidden first, so one lasts for a single shot unless the next step picks a pocket
  // again.
  for (int number = 1; number <= 4; ++number) {
    if (PocketController* pocket = Pocket(number)) pocket->hideExtraStriker();
  }
  const ChallengeTopBar* bar = TopBar();
  const challenge::MarkerStep step = challenge::NextMarker(
      turnsAfter, bar != nullptr ? bar->Strikes() : 1, platform::Engine::Current().random());
  // Kept even when no pocket is chosen (0), because the next shot's step starts from it.
  turnsAfter = step.turnsAfter;
  if (step.pocket == 0) return;
  if (PocketController* pocket = Pocket(step.pocket)) pocket->showExtraStriker();
}

void GameManager::extraStrike() {
  // The bar is the only store of the strike count, so the extra one counts in the next read by
  // processChallengeTurn or the star award.
  if (ChallengeTopBar* bar = TopBar()) bar->SetStrikes(bar->Strikes() + 1);
  if (GameInfoBanner* banner = tipInfoBanner.Get()) banner->showInfoBannerWithText("EXTRA STRIKE");
}

// Moves the campaign on without stars, reward or a result, then restarts.
void GameManager::loadNextLevelTest() {
  const LEVEL_FROM campaign = LocalStorage::getInstance().levelFrom;
  LevelCampaign::Of(campaign).incrementCurrentLevelOn();
  SetLevelPlaying(campaign, LocalStorage::getInstance().levelPlaying + 1);
  resetGame();
}

void GameManager::CommitChallengeGameOver(bool won) {
  DataManager* menu = dataManager.Get();
  if (!won) {
    // When the revive is offered, neither a loss nor a result panel is set off here; that is left
    // to the revive's outcome. A phone without a loaded video goes straight to the loss.
    if (!OnPhone() || hub::Ads_Wrapper::CheckLoaded()) {
      showReviveView();
      return;
    }
    hub::Ads_Wrapper::ShowInterstitial();
    ShowLevelResultPanel();
    matchLost();
    return;
  }
  hub::Ads_Wrapper::ShowInterstitial();
  // After the very first game the online invitation takes the panel's place. levelRewardSettled_
  // then stays false, so the reward is still open for CreditLevelReward.
  if (menu != nullptr && menu->Stats().played == 1 && playOnlinePopup) {
    if (PopupManager* popups = menu->popupManager.Get()) {
      popups->animatePopupTowardsScreen(*playOnlinePopup);
    }
  } else {
    ShowLevelResultPanel();
  }
  if (menu != nullptr && !isResultRecorded) menu->Stats().addGamesWon();
  isResultRecorded = true;
}

void GameManager::ShowLevelResultPanel() {
  // The panel credits a won level's reward as it shows it.
  levelRewardSettled_ = true;
  if (DataManager* menu = dataManager.Get()) menu->showSceneOverController();
}

void GameManager::CreditLevelReward() {
  if (levelRewardSettled_) return;
  // Set before the checks, so a second call does nothing even if this one finds no win to pay.
  levelRewardSettled_ = true;
  const LocalStorage& storage = LocalStorage::getInstance();
  if (!storage.lastGameInfo.has_value() || storage.lastGameInfo->wonIndex != TURN::PLAYER_1) {
    return;
  }
  const int reward = storage.lastGameInfo->rewardGot;
  // With 500 coins and a reward of 50 the balance becomes 550; a replayed level has reward 0 and
  // writes nothing.
  if (reward > 0) hub::TQ_StatsData::SetCoins(hub::TQ_StatsData::Coins() + reward);
}

// Covers leaving in the two seconds between a clear and its commit: it cancels the commit and does
// the bookkeeping itself. Once the result has been committed, the two flags keep the win and the
// reward from being added twice. Failed levels return early, with their pending commit untouched.
void GameManager::SettleChallengeBeforeLeaving() {
  const LocalStorage& storage = LocalStorage::getInstance();
  if (storage.game_Mode != GAME_MODE::CHALLENGE || storage.isOnlineMatch) return;
  if (!storage.isGameOver || storage.gameOverReason != GM_Reason::WON) return;
  CancelInvoke("commitGameOver");
  if (!isResultRecorded) {
    if (DataManager* menu = dataManager.Get()) menu->Stats().addGamesWon();
    isResultRecorded = true;
  }
  CreditLevelReward();
}

}  // namespace carrom
