// The room match's chat on a seeded random source and the manual clock: the reply odds, the
// bubbles' timelines, the phrase box built once, and the guards (no match, an emoji outside the
// list, a box whose buttons and emoji differ in count), and the match's popups and the room
// result lying over the chat and the status icon.

#include <map>
#include <string>

#include "carrom/common/local_storage.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/chat_rules.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using chat::EmojiReply;

TEST(ChatRulesTest, TheReplyOdds) {
  platform::Random random(11);
  constexpr int kDraws = 40000;
  struct Row {
    CHAT_TYPE type;
    int sentByP1;
    EmojiReply reply;
    double odds;
  };
  // The second column is the emoji the player sent, or -1 for none. Without one the type sets the
  // odds, and a RESPONSE schedules nothing. With one, even emoji 0, the odds are 0.495 whatever
  // the type, as the two last rows show. Each row counts only the reply it names.
  const Row rows[] = {
      {CHAT_TYPE::WELCOME, -1, EmojiReply::Schedule, 0.2},
      {CHAT_TYPE::LATE, -1, EmojiReply::EmojiZeroNow, 0.1},
      {CHAT_TYPE::RESPONSE, -1, EmojiReply::Schedule, 0.0},
      {CHAT_TYPE::JUSTSEND, -1, EmojiReply::Schedule, 0.495},
      {CHAT_TYPE::RESPONSE, 4, EmojiReply::Schedule, 0.495},
      {CHAT_TYPE::WELCOME, 0, EmojiReply::Schedule, 0.495},
  };
  for (const Row& row : rows) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i)
      hits += chat::DecideEmojiReply(random, row.type, row.sentByP1) == row.reply ? 1 : 0;
    // At 40000 draws a share near one half strays by about 0.0025, so the 0.01 allowed is four
    // deviations.
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, row.odds, 0.01)
        << static_cast<int>(row.type) << " " << row.sentByP1;
  }
  int replies = 0;
  std::map<chat::PhraseReply::Kind, int> kinds;
  // Both start outside the expected range on the wrong side, so the first draw replaces them.
  float shortest = 10;
  float longest = 0;
  for (int i = 0; i < kDraws; ++i) {
    replies += chat::DecidePhraseReply(random) ? 1 : 0;
    const chat::PhraseReply reply = chat::DrawPhraseReply(random, 12);
    ++kinds[reply.kind];
    // The index is read against the list its kind names: the 12 emoji passed in, or the 26
    // phrases. Mixing the two up would let a phrase index run past the emoji.
    EXPECT_LT(reply.index, reply.kind == chat::PhraseReply::Kind::Emoji ? 12 : 26);
    const float delay = chat::DrawReplyDelay(random);
    shortest = std::min(shortest, delay);
    longest = std::max(longest, delay);
  }
  EXPECT_NEAR(static_cast<double>(replies) / kDraws, 49.75 / 60, 0.01);
  // The kind is drawn apart from the decision to reply. Emoji take what phrases leave, 1 - 0.829 =
  // 0.171, and "Thanks" takes 0.19 of the phrase share, about 0.158.
  EXPECT_NEAR(static_cast<double>(kinds[chat::PhraseReply::Kind::Emoji]) / kDraws, 1 - 49.75 / 60,
              0.01);
  EXPECT_NEAR(static_cast<double>(kinds[chat::PhraseReply::Kind::Thanks]) / kDraws,
              49.75 / 60 * 0.19, 0.01);
  EXPECT_GE(shortest, 0.3f);
  EXPECT_LE(longest, 2.2f);
  EXPECT_EQ(chat::kPhrases.front(), "Awesome");
  // The position matters as well as the text, since phrases are picked by index.
  EXPECT_EQ(chat::kPhrases[7], "Thanks");
  EXPECT_EQ(chat::kPhrases.back(), "Royal Master");
}

// Each test starts in the main menu, outside a match; those that need one call OpenRoomMatch
// first.
class ChatTest : public CarromTest {
 protected:
  void SetUp() override {
    CarromTest::SetUp();
    Open(hub::CoreScene::MainMenu_Carrom);
  }

  // A room match opened as the menu opens one, with the player on turn.
  void OpenRoomMatch() {
    // A failed ASSERT in this helper ends the helper only, and the calling test runs on.
    LocalStorage& storage = LocalStorage::getInstance();
    storage.resetLocalStorage();
    storage.game_Mode = GAME_MODE::CPU;
    SetUpRoom(0, 0);
    OpenMatchFromTheMenu();
    ASSERT_EQ(ActiveScene(), "Game_Carrom");
    ASSERT_TRUE(StepUntilReady());
    // The turn is forced because the match may start with either side, and the opponent's answers
    // are scheduled only while player 1 is on turn.
    Referee().currentPlayerTurn = TURN::PLAYER_1;
  }

  static MultiplayerUiController& Chat() { return *Menu().multiplayerUiController.Get(); }
  // This also asks for active parents, where activeSelf reads the object's own flag alone. A
  // bubble can therefore have its flag set while the panel around it is hidden.
  static bool Shown(const platform::Handle<platform::GameObject>& object) {
    return object->activeInHierarchy();
  }
};

TEST_F(ChatTest, OutsideAMatchTheChatDoesNothing) {
  MultiplayerUiController& chat = Chat();
  EXPECT_FALSE(Shown(chat.chatPanel));
  chat.sendChatButtonAction(0);
  EXPECT_FALSE(chat.chatboxP1->activeSelf());
  EXPECT_FALSE(chat.chatboxP2->activeSelf());
  // This call would schedule a reply about every second time in a match, so fifty silent calls
  // leave practically no room for luck.
  for (int i = 0; i < 50; ++i)
    chat.thinkReplyForP2(CHAT_TYPE::JUSTSEND, -1);
  chat.thinkTextReplyForP2(CHAT_TYPE::RESPONSE, "Hi");
  // Without a name, IsInvoking covers any pending call, emoji and phrase replies alike.
  EXPECT_FALSE(chat.IsInvoking());
  // The two lists must have equal counts, or the emoji box refuses to open.
  EXPECT_EQ(chat.smileyList.size(), 12u);
  EXPECT_EQ(chat.chatItems.size(), 12u);
}

TEST_F(ChatTest, ThePlayersEmojiShowsAndTheOpponentSometimesAnswers) {
  OpenRoomMatch();
  MultiplayerUiController& chat = Chat();
  EXPECT_TRUE(Shown(chat.chatPanel));
  TapNamed("ChatButton");
  ASSERT_TRUE(chat.chatBox->activeSelf());
  // One index links the button, its picture and the emoji that is sent, so button 5 has to show
  // emoji 5.
  EXPECT_EQ(chat.chatItems[5]->sprite(), chat.smileyList[5]);
  EXPECT_EQ(Played("sfx_chatOpen"), 1);
  // An emoji outside the list does nothing, not even close the box.
  chat.sendChatButtonAction(12);
  // 12 is the first index past the list and 40 lies well beyond it; the player's side and the
  // opponent's each have their own guard.
  chat.sendChatP2(40);
  EXPECT_TRUE(chat.chatBox->activeSelf());
  EXPECT_FALSE(chat.chatboxP1->activeSelf());
  EXPECT_FALSE(chat.chatboxP2->activeSelf());

  TapNamed("ChatEmoji5");
  EXPECT_FALSE(chat.chatBox->activeSelf());
  EXPECT_TRUE(chat.chatboxP1->activeSelf());
  EXPECT_EQ(chat.chatboxP1Main->sprite(), chat.smileyList[5]);
  harness.StepSeconds(0.25);
  EXPECT_EQ(Played("chat_sound"), 1);
  // The bubble is still up after 0.25 + 1.05 = 1.3 s and gone after another 0.2 s.
  harness.StepSeconds(1.05);
  EXPECT_TRUE(chat.chatboxP1->activeSelf());
  harness.StepSeconds(0.2);
  EXPECT_FALSE(chat.chatboxP1->activeSelf());

  // The bubble's end asks for an answer: about half are answered, 0.3 to 2.2 s later.
  harness.StepSeconds(2.5);
  // The 2.5 s just stepped outlast the longest reply delay of 2.2 s, so no answer to the tapped
  // emoji can disturb the counting below.
  chat.chatboxP2->SetActive(false);
  int answered = 0;
  constexpr int kTries = 1000;
  for (int i = 0; i < kTries; ++i) {
    // Clearing the pending call first makes each try count for itself; otherwise one scheduled
    // reply would be counted again in all later tries. The clock stands still meanwhile, so none
    // of them fires.
    chat.CancelInvoke();
    chat.thinkReplyForP2(CHAT_TYPE::RESPONSE, i % 12);
    answered += chat.IsInvoking("replyInTimeP2") ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(answered) / kTries, 0.495, 0.05);
  chat.CancelInvoke();
  // A call may decide against a reply, so this repeats until one is pending.
  while (!chat.IsInvoking("replyInTimeP2"))
    chat.thinkReplyForP2(CHAT_TYPE::RESPONSE, 1);
  harness.StepSeconds(0.25);
  const bool early = chat.chatboxP2->activeSelf();
  // Together 0.25 + 2.0 = 2.25 s cover the longest delay, so the reply has fired by now whatever
  // delay was drawn.
  harness.StepSeconds(2.0);
  EXPECT_TRUE(early || chat.chatboxP2->activeSelf());
  EXPECT_FALSE(chat.IsInvoking("replyInTimeP2"));
  // With the turn passed, nothing answers.
  Referee().currentPlayerTurn = TURN::PLAYER_2;
  chat.CancelInvoke();
  for (int i = 0; i < 30; ++i)
    chat.thinkReplyForP2(CHAT_TYPE::RESPONSE, 3);
  EXPECT_FALSE(chat.IsInvoking());
}

TEST_F(ChatTest, ThePhraseBoxIsBuiltOnceAndPhrasesGetReplies) {
  OpenRoomMatch();
  MultiplayerUiController& chat = Chat();
  TapNamed("ChatTextButton");
  ASSERT_TRUE(chat.chatTextBox->activeSelf());
  // One child for each phrase. The count is read again after closing and reopening, when a second
  // build would show as 52.
  EXPECT_EQ(chat.chatItemHolder->transform().childCount(), 26);
  EXPECT_TRUE(chat.hasChatMade);
  TapNamed("ChatTextButton");
  EXPECT_FALSE(chat.chatTextBox->activeSelf());
  TapNamed("ChatTextButton");
  EXPECT_EQ(chat.chatItemHolder->transform().childCount(), 26);
  // The emoji box and the phrase box take turns; the back key closes the open one.
  TapNamed("ChatButton");
  EXPECT_TRUE(chat.chatBox->activeSelf());
  EXPECT_FALSE(chat.chatTextBox->activeSelf());
  PressEscape();
  EXPECT_FALSE(chat.chatBox->activeSelf());
  // The open box uses up the back key, so the match is not left.
  EXPECT_EQ(ActiveScene(), "Game_Carrom");

  TapNamed("ChatTextButton");
  TapNamed("ChatItem2");
  EXPECT_FALSE(chat.chatTextBox->activeSelf());
  EXPECT_TRUE(chat.chatTextBoxP1->activeSelf());
  EXPECT_EQ(chat.chatTextP1->text(), "Good Game");
  // The phrase box is locked while the player's own phrase bubble is up and opens again once it
  // ends, between 2.15 and 2.25 s after the tap.
  EXPECT_FALSE(chat.canOpenTextBox);
  harness.StepSeconds(2.15);
  EXPECT_TRUE(chat.chatTextBoxP1->activeSelf());
  harness.StepSeconds(0.1);
  EXPECT_FALSE(chat.chatTextBoxP1->activeSelf());
  EXPECT_TRUE(chat.canOpenTextBox);

  // A missing or empty text sends nothing.
  chat.chatTextButtonAction(nullptr);
  chat.chatTextAction("");
  EXPECT_FALSE(chat.chatTextBoxP1->activeSelf());
  EXPECT_FALSE(chat.chatTextBoxP2->activeSelf());

  // About 83 % of phrases get a reply: a phrase ("Thanks" among them) or an emoji.
  int replied = 0;
  constexpr int kTries = 1000;
  for (int i = 0; i < kTries; ++i) {
    chat.CancelInvoke();
    chat.thinkTextReplyForP2(CHAT_TYPE::RESPONSE, "Hi");
    replied += chat.IsInvoking("replyTextInTimeP2") ? 1 : 0;
  }
  // The deviation at 1000 tries is about 0.012, so 0.04 allows a little over three.
  EXPECT_NEAR(static_cast<double>(replied) / kTries, 0.83, 0.04);
  chat.CancelInvoke();
  std::map<std::string, int> answers;
  for (int i = 0; i < 60; ++i) {
    // Both bubbles are hidden first, so the one found active afterwards was opened by this very
    // call. The step is called directly, which spares waiting for its delay.
    chat.chatTextBoxP2->SetActive(false);
    chat.chatboxP2->SetActive(false);
    chat.replyTextInTimeP2();
    if (chat.chatTextBoxP2->activeSelf()) {
      ++answers[chat.chatTextP2->text() == "Thanks" ? "thanks" : "phrase"];
    } else if (chat.chatboxP2->activeSelf()) {
      ++answers["emoji"];
    }
  }
  // The rarest kinds come up about 9 or 10 times in 60 answers, so a kind that never appears
  // points to the draw and hardly to chance.
  EXPECT_GT(answers["thanks"], 0);
  EXPECT_GT(answers["phrase"], 0);
  EXPECT_GT(answers["emoji"], 0);
}

TEST_F(ChatTest, AWelcomeEmojiOnlyWhenThePlayerStartsAndABoxOfTheWrongSizeNeverOpens) {
  OpenRoomMatch();
  MultiplayerUiController& chat = Chat();
  int scheduled = 0;
  for (int i = 0; i < 400; ++i) {
    chat.CancelInvoke();
    chat.thinkReplyForP2(CHAT_TYPE::WELCOME, -1);
    scheduled += chat.IsInvoking("replyInTimeP2") ? 1 : 0;
  }
  // About 80 of the 400 calls should schedule a welcome; 0.06 is three deviations.
  EXPECT_NEAR(scheduled / 400.0, 0.2, 0.06);
  // The slow-turn rule needs the player on turn, which the clock never raises it for.
  Referee().currentPlayerTurn = TURN::PLAYER_2;
  // A LATE emoji is shown at once and not scheduled, so the bubble is what gets checked. At odds
  // of 0.1, a hundred calls would almost surely have shown one.
  for (int i = 0; i < 100; ++i)
    chat.thinkReplyForP2(CHAT_TYPE::LATE, -1);
  EXPECT_FALSE(chat.chatboxP2->activeSelf());

  chat.hideChatBox();
  // This leaves 11 buttons for 12 emoji, the mismatch that has to keep the box shut.
  chat.chatItems.pop_back();
  chat.canOpenChatBox = false;
  chat.chatButtonAction();
  EXPECT_FALSE(chat.chatBox->activeSelf());

  // Home hides the whole panel.
  Menu().uiManager->showHomeScreen();
  Settle();
  EXPECT_FALSE(Shown(chat.chatPanel));
}

TEST_F(ChatTest, TheMatchsPopupsAndTheRoomResultTakeTheTapsOverTheChat) {
  OpenRoomMatch();
  MultiplayerUiController& chat = Chat();
  DisconnectedChecker& checker = *Menu().disconnectedChecker.Get();
  platform::GameObject* chatButton = platform::GameObject::Find("ChatButton");
  platform::GameObject* statusIcon = &checker.statusButton->gameObject();
  // A tap where a control lies, whatever now covers it.
  const auto tapAt = [this](platform::GameObject* control) {
    // The layout is brought up to date before the rectangle is read, so the tap lands where the
    // control lies now.
    platform::UiSystem::Get().LayoutNow();
    harness.TapAt(control->transformAs<platform::RectTransform>().WorldRect().center());
    harness.StepSeconds(0.1);
  };
  // Both parts must be closed beforehand, since a tap on an open chat box would close it and hide
  // the failure.
  const auto expectCovered = [&](const std::string& cover) {
    SCOPED_TRACE(cover);
    tapAt(chatButton);
    EXPECT_FALSE(chat.chatBox->activeSelf());
    tapAt(statusIcon);
    EXPECT_FALSE(checker.toastBg->activeSelf());
  };

  // Uncovered, the places answer.
  tapAt(chatButton);
  ASSERT_TRUE(chat.chatBox->activeSelf());
  tapAt(chatButton);
  ASSERT_FALSE(chat.chatBox->activeSelf());
  tapAt(statusIcon);
  ASSERT_TRUE(checker.toastBg->activeSelf());
  // The toast goes away by itself within 2.5 s and has to be gone before the covered checks.
  harness.StepSeconds(2.5);
  ASSERT_FALSE(checker.toastBg->activeSelf());

  Referee().showGamePaused();
  harness.StepSeconds(0.6);
  ASSERT_TRUE(Referee().gamePausedPanel->activeInHierarchy());
  // The chat still shows beneath the popup, so its silence comes from the cover and not from a
  // hidden panel.
  EXPECT_TRUE(Shown(chat.chatPanel));
  Snapshot("carrom_room_paused_over_chat.png");
  expectCovered("pause popup");
  Referee().hideGamePaused();
  harness.StepSeconds(0.6);

  Referee().showLeavePopup();
  harness.StepSeconds(0.6);
  ASSERT_TRUE(Referee().leavePopup->activeInHierarchy());
  expectCovered("leave popup");
  Referee().leavePopupNoAction();
  harness.StepSeconds(0.6);

  // The result is stored before the screen opens, with player 1 as the TURN value and zeros for
  // the rest.
  LocalStorage::getInstance().setGameoverParams(GAME_MODE::CPU, TURN::PLAYER_1, 0, 0, 0, 0, 0, 0);
  Menu().showMultiplayerGameOver();
  harness.StepSeconds(3);
  // The screen type is confirmed first, so the taps below are known to meet the result and not a
  // screen still changing.
  ASSERT_EQ(Menu().screen_type, SCREEN_TYPE::GAMEOVER_MULTIPLAYER);
  Snapshot("carrom_room_result_over_chat.png");
  expectCovered("room result");
}

}  // namespace
}  // namespace carrom::carromtest
