#pragma once

#include "platform/core/component.h"

namespace carrom {

// The events that may trigger a generated reply of the room opponent.
enum class CHAT_TYPE { WELCOME = 0, LATE = 1, RESPONSE = 2, JUSTSEND = 3 };

// The room match's chat panel. The panel itself comes with the full menu, so it holds only the
// entries the match calls: shown in room matches, hidden otherwise; nothing answers.
class MultiplayerUiController : public platform::Component {
 public:
  void thinkReplyForP2(CHAT_TYPE /*chatType*/, int /*sentByP1*/) {}
  void showChatPanel() {}
  void hideChatPanel() {}
};

}  // namespace carrom
