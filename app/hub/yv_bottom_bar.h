#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace hub {

class YV_BottomItem;

// The hub's bottom navigation: one item selected at a time, the first being home.
class YV_BottomBar : public InstanceOF<YV_BottomBar> {
 public:
  std::vector<platform::Handle<YV_BottomItem>> items;
  // Runs before every selection the player makes (not before the start-up one).
  platform::Event<> _hideEvents;
  platform::Handle<platform::GameObject> _bg;

  void Start() override { SetHome(); }

  // Selects the first item without running the hide events.
  void SetHome();
  void SetSelected(YV_BottomItem* item, bool isForced);
  void Show();
  void Hide();
};

// One item of the bottom bar: its icon lifts and its background grows while it is selected.
class YV_BottomItem : public platform::Component {
 public:
  static constexpr float kSelectedIconY = 25;
  static constexpr float kDeselectedIconY = 11;
  static constexpr float kSelectedHeight = 189;
  static constexpr float kDeselectedHeight = 179;
  static constexpr float kSelectSeconds = 0.2f;
  static constexpr float kDeselectSeconds = 0.1f;

  platform::Color _focusColor;
  platform::Color _baseColor;
  platform::Color _bgFocusColor;
  platform::Color _bgBaseColor;
  platform::Handle<platform::Image> _bg;
  platform::Handle<platform::Image> _icon;
  platform::Handle<platform::Text> _itemLable;
  platform::Handle<platform::RectTransform> _bgRect;

  void Click_Action();
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

 private:
  bool selected_ = false;
  platform::Tween iconTween_;
  platform::Tween sizeTween_;
};

}  // namespace hub
