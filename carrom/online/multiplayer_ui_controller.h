#pragma once

#include "platform/core/component.h"

namespace carrom {

// The events that may trigger a generated reply of the room opponent.
enum class CHAT_TYPE { WELCOME = 0, LATE = 1, RESPONSE = 2, JUSTSEND = 3 };

// The room match's chat panel. It comes with online play; until then it holds only the entries
// the match and the menu call, and nothing answers.
class MultiplayerUiController : public platform::Component {
 public:
  void thinkReplyForP2(CHAT_TYPE /*chatType*/, int /*sentByP1*/) {}
  void hideChatBox() {}
  void hideChatTextBox() {}
};

}  // namespace carrom
