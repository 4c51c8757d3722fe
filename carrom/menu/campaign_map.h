#pragma once

#include <string>

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class AppController;
class DataManager;
class LevelCardBtn;
class LevelCardHolder;
class WhichTargetView;

// A campaign's level map (basic or advanced, the twins differ only by levelFrom; LevelManager and
// SkillShotManager are the two): pages of twelve cards over the player's progress, the
// pre-level popup and the start of a level. Its start reads the campaign's level list.
class CampaignMap : public platform::Component {
 public:
  static constexpr int kCardsPerPage = 12;

  LEVEL_FROM levelFrom = LEVEL_FROM::ORIGINAL;
  platform::Handle<LevelCardHolder> levelCardHolder;
  int currentSetSelected = 0;  // the page shown, from 0
  platform::Handle<platform::Text> currentSetOnTxt;
  platform::Handle<platform::Text> currentSetSelectedTxt;
  platform::Handle<WhichTargetView> whichTargetView;
  platform::Handle<platform::GameObject> infoView;
  platform::Handle<platform::GameObject> viewBg;
  platform::Handle<platform::GameObject> backBtn;
  platform::Handle<platform::GameObject> nextBtn;
  platform::Handle<platform::GameObject> prevBtn;
  platform::Handle<DataManager> dataManager;
  platform::Handle<AppController> appController;

  void Start() override;

  void showCurrentLevelUIDelay();
  void showCurrentLevelUI();
  void previousLevelAction();
  void nextLevelAction();
  void launchLevelBtnAction(LevelCardBtn& levelCardBtn);
  void showViewTargetView();
  void showWhichTargetUIDelay();
  void whichTargetCloseAction();
  void whichTargetReadyAction();
  void StartChallengeMatch();
  void launchTutorialLevel();
  void hidePrevLevelHolder();
  void hideNextLevelHolder();
  void showInfoView();
  void hideInfoView();

 private:
  void DrawPage(int cards);
  void FindObjects();
};

// "Last Page: 0N" / "Current Page: 0N": at least two digits.
std::string LastPageText(int progress);
std::string CurrentPageText(int page);

}  // namespace carrom
