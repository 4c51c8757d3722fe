#pragma once

#include <functional>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "sudoku/stats/definition_assets.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace hub {

// One entry of the achievements page: the achievement's name and icon, a tick when earned,
// and the whole entry faded while it is not.
class YV_AchievementButton : public platform::Component {
 public:
  static constexpr float kEarnedAlpha = 1.0f;
  static constexpr float kNotEarnedAlpha = 0.4f;

  platform::Handle<platform::Text> _text;
  platform::Handle<platform::Image> _icon;
  platform::Handle<platform::CanvasGroup> _canvasGroup;
  platform::Handle<platform::GameObject> _tick;
  AchievementDefinition definition;
  bool isEarned = false;

  void SetUI();
};

// How an entry is made: a fresh copy under a parent, as from a designer's template.
struct AchievementButtonTemplate {
  std::function<YV_AchievementButton*(platform::GameObject* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// The achievements page: one entry per achievement definition, earned ones first.
class YV_Achievements : public InstanceOF<YV_Achievements> {
 public:
  AchievementDatabase dataSet;
  platform::Handle<platform::GameObject> _bg;
  AchievementButtonTemplate _prefab_Button;
  bool isCreated = false;
  std::vector<platform::Handle<YV_AchievementButton>> achievementsList;  // in display order
  platform::Handle<platform::GameObject> _content;

  void ViewPage();
  void HidePage();
  // Creates the entries the first time; then refreshes every entry and puts the earned ones
  // first, each group in id order.
  void Setup();
};

}  // namespace hub
