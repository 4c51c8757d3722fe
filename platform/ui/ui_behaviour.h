#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"

namespace platform {

class Canvas;
class CanvasGroup;
class RectMask2D;
class Graphic;
class Selectable;
class LayoutSource;
class LayoutController;

// What the UI pass finds on one object, gathered in one walk over its components.
struct UiParts {
  static constexpr int kMaxLayoutParts = 6;
  Canvas* canvas = nullptr;
  CanvasGroup* groups[2] = {nullptr, nullptr};
  RectMask2D* mask = nullptr;
  Graphic* graphic = nullptr;  // one drawn element an object, as the engine allows
  Selectable* selectable = nullptr;
  LayoutSource* sources[kMaxLayoutParts] = {};
  int sourceCount = 0;
  LayoutController* controllers[kMaxLayoutParts] = {};
  int controllerCount = 0;

  void AddSource(LayoutSource* source) {
    if (sourceCount < kMaxLayoutParts) sources[sourceCount++] = source;
  }
  void AddController(LayoutController* controller) {
    if (controllerCount < kMaxLayoutParts) controllers[controllerCount++] = controller;
  }
  void AddGroup(CanvasGroup* group) {
    if (groups[0] == nullptr) {
      groups[0] = group;
    } else if (groups[1] == nullptr) {
      groups[1] = group;
    }
  }
};

// Base of the UI's components. Each tells the UI pass what part it plays.
class UiBehaviour : public Component {
 public:
  virtual void CollectUiParts(UiParts& /*parts*/) {}

  // The RectTransform of its object, or null on an object without one.
  RectTransform* rectTransform() const {
    return dynamic_cast<RectTransform*>(&gameObject().transform());
  }
};

}  // namespace platform
