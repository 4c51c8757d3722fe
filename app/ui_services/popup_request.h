#pragma once

#include <functional>
#include <string>

namespace hub {

// One message for Popup_Message.
struct PopupRequest {
  std::string title;
  std::string subtitle;
  std::string message;
  std::string confirmText;
  std::string cancelText;
  std::function<void()> onConfirm;  // may be none
  std::function<void()> onCancel;   // may be none
  bool useDualButtons = false;
  float autoCloseTime = 0;  // seconds of game time; 0: no auto close
  int priority = 0;         // not read: the queue is first in, first out
};

}  // namespace hub
