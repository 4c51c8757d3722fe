/*
 * Drives toggles, sliders, input fields and scroll views with queued pointer, text and key events,
 * then checks the widgets' state and the events they report. The Widgets fixture builds a fresh
 * harness and canvas for each test; Typing and Scrolling add one widget to it, with lists or
 * helpers around that widget. Queued input takes effect when a frame runs, so the helpers queue
 * first and step after.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

// Members are built in the order they are declared: the harness has to stay first so that an
// engine is there when MakeCanvas runs.
class Widgets : public ::testing::Test {
 protected:
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
};

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
  GameObject* row = MakeRect(canvas, "Row");
  auto* group = row->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    Toggle* toggle = MakeToggle(row, "T" + std::to_string(i), "Option", false);
    // 88 tall and 150 apart, at y -100, -250 and -400, so a tap on one centre cannot land on a
    // neighbour.
    Place(&toggle->gameObject(), {0, 1}, {480, 88}, {40, -100.0f - 150.0f * i});
    toggle->SetGroup(group);
    toggle->onValueChanged.Subscribe(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  harness.Step();  // the group starts: one must be on
  EXPECT_TRUE(toggles[0]->isOn());
  changes.clear();

  uitest::Tap(harness, &toggles[2]->gameObject());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The order counts: the toggle that was on reports off before the tapped one reports on, and
  // toggle 1, which did not change, reports nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));

  // Tapping the one that is on keeps it on; with switching off allowed it goes off.
  uitest::Tap(harness, &toggles[2]->gameObject());
  EXPECT_TRUE(toggles[2]->isOn());
  group->SetAllowSwitchOff(true);
  uitest::Tap(harness, &toggles[2]->gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());

  // Turned on from code, the others go off too.
  toggles[1]->SetIsOn(true);
  // Switching off is still allowed, but that does not let two be on: toggle 1 goes off because
  // toggle 0 came on.
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
}

TEST_F(Widgets, ToggleShowsItsGraphicOnlyWhileOn) {
  Toggle* toggle = MakeToggle(canvas, "Toggle", "Sound", false);
  // With no transition the alpha is 0 or 1 at once; a fade could still be part way after the tap's
  // single frame.
  toggle->SetToggleTransition(Toggle::ToggleTransition::None);
  EXPECT_FLOAT_EQ(toggle->graphic()->tint().a, 0);
  uitest::Tap(harness, &toggle->gameObject());
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(toggle->graphic()->tint().a, 1);
  toggle->SetInteractable(false);
  uitest::Tap(harness, &toggle->gameObject());
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(Widgets, SliderTakesItsValueFromWhereItIsPressedAndDragged) {
  Slider* slider = MakeSlider(canvas, "Slider", 0, 1, 0);
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  // The handle slides over the slider's width less 28 units at each end.
  const Rect track = uitest::ScreenRectOf(&slider->gameObject());
  const float left = track.x + 28;
  const float width = track.width - 56;
  // Turns a fraction of the slide area into a screen point: 0 and 1 are its two ends, 1.5 lies
  // past the right one.
  auto at = [&](float t) { return Vector2{left + width * t, track.center().y}; };

  uitest::Tap(harness, at(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
  harness.Drag(at(0.25f), at(0.75f), 4);
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
  harness.Drag(at(0.75f), at(1.5f), 2);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_GE(values.size(), 4u);

  // The fill and the handle follow the value.
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 1);
  // Moves the handle without an event; count is taken after it, so only the two SetValue calls
  // could add to the list.
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.5f);
  const std::size_t count = values.size();
  slider->SetValue(0.5f);  // no change: no event
  slider->SetValue(0.6f);
  EXPECT_EQ(values.size(), count + 1);

  struct Case {
    float min, max;
    bool whole;
    Slider::Direction direction;
    float at;
    float expected;
  };
  // The value is min + (max - min) * at, rounded for whole numbers: 0.32 of 0..10 is 3.2 and gives
  // 3, 0.36 gives 4. Right to left the fraction is turned round, so 0.2 reads as 0.8.
  const Case cases[] = {
      {0, 10, true, Slider::Direction::LeftToRight, 0.32f, 3},
      {0, 10, true, Slider::Direction::LeftToRight, 0.36f, 4},
      {-1.35f, 1.35f, false, Slider::Direction::LeftToRight, 0.5f, 0},
      {0, 1, false, Slider::Direction::RightToLeft, 0.2f, 0.8f},
      {5, 10, false, Slider::Direction::LeftToRight, 0.0f, 5},
  };
  // One slider serves all the cases, so each sets all four properties. In the last, the minimum of
  // 5 is briefly above the old maximum of 1; the tap comes after both are set.
  for (const Case& c : cases) {
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetDirection(c.direction);
    uitest::Tap(harness, at(c.at));
    EXPECT_NEAR(slider->value(), c.expected, 0.02f) << c.min << ".." << c.max << " at " << c.at;
  }
}

TEST_F(Widgets, SliderPressedOnItsHandleDoesNotJump) {
  Slider* slider = MakeSlider(canvas, "Slider", 0, 1, 0.5f);
  const Vector2 handle = uitest::CenterOf(&slider->handleRect()->gameObject());
  // 10 pixels off the handle's centre. The drag keeps that offset, so the press changes nothing
  // and only the distance counts: 58.4 of 584 is 0.1, from 0.5 to 0.6.
  uitest::Down(harness, handle + Vector2{10, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  uitest::MoveTo(harness, handle + Vector2{10 + 58.4f, 0});  // a tenth of the slide area
  uitest::Up(harness, handle + Vector2{10 + 58.4f, 0});
  EXPECT_NEAR(slider->value(), 0.6f, 0.01f);
}

class Typing : public Widgets {
 protected:
  InputField* field = MakeInputField(canvas, "Field", "Email");
  std::vector<std::string> edits;
  std::vector<std::string> ends;
  std::vector<std::string> submits;
  std::vector<bool> keyboard;

  // Each lambda captures this and writes to the fixture's lists, so a subscription added here
  // needs its own Clear in TearDown.
  void SetUp() override {
    field->onValueChanged.Subscribe([this](std::string text) { edits.push_back(text); });
    field->onEndEdit.Subscribe([this](std::string text) { ends.push_back(text); });
    field->onSubmit.Subscribe([this](std::string text) { submits.push_back(text); });
    UiSystem::Get().SetTextInputHook(
        [this](bool active, const Rect&) { keyboard.push_back(active); });
  }
  void TearDown() override {
    // The engine goes after this fixture's members: nothing may call back into them then.
    field->onValueChanged.Clear();
    field->onEndEdit.Clear();
    field->onSubmit.Clear();
    UiSystem::Get().SetTextInputHook({});
  }
  void Type(const std::string& text) {
    harness.engine().input().QueueText(text);
    harness.Step();
  }
  // Press and release take a frame each, so the key is no longer held when the next one is sent.
  void Key(KeyCode key) {
    harness.engine().input().QueueKeyDown(key);
    harness.Step();
    harness.engine().input().QueueKeyUp(key);
    harness.Step();
  }
};

TEST_F(Typing, TapFocusesAndTypedKeysEditAtTheCaret) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  uitest::Tap(harness, &field->gameObject());
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(keyboard, std::vector<bool>{true});
  EXPECT_TRUE(field->placeholder()->enabled());

  // Left puts the caret before the "o", "l" makes "hello", right returns to the end, and the "!"
  // is typed and erased again. The caret ends at 11 because it counts characters; the text is 12
  // bytes, the "\xc3\xb6" being one character of two.
  Type("helo");
  Key(KeyCode::LeftArrow);
  Type("l");
  Key(KeyCode::RightArrow);
  Type("!");
  Key(KeyCode::Backspace);
  Type(" w\xc3\xb6rld");  // UTF-8
  EXPECT_EQ(field->text(), "hello w\xc3\xb6rld");
  EXPECT_EQ(field->caretPosition(), 11);
  EXPECT_EQ(field->textComponent()->text(), field->text());
  EXPECT_FALSE(field->placeholder()->enabled());
  EXPECT_EQ(edits.front(), "helo");

  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submits, std::vector<std::string>{"hello w\xc3\xb6rld"});
  EXPECT_EQ(ends, submits);
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
}

TEST_F(Typing, TappingElsewhereEndsTheEdit) {
  uitest::Tap(harness, &field->gameObject());
  Type("a@b.c");
  uitest::Tap(harness, {50, 50});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"a@b.c"});
  EXPECT_TRUE(submits.empty());
}

TEST_F(Typing, CharacterLimitCountsCharacters) {
  field->SetCharacterLimit(4);
  field->ActivateInputField();
  // Five characters in seven bytes. The limit of 4 keeps six bytes; counted in bytes it would stop
  // after the "t".
  Type("\xc3\xa9t\xc3\xa9s!");  // é t é s !
  EXPECT_EQ(field->text(), "\xc3\xa9t\xc3\xa9s");
  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(Typing, ContentTypesFilterWhatGoesIn) {
  struct Case {
    InputField::ContentType type;
    std::string typed;
    std::string kept;
  };
  using T = InputField::ContentType;
  // A minus is kept only at the start, so "1-2" gives "12" and "--5" gives "-5". Alphanumeric
  // drops the accented letter too. The address loses its space, its second @ and the second of two
  // dots in a row.
  const Case cases[] = {
      {T::Standard, "Any <b>text</b> 1", "Any <b>text</b> 1"},
      {T::IntegerNumber, "-12a3", "-123"},
      {T::IntegerNumber, "1-2", "12"},
      {T::IntegerNumber, "--5", "-5"},
      {T::Pin, "12ab-34", "1234"},
      {T::Alphanumeric, "a_b-1 \xc3\xa9Z", "ab1Z"},
      {T::EmailAddress, "Jo hn@mail@x..org", "John@mailx.org"},
      {T::EmailAddress, "a.b+c_d@e-f.io", "a.b+c_d@e-f.io"},
  };
  for (const Case& c : cases) {
    field->SetText("");
    field->SetContentType(c.type);
    field->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    field->DeactivateInputField();
    field->SetText(c.typed);  // set from code: the same rules
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
  field->SetContentType(T::Pin);
  field->SetText("2580");
  EXPECT_EQ(field->textComponent()->text(), "****");
  // Typed markup is shown as typed.
  EXPECT_FALSE(field->textComponent()->richText());
}

TEST_F(Typing, NonInteractableFieldTakesNoFocus) {
  field->SetInteractable(false);
  uitest::Tap(harness, &field->gameObject());
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(keyboard.empty());
}

TEST_F(Typing, DisablingTheFieldEndsTheEdit) {
  field->ActivateInputField();
  Type("x");
  field->gameObject().SetActive(false);
  // Checked with no step in between: the edit ends inside SetActive, not on the next frame.
  EXPECT_EQ(ends, std::vector<std::string>{"x"});
  EXPECT_FALSE(UiSystem::Get().textInputActive());
}

class Scrolling : public Widgets {
 protected:
  ScrollRect* scroll = MakeScrollView(canvas, "List");
  void SetUp() override {
    Place(&scroll->gameObject(), {0, 0}, {600, 1000}, {100, 100});
    for (int i = 0; i < 20; ++i) {
      GameObject* item = MakeRect(&scroll->content()->gameObject(), "Row" + std::to_string(i));
      SetPreferredSize(item, 600, 100);
    }
    harness.Step();
  }
  // 0 with the top row in view, growing as the content moves up, to 1456 at the bottom end (2456
  // of content less 1000 of view).
  float y() const { return scroll->content()->anchoredPosition().y; }
};

TEST_F(Scrolling, ContentFollowsTheDragAndStaysInsideWhenClamped) {
  // 20 rows of 100 and 19 gaps of 24: 2456 tall in a view of 1000.
  EXPECT_FLOAT_EQ(scroll->content()->rect().height, 2456);
  scroll->SetInertia(false);
  harness.Drag({400, 500}, {400, 800}, 3);
  EXPECT_NEAR(y(), 200, 1);  // the first step passed the threshold: the drag counts from it
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 1456, 0.001f);

  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  harness.Drag({400, 800}, {400, 100}, 3);
  EXPECT_FLOAT_EQ(y(), 0);
  // Each drag goes up 990 in steps of 99, and the first step only passes the threshold, so one
  // moves 891. It takes the second to reach the end at 1456 and be held there.
  harness.Drag({400, 100}, {400, 1090}, 10);
  harness.Drag({400, 100}, {400, 1090}, 10);
  EXPECT_FLOAT_EQ(y(), 1456);
}

TEST_F(Scrolling, ElasticContentSpringsBackAfterAPull) {
  // 500 down in steps of 100, of which 400 count after the threshold. The content gives way by
  // less than that, hence the bound of -400 below.
  harness.Drag({400, 800}, {400, 300}, 5);  // pulled down past the top
  EXPECT_LT(y(), -50);
  EXPECT_GT(y(), -400);  // rubber: less than the pull
  harness.StepSeconds(2);
  EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(Scrolling, FlickGlidesOnAndSlowsToAStop) {
  uitest::Down(harness, {400, 300});
  for (int i = 1; i <= 4; ++i)
    uitest::MoveTo(harness, {400, 300.0f + 40 * i});
  uitest::Up(harness, {400, 460});
  const float released = y();
  EXPECT_GT(scroll->velocity().y, 100);
  harness.StepSeconds(0.5);
  const float glided = y();
  EXPECT_GT(glided, released + 50);
  harness.StepSeconds(5);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  const float stopped = y();
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(Scrolling, NormalizedPositionMovesTheContentAndReportsChanges) {
  std::vector<Vector2> changes;
  scroll->onValueChanged.Subscribe([&](Vector2 v) { changes.push_back(v); });
  scroll->SetVerticalNormalizedPosition(0);  // the bottom end
  EXPECT_FLOAT_EQ(y(), 1456);
  harness.Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].y, 0, 1e-4);
  scroll->SetNormalizedPosition({0, 0.5f});
  // Half of the 1456 that can be scrolled.
  EXPECT_FLOAT_EQ(y(), 728);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  harness.Step();
  EXPECT_EQ(changes.size(), 2u);
  harness.Step();
  EXPECT_EQ(changes.size(), 2u);  // nothing moved
}

TEST_F(Scrolling, ContentAddedDuringAFrameIsMeasuredBeforeItMoves) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetVerticalNormalizedPosition(0);
  harness.Step();
  for (int i = 0; i < 5; ++i) {
    SetPreferredSize(MakeRect(&scroll->content()->gameObject(), "More"), 600, 100);
  }
  harness.Step();
  // Five rows of 100 with a gap of 24 each make the content 3076 tall, so the bottom end is now
  // 2076. Staying at 1456 shows that the position is kept, not the normalized 0.
  EXPECT_FLOAT_EQ(y(), 1456);  // the bottom row is where it was, more rows below it
  EXPECT_FLOAT_EQ(scroll->content()->rect().height, 2456 + 5 * 124);
}

}  // namespace
