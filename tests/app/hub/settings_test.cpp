/*
 * Checks the settings panel reached from the Me tab, from the wording of its labels to the
 * movement of its switches. The screen tests tap a row and compare three things: the stored
 * setting, the switch's own state and what it draws. State and text change with the tap, while
 * knob, fill and scale take a moment to arrive, so those are read after stepping time. One last
 * path changes a setting on the separate settings tab and expects the panel to follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/frame/frame_rate_manager.h"
#include "app/hub/yv_settings_menu.h"
#include "app/hub/yv_switch.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/settings/settings_label.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

// Labels come from the key names, so the spelling of hightlight_areas shows in its label.
// Underscores become spaces one for one: "a_bC__d" splits into a, bC, an empty piece and d, and
// the empty piece leaves two spaces in "A BC  D".
TEST(SettingsLabelTest, EveryKeyReadsAsItsWordsCapitalised) {
  const struct {
    YV_SettingsKey key;
    const char* label;
  } cases[] = {
      {YV_SettingsKey::sounds, "Sounds"},
      {YV_SettingsKey::vibrations, "Vibrations"},
      {YV_SettingsKey::auto_lock, "Auto Lock"},
      {YV_SettingsKey::timer, "Timer"},
      {YV_SettingsKey::animated_scoring, "Animated Scoring"},
      {YV_SettingsKey::statistics_message, "Statistics Message"},
      {YV_SettingsKey::smart_hints, "Smart Hints"},
      {YV_SettingsKey::number_first_input, "Number First Input"},
      {YV_SettingsKey::mistake_limit, "Mistake Limit"},
      {YV_SettingsKey::Auto_check_mistakes, "Auto Check Mistakes"},
      {YV_SettingsKey::highlight_duplicates, "Highlight Duplicates"},
      {YV_SettingsKey::hightlight_areas, "Hightlight Areas"},
      {YV_SettingsKey::highlight_identical_numbers, "Highlight Identical Numbers"},
      {YV_SettingsKey::hide_used_numbers, "Hide Used Numbers"},
      {YV_SettingsKey::auto_remove_notes, "Auto Remove Notes"},
      {YV_SettingsKey::highlight_combos, "Highlight Combos"},
  };
  // Stops the build when a key is added without a row in this table. It compares counts and not
  // the keys themselves.
  static_assert(std::size(cases) == kAllSettingsKeys.size());
  for (const auto& c : cases)
    EXPECT_EQ(SettingLabel(c.key), c.label);
  // The rule itself: only first letters change, the rest of each piece is kept.
  EXPECT_EQ(SettingLabel("a_bC__d"), "A BC  D");
  EXPECT_EQ(SettingLabel(""), "");
}

class SettingsScreenTest : public HubTest {
 protected:
  void OpenSettingsPanel() {
    OpenHub();
    Tap("MeTab");
    Tap("SettingsRow");
    harness.StepSeconds(0.4);
    ASSERT_TRUE(Shown("SettingsScreen"));
  }
  static YV_Switch& SwitchOf(YV_SettingsKey key) {
    platform::GameObject* found = platform::GameObject::Find("Switch_" + SettingKeyName(key));
    EXPECT_NE(found, nullptr) << SettingKeyName(key);
    return *found->GetComponent<YV_Switch>();
  }
  // The knob rests at 56 when on and at -56 when off; a value between them means that it is still
  // sliding.
  static float KnobX(YV_SettingsKey key) { return SwitchOf(key)._handle->anchoredPosition().x; }
  static float FillAlpha(YV_SettingsKey key) { return SwitchOf(key)._fg->color().a; }
  static std::string State(YV_SettingsKey key) { return SwitchOf(key)._text->text(); }
  void TapRow(YV_SettingsKey key) { Tap("Setting_" + SettingKeyName(key)); }
};

TEST_F(SettingsScreenTest, OnlySettingsThatChangeTheGameHaveARowAndEachShowsItsValue) {
  // Switched on even though it has no effect, to show that a row is left out because of the key
  // and not because of its value.
  SetSetting(YV_SettingsKey::vibrations, true);
  OpenSettingsPanel();
  for (YV_SettingsKey key : kAllSettingsKeys) {
    SCOPED_TRACE(SettingKeyName(key));
    // Compares in both directions: a setting with an effect must have a row, and one without must
    // not.
    ASSERT_EQ(Shown("Setting_" + SettingKeyName(key)), SettingHasEffect(key));
    if (!SettingHasEffect(key)) continue;
    platform::GameObject* row = platform::GameObject::Find("Setting_" + SettingKeyName(key));
    EXPECT_EQ(row->transform().Find("Label")->gameObject().GetComponent<platform::Text>()->text(),
              SettingLabel(key));
    const bool on = SettingOn(key);
    EXPECT_EQ(SwitchOf(key).isOn, on);
    EXPECT_FLOAT_EQ(KnobX(key), on ? 56.0f : -56.0f);
    EXPECT_FLOAT_EQ(FillAlpha(key), on ? 1.0f : 0.0f);
    EXPECT_EQ(State(key), on ? "ON" : "OFF");
  }
  // Confirms the premise of the first line, that vibrations is one of the keys without a row.
  EXPECT_FALSE(SettingHasEffect(YV_SettingsKey::vibrations));
}

TEST_F(SettingsScreenTest, TappingARowTwiceReturnsTheValueAndTheSwitchToWhereTheyStarted) {
  OpenSettingsPanel();
  const YV_SettingsKey key = YV_SettingsKey::timer;
  ASSERT_TRUE(SettingOn(key));
  TapRow(key);
  EXPECT_FALSE(SettingOn(key));
  // These two are checked before time is stepped, since they must not wait for the slide. The knob
  // and the fill get 0.3 seconds first.
  EXPECT_FALSE(SwitchOf(key).isOn);
  EXPECT_EQ(State(key), "OFF");
  harness.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(KnobX(key), -56);
  EXPECT_NEAR(FillAlpha(key), 0, 1e-4);
  // The knob swells during the slide, so its scale has to come back to 1 as well.
  EXPECT_NEAR(SwitchOf(key)._handle->localScale().x, 1, 1e-4);
  TapRow(key);
  EXPECT_TRUE(SettingOn(key));
  harness.StepSeconds(0.3);
  EXPECT_TRUE(SwitchOf(key).isOn);
  EXPECT_FLOAT_EQ(KnobX(key), 56);
  EXPECT_NEAR(FillAlpha(key), 1, 1e-4);
  EXPECT_NEAR(SwitchOf(key)._handle->localScale().x, 1, 1e-4);
}

TEST_F(SettingsScreenTest, TheSwitchSlidesInRealTimeAndASecondTapMidwayEndsAtTheNewTarget) {
  OpenSettingsPanel();
  const YV_SettingsKey key = YV_SettingsKey::hightlight_areas;
  ASSERT_FALSE(SettingOn(key));
  // A paused game's time does not hold the switch back.
  FrameRateManager::instance->TIME_SCALE = 0;
  // One frame with the time scale at zero before the tap, so the whole slide runs while game time
  // stands still.
  harness.Step();
  TapRow(key);
  // Short enough to catch the knob on its way, as a full slide is over within 0.3 seconds.
  harness.StepSeconds(0.05);
  const float midway = KnobX(key);
  EXPECT_GT(midway, -56);
  EXPECT_LT(midway, 56);
  EXPECT_GT(SwitchOf(key)._handle->localScale().x, 1.0f) << "the knob swells on its way on";
  // The second tap lands while the first slide is unfinished. The knob must turn back from where
  // it is and end at -56, without the first slide pulling it on to 56.
  TapRow(key);
  EXPECT_FALSE(SettingOn(key));
  harness.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(KnobX(key), -56);
  EXPECT_NEAR(FillAlpha(key), 0, 1e-4);
  EXPECT_NEAR(SwitchOf(key)._handle->localScale().x, 1, 1e-4);
  // Puts the time scale back to normal once the paused part is over.
  FrameRateManager::instance->TIME_SCALE = 1;
}

TEST_F(SettingsScreenTest, ARowShownAgainFollowsAChangeMadeOnTheSettingsTab) {
  OpenSettingsPanel();
  Tap("SettingsCloseButton");
  EXPECT_FALSE(Shown("SettingsScreen"));
  Tap("HomeTab");
  Tap("SettingsTabButton");
  Settle();
  ASSERT_EQ(OpenTab(), "Settings");
  Tap("Setting_timer");
  EXPECT_FALSE(SettingOn(YV_SettingsKey::timer));
  Tap("SettingsCloseButton");
  Settle();
  // An empty name means that no tab is open over the hub any more.
  ASSERT_EQ(OpenTab(), "");

  Tap("MeTab");
  Tap("SettingsRow");
  // Read right after the row is tapped, with no wait for a slide: a panel shown again must already
  // stand at the stored value.
  EXPECT_FALSE(SwitchOf(YV_SettingsKey::timer).isOn);
  EXPECT_FLOAT_EQ(KnobX(YV_SettingsKey::timer), -56);
  Tap("Setting_timer");
  EXPECT_TRUE(SettingOn(YV_SettingsKey::timer));
  EXPECT_TRUE(SwitchOf(YV_SettingsKey::timer).isOn);
}

}  // namespace
}  // namespace hub::hubtest
