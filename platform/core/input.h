#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class KeyCode {
  None,
  Escape,  // the device's back key
  Return,
  Space,
  Backspace,
  Tab,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  C,
  E,
  H,
  N,
  P,
  U,
  V,
  Z,
  LeftControl,
  F1,
  F12,
};

// Screen coordinates: pixels, origin at the lower-left corner, y up (as the engine's UI).
struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int pointerId = 0;
  Vector2 position;
};

// Keyboard and pointer state of the current frame. Backends (the window, the tests) queue
// events; the engine applies them at the start of the next frame.
class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  // Backend side.
  void QueueKeyDown(KeyCode key);
  void QueueKeyUp(KeyCode key);
  void QueuePointer(PointerEvent event);
  void QueueText(const std::string& text);

  // Engine side.
  void BeginFrame();
  const std::vector<PointerEvent>& PointerEventsThisFrame() const { return frame_pointer_; }

  bool KeyDown(KeyCode key) const { return down_.contains(key); }
  bool KeyHeld(KeyCode key) const { return held_.contains(key); }
  bool KeyUp(KeyCode key) const { return up_.contains(key); }
  bool PointerDown() const { return pointer_down_; }
  bool PointerHeld() const { return pointer_held_; }
  bool PointerUp() const { return pointer_up_; }
  Vector2 PointerPosition() const { return pointer_position_; }
  const std::string& Text() const { return frame_text_; }

 private:
  struct QueuedKey {
    KeyCode key;
    bool down;
  };
  std::vector<QueuedKey> queued_keys_;
  std::vector<PointerEvent> queued_pointer_;
  std::string queued_text_;

  std::unordered_set<KeyCode> down_, held_, up_;
  std::vector<PointerEvent> frame_pointer_;
  std::string frame_text_;
  bool pointer_down_ = false, pointer_held_ = false, pointer_up_ = false;
  Vector2 pointer_position_;
};

// The screen (or the window's drawable area), in pixels.
class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static float dpi();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);  // -1: never dim

  int widthPixels = 1080;
  int heightPixels = 1920;
  Rect safeAreaPixels{0, 0, 1080, 1920};
  float dotsPerInch = 160;
  int sleep = -2;
};

}  // namespace platform
