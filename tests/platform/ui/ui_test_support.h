#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/build.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_system.h"
#include "tests/support/harness.h"

namespace uitest {

// A harness whose screen is a phone-sized portrait (the canvas reference by default).
inline void SetScreen(kvtest::Harness& harness, int width, int height) {
  platform::Screen& screen = harness.engine().screen();
  screen.widthPixels = width;
  screen.heightPixels = height;
  screen.safeAreaPixels = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

// Where an element is on screen now (laid out first).
inline platform::Rect ScreenRectOf(platform::GameObject* element) {
  platform::UiSystem::Get().LayoutNow();
  return platform::RectTransformUtility::ScreenRect(platform::RectOf(element));
}
inline platform::Vector2 CenterOf(platform::GameObject* element) {
  return ScreenRectOf(element).center();
}

inline void Queue(kvtest::Harness& harness, platform::PointerEvent::Type type,
                  platform::Vector2 position, int pointerId = 0) {
  platform::PointerEvent event;
  event.type = type;
  event.position = position;
  event.pointerId = pointerId;
  harness.engine().input().QueuePointer(event);
}

// Each of these is one frame.
inline void Down(kvtest::Harness& harness, platform::Vector2 position) {
  Queue(harness, platform::PointerEvent::Type::Down, position);
  harness.Step();
}
inline void MoveTo(kvtest::Harness& harness, platform::Vector2 position) {
  Queue(harness, platform::PointerEvent::Type::Move, position);
  harness.Step();
}
inline void Up(kvtest::Harness& harness, platform::Vector2 position) {
  Queue(harness, platform::PointerEvent::Type::Up, position);
  harness.Step();
}
// A press and release at one point, in one frame.
inline void Tap(kvtest::Harness& harness, platform::Vector2 position) {
  Queue(harness, platform::PointerEvent::Type::Down, position);
  Queue(harness, platform::PointerEvent::Type::Up, position);
  harness.Step();
}
inline void Tap(kvtest::Harness& harness, platform::GameObject* element) {
  Tap(harness, CenterOf(element));
}

// A fresh temporary file path (the folder goes with the harness).
inline std::string TempPng(kvtest::Harness& harness, const std::string& name) {
  return harness.dataDir() + "/" + name + ".png";
}

}  // namespace uitest
