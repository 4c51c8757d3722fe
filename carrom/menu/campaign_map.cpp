/*
 * Draws a campaign's levels in pages of cards and carries a tapped level through the target popup
 * into a match. The tapped number is parked in TQ_StatsData until the popup is closed or accepted;
 * closing resets it to -1, while accepting hands it to campaign::SetLevelPlaying and starts the
 * match. Each way of turning pages ends in DrawPage, which works from currentSetSelected, so that
 * field must be set first. The menu objects are found by name and searched for again before use,
 * because their handles may still be empty after Start.
 */
#include "carrom/menu/campaign_map.h"

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/campaign_source.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/level_cards.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/scene_markers.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/menu/which_target_view.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/text.h"

namespace carrom {

// Pages count from 1 in the text. Progress 107 gives 107 / 12 + 1 = 9, shown as 09, and 108 gives
// 10, so the padding ends at 108. That bound is nine pages of kCardsPerPage and has to change with
// it.
std::string LastPageText(int progress) {
  const int page = progress / CampaignMap::kCardsPerPage + 1;
  return (progress < 108 ? "Last Page: 0" : "Last Page: ") + std::to_string(page);
}

// Takes a page counted from 0: page 8 reads 09 and page 9 reads 10.
std::string CurrentPageText(int page) {
  return (page + 1 <= 9 ? "Current Page: 0" : "Current Page: ") + std::to_string(page + 1);
}

// Searches only for handles that are still empty, so an object assigned earlier is kept and
// repeated calls are harmless.
void CampaignMap::FindObjects() {
  if (!appController) {
    if (platform::GameObject* object = platform::GameObject::Find("AppController"))
      appController = object->GetComponent<AppController>();
  }
  if (!dataManager) {
    if (platform::GameObject* object = platform::GameObject::Find("DataManager"))
      dataManager = object->GetComponent<DataManager>();
  }
}

void CampaignMap::Start() {
  FindObjects();
  campaign::ReadListOnce(levelFrom);
}

void CampaignMap::showCurrentLevelUIDelay() {
  // Cancelling first leaves one pending draw however often this is called within the delay. The
  // name must match the one given to Invoke.
  CancelInvoke("showCurrentLevelUI");
  Invoke("showCurrentLevelUI", 0.2, [this] { showCurrentLevelUI(); });
}

void CampaignMap::showCurrentLevelUI() {
  // Opens on the page that holds the next level to clear: progress 25 gives 25 / 12 = 2, the third
  // page.
  currentSetSelected = std::max(0, campaign::Progress(levelFrom)) / kCardsPerPage;
  DrawPage(kCardsPerPage);
}

void CampaignMap::previousLevelAction() {
  // On the first page the index stays at 0 and the same page is drawn again.
  if (currentSetSelected > 0) --currentSetSelected;
  DrawPage(kCardsPerPage);
}

void CampaignMap::nextLevelAction() {
  const int count = campaign::Count(levelFrom);
  // With 30 levels, page 0 moves on to 12 cards and page 1 to the last 30 - 24 = 6; on page 2, 36
  // >= 30 stops the move without a redraw.
  if ((currentSetSelected + 1) * kCardsPerPage >= count) return;
  ++currentSetSelected;
  DrawPage(std::min(kCardsPerPage, count - currentSetSelected * kCardsPerPage));
}

void CampaignMap::DrawPage(int cards) {
  const int progress = campaign::Progress(levelFrom);
  if (LevelCardHolder* holder = levelCardHolder.Get()) {
    holder->hideLevelBtns();
    // The holder's fields are filled before setLevelsUI, whose arguments carry only the campaign
    // and its level count.
    holder->levelOn_Global = progress;
    holder->levelsStartIndex = currentSetSelected * kCardsPerPage;
    holder->totalLevelsToDraw = cards;
    holder->setLevelsUI(levelFrom, campaign::Count(levelFrom));
  }
  if (platform::Text* text = currentSetOnTxt.Get()) text->SetText(LastPageText(progress));
  if (platform::Text* text = currentSetSelectedTxt.Get())
    text->SetText(CurrentPageText(currentSetSelected));
}

void CampaignMap::launchLevelBtnAction(LevelCardBtn& levelCardBtn) {
  const int number = levelCardBtn.ShownNumber();
  // Returning here leaves the parked level as it was and opens no popup.
  if (number < 0) {
    platform::Log::Warning("A level card without a number was tapped");
    return;
  }
  hub::TQ_StatsData::SetLevelOnTemp(number);
  showViewTargetView();
}

void CampaignMap::showViewTargetView() {
  WhichTargetView* popup = whichTargetView.Get();
  if (popup == nullptr) return;
  // The popup is filled for this campaign before either way of showing it below.
  popup->setWhichTargetView(levelFrom);
  FindObjects();
  if (DataManager* menu = dataManager.Get()) {
    if (PopupManager* popups = menu->popupManager.Get()) {
      popups->animatePopupTowardsScreen(popup->gameObject());
      return;
    }
  }
  // Reached when there is no menu or no popup manager: the popup appears without the animation.
  popup->gameObject().SetActive(true);
}

void CampaignMap::showWhichTargetUIDelay() {
  // The 0.4 s wait outlasts the 0.2 s of showCurrentLevelUIDelay, so when the menu asks for both,
  // the page is due before the popup.
  CancelInvoke("showViewTargetView");
  Invoke("showViewTargetView", 0.4, [this] { showViewTargetView(); });
}

namespace {
void PopOut(DataManager* menu, WhichTargetView* popup) {
  if (popup == nullptr) return;
  PopupManager* popups = menu != nullptr ? menu->popupManager.Get() : nullptr;
  if (popups != nullptr) {
    popups->animatePopupAwayFromScreen(popup->gameObject());
  } else {
    popup->gameObject().SetActive(false);
  }
}
}  // namespace

void CampaignMap::whichTargetCloseAction() {
  hub::TQ_StatsData::SetLevelOnTemp(-1);
  FindObjects();
  PopOut(dataManager.Get(), whichTargetView.Get());
}

void CampaignMap::whichTargetReadyAction() {
  FindObjects();
  PopOut(dataManager.Get(), whichTargetView.Get());
  // The parked number has to be read before the next line resets it to -1, and the game mode has
  // to be set before StartChallengeMatch shows the game screen.
  campaign::SetLevelPlaying(levelFrom, hub::TQ_StatsData::LevelOnTemp());
  hub::TQ_StatsData::SetLevelOnTemp(-1);
  LocalStorage::getInstance().game_Mode = GAME_MODE::CHALLENGE;
  StartChallengeMatch();
  if (DataManager* menu = dataManager.Get()) menu->playLevelStartClip();
}

void CampaignMap::StartChallengeMatch() {
  // Stored before the menu is looked up, so the campaign is recorded even when the method returns
  // early.
  LocalStorage::getInstance().levelFrom = levelFrom;
  FindObjects();
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  if (levelFrom == LEVEL_FROM::SKILL_SHOT) {
    menu->hideTopBar();
    menu->hideBottomBar();
  }
  if (UI_Manager* home = menu->uiManager.Get()) home->showGameScreen();
}

void CampaignMap::launchTutorialLevel() {
  // No card was tapped on this path, so level 1 is parked here for the ready action to read.
  hub::TQ_StatsData::SetLevelOnTemp(1);
  whichTargetReadyAction();
}

namespace {
// The page slides off one side, jumps to the other and slides in to the middle.
void SlidePage(LevelCardHolder* holder, float out, float in) {
  if (holder == nullptr) return;
  platform::Transform& transform = holder->transform();
  const float width = static_cast<float>(platform::Engine::Current().screen().widthPixels);
  // The callback runs after the first slide, when the page may already be gone, so it holds a
  // handle and looks the object up again instead of keeping the reference.
  platform::Handle<platform::GameObject> page(&holder->gameObject());
  // On a screen 1000 wide, out 2 and in -1 move the page to x = 2000 in 0.4 s, jump it to -1000,
  // then bring it to 500 in 0.2 s.
  platform::Tweens::NewSequence()
      .Append(platform::DOMoveX(transform, out * width, 0.4f))
      .AppendCallback([page, in, width] {
        platform::GameObject* live = page.Get();
        if (live == nullptr) return;
        platform::Vector3 position = live->transform().position();
        position.x = in * width;
        live->transform().SetPosition(position);
      })
      .Append(platform::DOMoveX(transform, width / 2, 0.2f))
      .SetLink(holder->gameObject());
}
}  // namespace

void CampaignMap::hidePrevLevelHolder() {
  SlidePage(levelCardHolder.Get(), 2, -1);
}

void CampaignMap::hideNextLevelHolder() {
  SlidePage(levelCardHolder.Get(), -1, 2);
}

void CampaignMap::showInfoView() {
  if (platform::GameObject* view = infoView.Get()) view->SetActive(true);
}

void CampaignMap::hideInfoView() {
  if (platform::GameObject* view = infoView.Get()) view->SetActive(false);
}

}  // namespace carrom
