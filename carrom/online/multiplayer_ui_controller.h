#pragma once

#include "carrom/online/chat_rules.h"
#include "platform/core/component.h"

namespace carrom {

// The room match's chat panel. It comes with online play; until then it holds only the entries
// the match and the menu call, and nothing answers.
class MultiplayerUiController : public platform::Component {
 public:
  void thinkReplyForP2(CHAT_TYPE /*chatType*/, int /*sentByP1*/) {}
  void hideChatBox() {}
  void hideChatTextBox() {}
};

}  // namespace carrom
