/*
 * Drives the small UI widgets through their public fields and calls, and checks the text, sprites,
 * active flags and positions that result. The widget tests hang each component on a shared canvas,
 * wire its child objects by hand and step the harness wherever a start, a tween or a drag needs
 * frames. The palette tests at the end use plain objects and need no harness.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/widgets/radio_check.h"
#include "app/widgets/resource_item_sprite_palette.h"
#include "app/widgets/rotate_object.h"
#include "app/widgets/scroll_lock.h"
#include "app/widgets/tq_resource_price.h"
#include "app/widgets/tq_resource_sale.h"
#include "platform/core/enum_name.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::RESOURCE_TYPE;
using hub::ResourceItem;

class WidgetsTest : public uiservices_test::UiServicesTest {
 protected:
  // Skips the managers object, so managers stays null in these tests.
  WidgetsTest() : UiServicesTest(false) { canvas = platform::MakeCanvas("Canvas"); }
  platform::GameObject* canvas = nullptr;
};

// One row of the price table: the inputs to SetPrice, with sale as a percentage off, then the
// expected text and whether the icon object is active.
struct PriceCase {
  const char* name;
  ResourceItem item;
  std::string storePrice;
  float sale;
  std::string text;
  bool icon;
};

TEST_F(WidgetsTest, PricesShowFreeTheAbbreviatedSalePriceOrTheStorePrice) {
  platform::GameObject* row = platform::MakeRect(canvas, "Price");
  auto* price = row->AddComponent<hub::TQ_ResourcePrice>();
  price->_icon = platform::MakeIcon(row, "Icon", platform::IconKind::Coin);
  price->_text = platform::MakeText(row, "Text", "");
  // The sale comes off before the amount is shortened: 1500 with 20 % off is 1200, shown as
  // "1.2K". Shortening cuts and does not round, so 1999 reads "1.9K".
  const std::vector<PriceCase> cases = {
      {"free", {RESOURCE_TYPE::FREE, 500, "Coin"}, "", 0, "FREE", false},
      {"coins", {RESOURCE_TYPE::COIN, 1500, "Coin"}, "", 0, "1.5K", true},
      {"coins on sale", {RESOURCE_TYPE::COIN, 1500, "Coin"}, "", 20, "1.2K", true},
      {"80 % off 1000", {RESOURCE_TYPE::COIN, 1000, "Coin"}, "", 80, "200", true},
      {"80 % off 500", {RESOURCE_TYPE::GEMS, 500, "Star"}, "", 80, "100", true},
      {"60 % off 1000", {RESOURCE_TYPE::COIN, 1000, "Coin"}, "", 60, "400", true},
      {"a store price", {RESOURCE_TYPE::MONEY, 199, "Coin"}, "$1.99", 0, "$1.99", true},
      {"no store price", {RESOURCE_TYPE::MONEY, 1999, "Coin"}, "", 0, "1.9K", true},
      {"a store price is only for money", {RESOURCE_TYPE::HINT, 3, "Hint"}, "$1.99", 0, "3", true},
  };
  // All rows share one component, so each call must also undo the row before: the icon hidden by
  // the free row has to come back for the coins row.
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.name);
    price->SetPrice(&c.item, c.storePrice, c.sale);
    EXPECT_EQ(price->_text->text(), c.text);
    EXPECT_EQ(price->_icon->gameObject().activeSelf(), c.icon);
    EXPECT_EQ(price->_type, c.item.type);
    if (c.icon) {
      EXPECT_EQ(price->_icon->sprite().key(), "icon:" + c.item.sprite);
    }
  }
  // The "3" is left over from the last row of the table.
  price->SetPrice(nullptr, "", 0);
  EXPECT_EQ(price->_text->text(), "3") << "no item changes nothing";
}

TEST_F(WidgetsTest, TheSaleBadgeAndOldPriceShowOnlyOnASale) {
  platform::GameObject* row = platform::MakeRect(canvas, "Sale");
  auto* sale = row->AddComponent<hub::TQ_ResourceSale>();
  sale->_bg = platform::MakeRect(row, "Badge");
  sale->_textStrikerThrough = platform::MakeText(row, "Old", "");
  const ResourceItem coins{RESOURCE_TYPE::COIN, 1500, "Coin"};
  // Same amount and sprite as the coins, so only the type can account for a different result.
  const ResourceItem money{RESOURCE_TYPE::MONEY, 1500, "Coin"};

  sale->SetSale(&coins, 0);
  EXPECT_FALSE(sale->_bg->activeSelf());
  EXPECT_FALSE(sale->_textStrikerThrough->gameObject().activeSelf());
  sale->SetSale(&coins, 25);
  EXPECT_TRUE(sale->_bg->activeSelf());
  EXPECT_TRUE(sale->_textStrikerThrough->gameObject().activeSelf());
  // The struck-out text is the full 1500, not the 1125 left after 25 % off.
  EXPECT_EQ(sale->_textStrikerThrough->text(), "1.5K");
  // A money item keeps the badge but hides the old price, which was still showing from the call
  // before.
  sale->SetSale(&money, 25);
  EXPECT_TRUE(sale->_bg->activeSelf());
  EXPECT_FALSE(sale->_textStrikerThrough->gameObject().activeSelf());
}

TEST_F(WidgetsTest, ARadioGroupKeepsExactlyTheClickedItemSelected) {
  auto* view = canvas->AddComponent<hub::RadioCheckView>();
  std::vector<hub::RadioCheckItem*> items;
  for (int i = 0; i < 3; ++i) {
    platform::GameObject* option = platform::MakeRect(canvas, "Option" + std::to_string(i));
    auto* item = option->AddComponent<hub::RadioCheckItem>();
    item->activeBg = platform::MakeRect(option, "Active");
    items.push_back(item);
    view->radioButtons.push_back(item);
  }
  // Selected before the first frame on purpose: the start that runs in the next step must clear it
  // again.
  items[1]->Select();
  harness.Step();  // each item unselects itself when it starts
  for (auto* item : items) {
    EXPECT_FALSE(item->isSelected);
    EXPECT_FALSE(item->activeBg->activeSelf());
  }
  // Reads the group's state as one list and checks on the way that each flag agrees with its
  // highlight object. It touches every item, so it is not used once one has been destroyed.
  const auto selected = [&] {
    std::vector<bool> state;
    for (auto* item : items) {
      EXPECT_EQ(item->isSelected, item->activeBg->activeSelf());
      state.push_back(item->isSelected);
    }
    return state;
  };
  view->RadioItemClicked(1);
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
  // The overload taking the item itself must behave like the one taking an index.
  view->RadioItemClicked(items[2]);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
  // An index past the three items selects nothing, but it still clears the previous choice.
  view->RadioItemClicked(7);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
  platform::Destroy(&items[0]->gameObject());
  view->RadioItemClicked(0);  // a destroyed item is skipped
  view->RadioItemClicked(nullptr);
  EXPECT_FALSE(items[2]->isSelected);
}

// Folds an angle above 180 into the negative half, so a clockwise quarter turn stored as 270 reads
// as -90.
float ZAngle(const platform::GameObject* object) {
  float z = object->transform().localEulerAngles().z;
  if (z > 180) z -= 360;
  return z;
}

TEST_F(WidgetsTest, ARotatingObjectTurnsOnceEveryPeriodAndRestartsUprightWhenEnabled) {
  platform::GameObject* mark = platform::MakeRect(canvas, "Mark");
  // Kept inactive while the component is added and configured, so that enabling it already finds
  // the direction and period set.
  mark->SetActive(false);
  auto* spin = mark->AddComponent<hub::RotateObject>();
  spin->isRight = true;
  spin->time = 2;
  mark->SetActive(true);
  // Half a second of a 2 second period is a quarter turn. At 60 frames a second one frame turns 3
  // degrees, so the tolerance of 4 absorbs the extra frame.
  harness.StepSeconds(0.5 + 1.0 / 60);
  EXPECT_NEAR(ZAngle(mark), -90, 4) << "clockwise: a quarter turn in half a second";
  harness.StepSeconds(2);
  EXPECT_NEAR(ZAngle(mark), -90, 4) << "still turning a turn later";

  mark->SetActive(false);
  spin->isRight = false;
  mark->SetActive(true);
  // Read before any step, so the upright angle comes from enabling and not from the rotation
  // passing through zero.
  EXPECT_NEAR(ZAngle(mark), 0, 1e-3);
  harness.StepSeconds(0.5 + 1.0 / 60);
  EXPECT_NEAR(ZAngle(mark), 90, 4);
}

TEST_F(WidgetsTest, AScrollLockSpringsBackToItsPositionWithOneTweenAtATime) {
  platform::ScrollRect* view = platform::MakeScrollView(canvas, "List");
  platform::Place(&view->gameObject(), {0.5f, 0.5f}, {800, 600});
  // Twenty rows of 120 ask for 2400 of height in a view 600 high, which leaves plenty to scroll.
  for (int i = 0; i < 20; ++i) {
    platform::Image* row = platform::MakePanel(
        &view->content()->gameObject(), "Row" + std::to_string(i), platform::Theme::kSurface);
    platform::SetPreferredSize(&row->gameObject(), -1, 120);
  }
  auto* lock = view->gameObject().AddComponent<hub::ScrollLock>();
  lock->lockedPosition = {0, 1};  // the top
  harness.StepFrames(3);
  view->SetVerticalNormalizedPosition(1);
  harness.StepFrames(3);
  // The checks below measure a return to the top, so the test stops here if the list does not
  // start there.
  ASSERT_NEAR(view->verticalNormalizedPosition(), 1, 1e-3);

  // Scrolled away by code: back at the top in the spring's 0.2 s, one spring at a time.
  view->SetVerticalNormalizedPosition(0.2f);
  int most_springs = 0;
  // The peak is sampled after each frame, because a second tween could come and go unseen between
  // the start and the end. Expecting exactly 1 also proves that a spring ran at all.
  for (int frame = 0; frame < 18; ++frame) {  // 0.3 s
    harness.Step();
    most_springs = std::max(most_springs, platform::Tweens::PlayingCount());
  }
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 2e-3);
  EXPECT_EQ(most_springs, 1);
  EXPECT_FALSE(lock->springTween().IsActive()) << "at rest once it is back";

  // Dragged: it gives a little while held and springs back when let go.
  const platform::Vector2 center = uitest::CenterOf(&view->gameObject());
  float lowest = 1;
  uitest::Down(harness, center);
  // Drags upwards in four moves of 100 and keeps the lowest position seen, since the lock may
  // already be pulling the list back.
  for (int i = 1; i <= 4; ++i) {
    uitest::MoveTo(harness, center + platform::Vector2{0, 100.0f * i});
    lowest = std::min(lowest, view->verticalNormalizedPosition());
    EXPECT_LE(platform::Tweens::PlayingCount(), 1);
  }
  uitest::Up(harness, center + platform::Vector2{0, 400});
  EXPECT_LT(lowest, 0.99f) << "the drag moved it";
  harness.StepSeconds(0.5);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 2e-3);

  platform::Destroy(&view->gameObject());
  harness.Step();  // unsubscribed on destroy: nothing is left to reach it
}

TEST(ResourcePaletteTest, ALaterEntryWinsAndMissingTypesReadEmpty) {
  hub::ResourceItem_SpritePalette palette;
  palette.entries = {{RESOURCE_TYPE::COIN, platform::Sprite::Icon(platform::IconKind::Coin), 50},
                     {RESOURCE_TYPE::COIN, platform::Sprite::Icon(platform::IconKind::Star), 75}};
  // Called by hand, as this palette is a plain object that nothing enables. The lookups below are
  // made after it.
  palette.OnEnable();
  hub::ResourceTypeEntry entry;
  ASSERT_TRUE(palette.TryGet(RESOURCE_TYPE::COIN, entry));
  EXPECT_EQ(entry.defaultValue, 75);
  EXPECT_EQ(palette.GetSprite(RESOURCE_TYPE::COIN).key(), "icon:Star");
  // A missing type gives false, an empty sprite and a default value of 0.
  EXPECT_FALSE(palette.TryGet(RESOURCE_TYPE::HINT, entry));
  EXPECT_FALSE(palette.GetSprite(RESOURCE_TYPE::HINT));
  EXPECT_EQ(palette.GetDefaultValue(RESOURCE_TYPE::HINT), 0);

  palette.SyncToEnum();
  // The 25 new entries go behind the two COIN ones, from FREE at index 2 to HINT at the end.
  ASSERT_EQ(palette.entries.size(), 2u + 25u);
  EXPECT_EQ(palette.entries[2].type, RESOURCE_TYPE::FREE);
  EXPECT_EQ(palette.entries.back().type, RESOURCE_TYPE::HINT);
  // TryGet now succeeds for HINT although its sprite is empty, so success means that an entry
  // exists, not that it has an icon.
  EXPECT_TRUE(palette.TryGet(RESOURCE_TYPE::HINT, entry));
  EXPECT_FALSE(entry.sprite);
  EXPECT_EQ(palette.GetDefaultValue(RESOURCE_TYPE::COIN), 75) << "existing entries stay";
}

TEST(ResourcePaletteTest, TheDesignersPaletteHasAnIconForEveryKind) {
  const hub::ResourceItem_SpritePalette palette = hub::ResourceItem_SpritePalette::Default();
  // Walks the enum by number, which relies on HINT being its last value. A type added after it
  // would not be covered.
  for (int value = 0; value <= static_cast<int>(RESOURCE_TYPE::HINT); ++value) {
    const auto type = static_cast<RESOURCE_TYPE>(value);
    SCOPED_TRACE(platform::EnumName(type));
    EXPECT_TRUE(palette.GetSprite(type));
  }
  EXPECT_EQ(palette.GetDefaultValue(RESOURCE_TYPE::COIN), 100);
}

}  // namespace
