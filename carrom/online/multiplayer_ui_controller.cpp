/*
 * Runs the chat of a match: it opens and closes the emoji and phrase boxes, shows timed bubbles
 * for both players and decides on the simulated replies. A tap leads to EmojiBubble or
 * PhraseBubble, whose tween hides the bubble at its end and, for player one only, asks a think
 * method for an answer. That method may schedule a named Invoke, which comes back through the same
 * bubble code as player two. Opening one box closes the other, and the referee found by name
 * supplies the turn.
 */
#include "carrom/online/multiplayer_ui_controller.h"

#include "carrom/common/carrom_sound.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::GameObject;

bool Showing(const platform::Handle<GameObject>& object) {
  const GameObject* live = object.Get();
  return live != nullptr && live->activeSelf();
}

// The match's referee by its object's name; null outside a match.
const GameManager* Referee() {
  const GameObject* object = GameObject::Find("GameManager");
  return object != nullptr ? object->GetComponent<GameManager>() : nullptr;
}

// False when no referee is found, which also stops the think methods from answering outside a
// match.
bool PlayerOneHasTheTurn() {
  const GameManager* referee = Referee();
  return referee != nullptr && referee->currentPlayerTurn == TURN::PLAYER_1;
}

}  // namespace

const std::vector<std::string>& MultiplayerUiController::listChats() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> phrases(chat::kPhrases.begin(), chat::kPhrases.end());
  return phrases;
}

void MultiplayerUiController::Start() {
  // A source or clip that is already set is kept; just the missing ones are made or loaded.
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  LoadClips();
}

void MultiplayerUiController::LoadClips() {
  if (chatSound == nullptr) chatSound = LoadClip("Sounds/chat_sound");
  if (chatOpenSound == nullptr) chatOpenSound = LoadClip("Sounds/sfx_chatOpen");
  if (buttonSound == nullptr) buttonSound = LoadClip("Sounds/sfx2_button2");
}

void MultiplayerUiController::showChatPanel() {
  platform::SetActive(chatPanel, true);
}

void MultiplayerUiController::hideChatPanel() {
  hideChatBox();
  hideChatTextBox();
  platform::SetActive(chatPanel, false);
}

void MultiplayerUiController::chatButtonAction() {
  if (Showing(chatBox)) {
    hideChatBox();
  } else {
    openChatBox();
  }
}

void MultiplayerUiController::openChatBox() {
  // Must come before the test below, since this call is what sets canOpenChatBox. The flag stays
  // true once the item and emoji counts have matched.
  fillChatItems();
  if (!canOpenChatBox) return;
  hideChatTextBox();
  platform::SetActive(chatBox, true);
  PlayOneShotAudio(audioSource.Get(), chatOpenSound, 1);
}

void MultiplayerUiController::fillChatItems() {
  if (chatItems.size() != smileyList.size()) return;
  canOpenChatBox = true;
  for (std::size_t k = 0; k < chatItems.size(); ++k) {
    if (platform::Image* item = chatItems[k].Get()) item->SetSprite(smileyList[k]);
  }
}

void MultiplayerUiController::hideChatBox() {
  platform::SetActive(chatBox, false);
}

void MultiplayerUiController::hideChatTextBox() {
  platform::SetActive(chatTextBox, false);
}

void MultiplayerUiController::sendChatButtonAction(int index) {
  const GameManager* referee = Referee();
  if (referee == nullptr) return;
  // In an online match the tap speaks for player one whoever has the turn. Otherwise the bubble
  // appears on the side of the player whose turn it is.
  if (LocalStorage::getInstance().isOnlineMatch) {
    sendChatP1(index);
  } else if (referee->currentPlayerTurn == TURN::PLAYER_2) {
    sendChatP2(index);
  } else if (referee->currentPlayerTurn == TURN::PLAYER_1) {
    sendChatP1(index);
  }
}

void MultiplayerUiController::sendChatP1(int index) {
  EmojiBubble(true, index);
}

void MultiplayerUiController::sendChatP2(int index) {
  EmojiBubble(false, index);
}

void MultiplayerUiController::EmojiBubble(bool playerOne, int index) {
  // Tested before the box closes, so a bad index changes nothing on screen. It also keeps the
  // smileyList access below in range.
  if (index < 0 || index >= EmojiCount()) return;
  hideChatBox();
  const platform::Handle<GameObject>& bubble = playerOne ? chatboxP1 : chatboxP2;
  platform::Image* background = (playerOne ? chatboxP1bg : chatboxP2bg).Get();
  platform::Image* main = (playerOne ? chatboxP1Main : chatboxP2Main).Get();
  GameObject* live = bubble.Get();
  if (live == nullptr || main == nullptr) return;
  const platform::Sprite& emoji = smileyList[static_cast<std::size_t>(index)];
  if (background != nullptr) background->SetSprite(emoji);
  main->SetSprite(emoji);
  platform::Transform& shape = main->transform();
  // Stops the sequence of an earlier bubble, which has this transform as its target. Without this,
  // a second emoji sent 1 s after the first would be hidden by the first one's ending 0.4 s later.
  platform::DOKill(shape);
  shape.SetLocalScale({0, 0, 1});
  live->SetActive(true);
  // The callbacks run later, when the panel or bubble may be gone, so they hold handles and look
  // the objects up again.
  platform::Handle<MultiplayerUiController> self(this);
  platform::Handle<GameObject> shown(live);
  platform::Sequence sequence = platform::Tweens::NewSequence();
  // The steps add up to 1.4 s: 0.2 s growing, 1 s at full size and 0.2 s shrinking, then the
  // callback hides the bubble.
  sequence.Append(platform::DOScale(shape, 1, 0.2f));
  sequence.AppendInterval(1);
  sequence.Append(platform::DOScale(shape, 0, 0.2f));
  sequence.AppendCallback([self, shown, playerOne, index] {
    if (GameObject* object = shown.Get()) object->SetActive(false);
    MultiplayerUiController* chat = self.Get();
    // Player two's bubbles ask for no reply, so one answer can't set off another.
    if (chat != nullptr && playerOne) chat->thinkReplyForP2(CHAT_TYPE::RESPONSE, index);
  });
  // Placed at 0.2 s from the start, as the picture reaches full size, although it is added after
  // the closing steps.
  sequence.InsertCallback(0.2f, [self] {
    if (MultiplayerUiController* chat = self.Get())
      PlayOneShotAudio(chat->audioSource.Get(), chat->chatSound, 0.5f);
  });
  sequence.SetTarget(&shape).SetLink(*live);
}

void MultiplayerUiController::openChatTextBox() {
  // The phrase buttons are made on the first opening and reused afterwards; the flag prevents a
  // second set under the holder.
  if (!hasChatMade) {
    GameObject* holder = chatItemHolder.Get();
    if (holder != nullptr && chatItem) {
      for (const std::string& phrase : listChats()) {
        platform::Button* button = chatItem(*holder);
        if (button == nullptr) continue;
        platform::Text* text = button->GetComponentInChildren<platform::Text>(true);
        if (text != nullptr) text->SetText(phrase);
        // The click reads the phrase from the button's own label, so what is sent is the text
        // shown at that moment.
        platform::Handle<platform::Text> own(text);
        platform::Handle<MultiplayerUiController> self(this);
        button->onClick.Subscribe([self, own] {
          if (MultiplayerUiController* chat = self.Get()) chat->chatTextButtonAction(own.Get());
        });
      }
    }
    hasChatMade = true;
  }
  if (Showing(chatTextBox)) {
    hideChatTextBox();
    return;
  }
  hideChatBox();
  platform::SetActive(chatTextBox, true);
  PlayOneShotAudio(audioSource.Get(), chatOpenSound, 1);
}

void MultiplayerUiController::chatTextButtonAction(platform::Text* txtBox) {
  if (txtBox == nullptr || txtBox->text().empty()) return;
  canOpenTextBox = false;
  hideChatTextBox();
  PhraseBubble(true, txtBox->text());
}

void MultiplayerUiController::chatTextAction(const std::string& textValue) {
  if (textValue.empty()) return;
  PhraseBubble(false, textValue);
}

void MultiplayerUiController::PhraseBubble(bool playerOne, const std::string& text) {
  GameObject* bubble = (playerOne ? chatTextBoxP1 : chatTextBoxP2).Get();
  if (bubble == nullptr) return;
  if (platform::Text* label = (playerOne ? chatTextP1 : chatTextP2).Get()) label->SetText(text);
  bubble->SetActive(true);
  platform::Handle<MultiplayerUiController> self(this);
  platform::Handle<GameObject> shown(bubble);
  // The sequence below has the bubble as its target, so this finds the previous one. A phrase sent
  // 1.5 s after another would otherwise vanish after 0.7 s, when the first reaches its 2.2 s mark.
  platform::Tweens::Kill(bubble);
  platform::Sequence sequence = platform::Tweens::NewSequence();
  sequence.InsertCallback(0.2f, [self] {
    if (MultiplayerUiController* chat = self.Get())
      PlayOneShotAudio(chat->audioSource.Get(), chat->chatSound, 0.5f);
  });
  // The text is captured as a copy, because the caller's string may have changed or gone by the
  // time this runs.
  sequence.InsertCallback(2.2f, [self, shown, playerOne, text] {
    if (GameObject* object = shown.Get()) object->SetActive(false);
    MultiplayerUiController* chat = self.Get();
    if (chat == nullptr || !playerOne) return;
    chat->thinkTextReplyForP2(CHAT_TYPE::RESPONSE, text);
    chat->canOpenTextBox = true;
  });
  sequence.SetTarget(bubble).SetLink(*bubble);
}

void MultiplayerUiController::thinkReplyForP2(CHAT_TYPE chatType, int sentByP1) {
  // The turn is read when player one's bubble closes, not when it was sent.
  if (!PlayerOneHasTheTurn()) return;
  platform::Random& random = platform::Engine::Current().random();
  switch (chat::DecideEmojiReply(random, chatType, sentByP1)) {
    case chat::EmojiReply::None:
      return;
    case chat::EmojiReply::EmojiZeroNow:
      sendChatP2(0);
      return;
    case chat::EmojiReply::Schedule:
      // Drops a reply still waiting under this name, so that at most one emoji reply is pending.
      // Phrase replies use their own name and are not affected.
      CancelInvoke("replyInTimeP2");
      Invoke("replyInTimeP2", chat::DrawReplyDelay(random), [this] { replyInTimeP2(); });
      return;
  }
}

// Both arguments are ignored: whether an answer comes, and which one, does not depend on the
// phrase received.
void MultiplayerUiController::thinkTextReplyForP2(CHAT_TYPE /*chatType*/,
                                                  const std::string& /*recivedTxt*/) {
  if (!PlayerOneHasTheTurn()) return;
  platform::Random& random = platform::Engine::Current().random();
  if (!chat::DecidePhraseReply(random)) return;
  CancelInvoke("replyTextInTimeP2");
  Invoke("replyTextInTimeP2", chat::DrawReplyDelay(random), [this] { replyTextInTimeP2(); });
}

void MultiplayerUiController::replyInTimeP2() {
  // An empty list leaves no index to draw.
  if (EmojiCount() == 0) return;
  sendChatP2(platform::Engine::Current().random().Range(0, EmojiCount()));
}

void MultiplayerUiController::replyTextInTimeP2() {
  // The emoji count goes into the draw because reply.index points into smileyList for an emoji,
  // but into listChats for a phrase.
  const chat::PhraseReply reply =
      chat::DrawPhraseReply(platform::Engine::Current().random(), EmojiCount());
  switch (reply.kind) {
    case chat::PhraseReply::Kind::Emoji:
      sendChatP2(reply.index);
      return;
    case chat::PhraseReply::Kind::Thanks:
      chatTextAction("Thanks");
      return;
    case chat::PhraseReply::Kind::Phrase:
      chatTextAction(listChats()[static_cast<std::size_t>(reply.index)]);
      return;
  }
}

}  // namespace carrom
