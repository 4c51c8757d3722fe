#include "platform/ui/back_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

class BackActionsTest : public ::testing::Test {
 protected:
  // One back-key press, as the window reports it: down in one frame, up in the next.
  void PressBackKey() {
    harness.engine().input().QueueKeyDown(KeyCode::Escape);
    harness.Step();
    harness.engine().input().QueueKeyUp(KeyCode::Escape);
    harness.Step();
  }

  // An entry that notes its name when it runs.
  BackActions::Id Note(GameObject* element, const std::string& name) {
    return BackActions::Get().Register(*element, [this, name] { ran.push_back(name); });
  }

  kvtest::Harness harness;
  std::vector<std::string> ran;
};

TEST_F(BackActionsTest, ThePressActsOnTheTopmostShownEntryOnly) {
  GameObject* screen = MakeCanvas("Screen", 0);
  GameObject* page = MakeRect(screen, "Page");
  GameObject* pageClose = MakeRect(page, "PageClose");
  GameObject* sheet = MakeRect(screen, "Sheet");
  GameObject* popups = MakeCanvas("Popups", 50);
  GameObject* popup = MakeRect(popups, "Popup");
  GameObject* controller = CreateGameObject("Controller");

  // Registered in an order unlike the drawing order, which is what counts.
  Note(popup, "popup");
  Note(controller, "screen's own");
  Note(sheet, "sheet");
  Note(pageClose, "page close");
  Note(page, "page");

  const struct {
    std::vector<GameObject*> hide;
    const char* runs;
  } cases[] = {
      {{}, "popup"},                   // a higher canvas is over every element of a lower one
      {{popup}, "sheet"},              // a later sibling is over an earlier one
      {{popup, sheet}, "page close"},  // a child is over its parent
      {{popup, sheet, pageClose}, "page"},
      {{popup, sheet, page}, "screen's own"},  // outside the UI: below all of it
      {{popup, sheet, page, controller}, ""},
  };
  for (const auto& c : cases) {
    for (GameObject* each : {popup, sheet, page, pageClose, controller})
      each->SetActive(true);
    for (GameObject* hidden : c.hide)
      hidden->SetActive(false);
    ran.clear();
    PressBackKey();
    EXPECT_EQ(ran,
              c.runs[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.runs})
        << c.runs;
  }

  // A canvas switched off takes its elements off the screen; a destroyed element leaves.
  for (GameObject* each : {popup, sheet, page, pageClose, controller})
    each->SetActive(true);
  popups->GetComponent<Canvas>()->SetEnabled(false);
  Destroy(sheet);
  harness.Step();
  ran.clear();
  PressBackKey();
  EXPECT_EQ(ran, std::vector<std::string>{"page close"});
}

TEST_F(BackActionsTest, BetweenEqualPlacesTheLaterRegistrationWinsAndUnregisterLeaves) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeRect(canvas, "Panel");
  const BackActions::Id first = Note(panel, "first");
  const BackActions::Id second = Note(panel, "second");
  EXPECT_NE(first, 0u);
  EXPECT_EQ(BackActions::Get().Topmost(), panel);
  PressBackKey();
  BackActions::Get().Unregister(second);
  PressBackKey();
  BackActions::Get().Unregister(first);
  PressBackKey();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(BackActions::Get().Topmost(), nullptr);
  EXPECT_FALSE(BackActions::Get().Press());
}

TEST_F(BackActionsTest, ABlockerHoldsEveryPressOffWhileItAnswersTrue) {
  GameObject* canvas = MakeCanvas("Canvas");
  Note(MakeRect(canvas, "Panel"), "panel");
  bool fading = true;
  const BackActions::Id blocker = BackActions::Get().AddBlocker([&fading] { return fading; });
  PressBackKey();
  EXPECT_TRUE(BackActions::Get().Blocked());
  EXPECT_TRUE(ran.empty());
  // Nothing is kept for later: the press held off is gone.
  fading = false;
  harness.StepFrames(2);
  EXPECT_TRUE(ran.empty());
  PressBackKey();
  EXPECT_EQ(ran, std::vector<std::string>{"panel"});

  fading = true;
  BackActions::Get().RemoveBlocker(blocker);
  EXPECT_FALSE(BackActions::Get().Blocked());
  PressBackKey();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(BackActionsTest, ABackButtonTakesPartWhileShownAndPressesAsATap) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* below = MakeRect(canvas, "Below");
  Note(below, "below");
  GameObject* popup = MakeRect(canvas, "Popup");
  int closes = 0;
  Button* close = MakeButton(popup, "Close", "Close", [&closes] { ++closes; });
  AddBackButton(*close);

  PressBackKey();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(ran.empty());

  // Hidden, it is out; shown again, in.
  popup->SetActive(false);
  PressBackKey();
  EXPECT_EQ(ran, std::vector<std::string>{"below"});
  popup->SetActive(true);
  PressBackKey();
  EXPECT_EQ(closes, 2);

  // A button that a tap would not press is not pressed, and the key goes no further down.
  close->SetInteractable(false);
  PressBackKey();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(ran.size(), 1u);

  Destroy(popup);
  harness.Step();
  PressBackKey();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(BackActionsTest, AnActionMayCloseItselfAndShowTheNextOneForTheNextPress) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* first = MakeRect(canvas, "First");
  GameObject* second = MakeRect(canvas, "Second");
  second->SetActive(false);
  auto* firstBack = first->AddComponent<BackAction>();
  firstBack->action = [&] {
    ran.push_back("first");
    first->SetActive(false);
    second->SetActive(true);
  };
  second->AddComponent<BackAction>()->action = [&] {
    ran.push_back("second");
    Destroy(second);
  };
  PressBackKey();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  PressBackKey();
  PressBackKey();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
