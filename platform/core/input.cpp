/*
 * Turns queued backend events into a per-frame snapshot of keys, pointer and text. The Queue
 * methods only append; BeginFrame applies the queues in arrival order, so answers stay the same
 * until it runs again. The static getters read that snapshot, and the Screen values, through the
 * current Engine.
 */
#include "platform/core/input.h"

#include "platform/core/engine.h"

namespace platform {

bool Input::GetKeyDown(KeyCode key) {
  return Engine::Current().input().KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
  return Engine::Current().input().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return Engine::Current().input().KeyUp(key);
}
// Only button 0 maps to the pointer; other buttons read false.
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && Engine::Current().input().PointerDown();
}
bool Input::GetMouseButton(int button) {
  return button == 0 && Engine::Current().input().PointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && Engine::Current().input().PointerUp();
}
Vector2 Input::mousePosition() {
  return Engine::Current().input().PointerPosition();
}
const std::string& Input::inputString() {
  return Engine::Current().input().Text();
}

void Input::QueueKeyDown(KeyCode key) {
  queued_keys_.push_back({key, true});
}
void Input::QueueKeyUp(KeyCode key) {
  queued_keys_.push_back({key, false});
}
void Input::QueuePointer(PointerEvent event) {
  queued_pointer_.push_back(event);
}
void Input::QueueText(const std::string& text) {
  queued_text_ += text;
}

// Down and up sets last one frame, while held_ carries over. A key pressed and released between
// two frames ends up in both down_ and up_ but not in held_.
void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  for (const QueuedKey& queued : queued_keys_) {
    if (queued.down) {
      // A repeated down event for a key still held is not a new press.
      if (!held_.contains(queued.key)) down_.insert(queued.key);
      held_.insert(queued.key);
    } else {
      held_.erase(queued.key);
      up_.insert(queued.key);
    }
  }
  queued_keys_.clear();

  // The swap hands last frame's events to the queue, so the clear must follow or they would be
  // applied again.
  frame_pointer_.swap(queued_pointer_);
  queued_pointer_.clear();
  pointer_down_ = false;
  pointer_up_ = false;
  for (const PointerEvent& event : frame_pointer_) {
    // The last event sets the position, whatever its type.
    pointer_position_ = event.position;
    if (event.type == PointerEvent::Type::Down) {
      pointer_down_ = true;
      pointer_held_ = true;
    } else if (event.type == PointerEvent::Type::Up) {
      pointer_up_ = true;
      pointer_held_ = false;
    }
  }
  frame_text_.swap(queued_text_);
  queued_text_.clear();
}

int Screen::width() {
  return Engine::Current().screen().widthPixels;
}
int Screen::height() {
  return Engine::Current().screen().heightPixels;
}
Rect Screen::safeArea() {
  return Engine::Current().screen().safeAreaPixels;
}
float Screen::dpi() {
  return Engine::Current().screen().dotsPerInch;
}
int Screen::sleepTimeout() {
  return Engine::Current().screen().sleep;
}
void Screen::SetSleepTimeout(int value) {
  Engine::Current().screen().sleep = value;
}

}  // namespace platform
