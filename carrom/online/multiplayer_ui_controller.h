#pragma once

#include <functional>
#include <string>
#include <vector>

#include "carrom/online/chat_rules.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class GameManager;

// The room match's chat panel, part of the persistent carrom menu: the player sends an emoji
// bubble or one of the quick phrases, and the simulated opponent answers with bubbles generated
// on the device, after a random delay and by chance. Nothing is sent over a network. The match
// shows the panel only in room matches.
class MultiplayerUiController : public platform::Component {
 public:
  static const std::vector<std::string>& listChats();

  // The whole panel (buttons, boxes and bubbles); the match shows and hides it.
  platform::Handle<platform::GameObject> chatPanel;
  std::vector<platform::Sprite> smileyList;
  platform::Handle<platform::GameObject> chatBox;
  std::vector<platform::Handle<platform::Image>> chatItems;
  bool canOpenChatBox = false;
  platform::Handle<platform::GameObject> chatboxP1;
  platform::Handle<platform::GameObject> chatboxP2;
  platform::Handle<platform::Image> chatboxP1bg;
  platform::Handle<platform::Image> chatboxP1Main;
  platform::Handle<platform::Image> chatboxP2bg;
  platform::Handle<platform::Image> chatboxP2Main;
  platform::Handle<platform::GameObject> chatTextBox;
  // Makes one phrase button (with a text child) under the holder: the designer's template.
  std::function<platform::Button*(platform::GameObject& holder)> chatItem;
  platform::Handle<platform::GameObject> chatItemHolder;
  bool hasChatMade = false;
  platform::Handle<platform::GameObject> chatTextBoxP1;
  platform::Handle<platform::GameObject> chatTextBoxP2;
  platform::Handle<platform::Text> chatTextP1;
  platform::Handle<platform::Text> chatTextP2;
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle chatSound;
  platform::AudioClipHandle chatOpenSound;
  platform::AudioClipHandle buttonSound;      // loaded, not played
  bool canOpenTextBox = true;                 // not read
  platform::Handle<GameManager> gameManager;  // not used

  void Start() override;

  void showChatPanel();
  void hideChatPanel();
  void chatButtonAction();
  void openChatBox();
  void fillChatItems();
  void hideChatBox();
  void hideChatTextBox();
  void sendChatButtonAction(int index);
  void sendChatP1(int index);
  void sendChatP2(int index);
  void openChatTextBox();
  void chatTextButtonAction(platform::Text* txtBox);
  void chatTextAction(const std::string& textValue);
  void thinkReplyForP2(CHAT_TYPE chatType, int sentByP1);
  void thinkTextReplyForP2(CHAT_TYPE chatType, const std::string& recivedTxt);
  void replyInTimeP2();
  void replyTextInTimeP2();

 private:
  void LoadClips();
  void EmojiBubble(bool playerOne, int index);
  void PhraseBubble(bool playerOne, const std::string& text);
  int EmojiCount() const { return static_cast<int>(smileyList.size()); }
};

}  // namespace carrom
