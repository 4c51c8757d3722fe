#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

// The carrom menu's top bar: the home header (avatar, coins, the hub button) on the home screen,
// a title everywhere else. Every coin write of the profile lands in txt_CoinValue of the live
// instance (the carrom installer sets the profile's hook).
class Global_Topbar : public hub::InstanceOF<Global_Topbar> {
 public:
  std::vector<platform::Handle<platform::GameObject>> homeOnly;
  platform::Handle<platform::GameObject> noHomeTextObj;  // the title, with a Text
  platform::Handle<platform::Image> avatarProfile;
  platform::Handle<platform::Text> txt_CoinValue;
  platform::Handle<platform::GameObject> downloadUpdate;
  // Designer objects no code touches.
  platform::Handle<platform::GameObject> alertIcon;
  platform::Handle<platform::GameObject> buttonCoin;
  platform::Handle<platform::GameObject> buttonGems;
  platform::Handle<platform::Text> txt_GemsValue;
  platform::Handle<platform::Text> txt_levelOn;
  platform::Handle<platform::GameObject> rateUs;
  platform::Handle<platform::GameObject> rewardButton;

  void Start() override;
  void OnDestroy() override;

  // Home mode: the header shown, the title hidden; title mode the other way round, with text.
  void ShowHomeHeader();
  void ShowTitle(const std::string& title);
  // Back to the hub: the menu hidden, the hub's menu asked for.
  void Click_Sudoku();
};

// The five tabs: home, levels, shop, settings, exit.
class Global_BottomBar : public platform::Component {
 public:
  platform::Handle<DataManager> dataManager;
  platform::Handle<platform::Image> homeBg;
  platform::Handle<platform::Image> levelBg;
  platform::Handle<platform::Image> shopBg;
  platform::Handle<platform::Image> adBg;  // the settings tab
  platform::Handle<platform::Image> exitBg;
  platform::Color seleted;
  platform::Color notSelected;

  void homeButtonAction();
  void levelButtonAction();
  void shopButtonAction();
  void adButtonAction();
  void exitButtonAction();
  // Every tab unselected, then the tab of the screen (if it has one) selected.
  void setSelection(SCREEN_TYPE choice);
};

}  // namespace carrom
