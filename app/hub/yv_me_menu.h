#pragma once

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "services/store/shop_data.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

// The "Me" page: statistics, settings, how to play, the privacy page and the remove-ads
// purchase.
class YV_MeMenu : public platform::Component {
 public:
  platform::Handle<platform::GameObject> _bg;
  ShopData_Item _removeAds;  // the catalogue's remove-ads item
  platform::Handle<platform::GameObject> btn_removeAds;

  // Shows the page; the remove-ads button only while ads are not removed.
  void Show();
  void Hide();

  void Click_Statistics();
  void Click_Settings();
  void Click_HowToPlay();
  void Click_PrivacyPolicy();
  void Click_Rules() {}
  void Click_Help() {}
  void Click_AboutGame() {}
  // Buys the remove-ads item; a confirmed purchase grants its reward and hides the button.
  void Click_RemoveAds();
};

// One row of the me-menu, with its separator line when it has one.
class YV_MeButton : public platform::Component {
 public:
  platform::Handle<platform::Image> _icon;
  platform::Handle<platform::Text> _text;
  platform::Handle<platform::GameObject> _line;
  bool hasLine = false;

  void Start() override;
};

// The how-to-play panel.
class YV_HowTo : public InstanceOF<YV_HowTo> {
 public:
  platform::Handle<platform::GameObject> _bg;

  void Show();
  void Hide();
};

}  // namespace hub
