/*
 * Drives the hub's bottom bar by taps and checks which page shows, how the items look and when the
 * hide events run. The tests open the hub through the fixture, act, and step the clock past the
 * 0.2 s tween before ExpectLooks compares the resting values.
 */
#include <gtest/gtest.h>

#include "app/hub/yv_bottom_bar.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

class BottomBarTest : public HubTest {
 protected:
  // Both lookups are dereferenced unchecked, so the hub must be open and the name must belong to a
  // bar item.
  static YV_BottomItem& Item(const std::string& name) {
    return *platform::GameObject::Find(name)->GetComponent<YV_BottomItem>();
  }
  static float IconY(YV_BottomItem& item) {
    return item._icon->gameObject().transformAs<platform::RectTransform>().anchoredPosition().y;
  }
  static float BackgroundHeight(YV_BottomItem& item) { return item._bgRect->sizeDelta().y; }
  // Holds only once the tween has ended: the icon then rests at 25 when selected and 11 when not,
  // and the background height at 189 or 179.
  static void ExpectLooks(YV_BottomItem& item, bool selected) {
    EXPECT_EQ(item.IsSelected(), selected);
    EXPECT_EQ(item._itemLable->color(), selected ? item._focusColor : item._baseColor);
    EXPECT_EQ(item._icon->color(), selected ? item._focusColor : item._baseColor);
    EXPECT_EQ(item._bg->color(), selected ? item._bgFocusColor : item._bgBaseColor);
    EXPECT_FLOAT_EQ(IconY(item), selected ? 25 : 11);
    EXPECT_FLOAT_EQ(item._bgRect->sizeDelta().x, 0);
    EXPECT_FLOAT_EQ(BackgroundHeight(item), selected ? 189 : 179);
  }
};

TEST_F(BottomBarTest, TheHubStartsOnHomeWithoutRunningTheHideEvents) {
  OpenHub();
  int hides = 0;
  YV_BottomBar::instance->_hideEvents.Subscribe([&hides] { ++hides; });
  // Longer than the 0.2 s tween, so the looks are at rest.
  harness.StepSeconds(0.3);
  ExpectLooks(Item("HomeTab"), true);
  ExpectLooks(Item("AwardsTab"), false);
  ExpectLooks(Item("MeTab"), false);
  EXPECT_TRUE(Shown("HomePanel"));
  // A start-up selection again (as SetHome) stays quiet too.
  YV_BottomBar::instance->SetHome();
  EXPECT_EQ(hides, 0);
}

TEST_F(BottomBarTest, EachItemShowsItsPageAndLooksSelectedAfterItsTween) {
  OpenHub();
  // Home is selected at the start, so this order makes each tap a real change: Home to Me, Me to
  // Awards, Awards back to Home.
  const struct {
    const char* item;
    const char* page;
  } cases[] = {{"MeTab", "MePanel"},
               {"AwardsTab", "HubCanvas/Frame/HubArea/AchievementsPage/Background"},
               {"HomeTab", "HomePanel"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Tap(c.item);
    // Colours change at once; the icon and the background move in 0.2 s.
    EXPECT_EQ(Item(c.item)._itemLable->color(), Item(c.item)._focusColor);
    // Half-way through the tween the icon must lie strictly between its two resting heights; the
    // next 0.15 s brings the total to 0.25 s, past the end.
    harness.StepSeconds(0.1);
    EXPECT_GT(IconY(Item(c.item)), 11);
    EXPECT_LT(IconY(Item(c.item)), 25);
    harness.StepSeconds(0.15);
    for (const char* other : {"HomeTab", "AwardsTab", "MeTab"}) {
      ExpectLooks(Item(other), std::string(other) == c.item);
    }
    EXPECT_TRUE(Shown(c.page));
    // In the Awards case neither name matches, so both of these pages must be hidden.
    for (const char* page : {"HomePanel", "MePanel"}) {
      if (std::string(page) != c.page) {
        EXPECT_FALSE(Shown(page));
      }
    }
  }
}

TEST_F(BottomBarTest, TappingTheCurrentItemAgainRunsTheHideEventsAndShowsItsPageAgain) {
  OpenHub();
  Tap("MeTab");
  int hides = 0;
  // Subscribed after the first tap on Me, so that tap is not counted and the single hide expected
  // below belongs to what follows.
  YV_BottomBar::instance->_hideEvents.Subscribe([&hides] { ++hides; });
  Tap("SettingsRow");
  ASSERT_TRUE(Shown("SettingsScreen"));
  // The settings screen covers the bar; closed, the bar's Me item is tapped again.
  Tap("SettingsCloseButton");
  Tap("MeTab");
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(Shown("MePanel"));
  harness.StepSeconds(0.25);
  ExpectLooks(Item("MeTab"), true);
}

TEST_F(BottomBarTest, TheTrophyOnTheSudokuCardOpensTheAwardsPage) {
  OpenHub();
  Tap("AchievementsButton");
  harness.StepSeconds(0.3);
  EXPECT_TRUE(Shown("HubCanvas/Frame/HubArea/AchievementsPage/Background"));
  EXPECT_FALSE(Shown("HomePanel"));
  // The page was opened from the card, not from the bar, yet the bar must mark its Awards item.
  ExpectLooks(Item("AwardsTab"), true);
}

}  // namespace
}  // namespace hub::hubtest
