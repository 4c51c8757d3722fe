/*
 * Builds the daily calendar's object tree: a header, a trophy card, a month card with its day
 * cells and a play button, all wired to their components. The month card is built before the
 * trophy card because it creates the CL_GridMain that receives the trophy count text. No dates are
 * filled in here: the cells and the month title stay blank until CL_GridMain::BuildCalendar writes
 * them. The header, arrow and play buttons look their component up through a handle at each click,
 * so a click after the component is gone does nothing.
 */
#include <string>

#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/cl_calender.h"
#include "sudoku/screens/cl_grid_item.h"
#include "sudoku/screens/cl_grid_main.h"
#include "sudoku/screens/screen_views.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/stats/calendar_grid.h"

namespace hub {
namespace {

using screen_views::kContentWidth;
using screen_views::kMargin;
using screen_views::PlaceFromTop;

// The cards are stacked by hand below the 200-high header: trophies from 220 to 420, the month
// from 450 to 1540, Play from 1610. A change to one height means moving what lies under it.
constexpr float kTrophyCardTop = 220;
constexpr float kTrophyCardHeight = 200;
constexpr float kMonthCardTop = 450;
constexpr float kMonthCardHeight = 1090;
constexpr float kCellSize = 128;
constexpr float kCellSpacing = 12;
// Both offsets count from the month card's top, not the screen's. Six rows of cells end at 220 + 6
// * 128 + 5 * 12 = 1048, inside the card's 1090.
constexpr float kWeekdaysTop = 150;
constexpr float kDaysTop = 220;
constexpr float kPlayTop = 1610;

CL_GridItem* BuildDayCell(platform::GameObject* card, int index) {
  // Seven cells and six gaps take 968 of the card's 1000, which leaves 16 on either side.
  // BuildMonthCard repeats this sum for the weekday names, so the two must change together.
  const float grid_left = (kContentWidth - (7 * kCellSize + 6 * kCellSpacing)) / 2;
  platform::Image* background = platform::MakePanel(
      card, "Day" + std::to_string(index), platform::Color::White(), platform::Sprite::Circle());
  background->SetType(platform::Image::Type::Simple);
  platform::GameObject* cell = &background->gameObject();
  // The index runs in reading order: index 9 is column 2 of row 1, at x = 16 + 2 * 140 = 296 and y
  // = 220 + 140 = 360.
  PlaceFromTop(cell, grid_left + static_cast<float>(index % 7) * (kCellSize + kCellSpacing),
               kDaysTop + static_cast<float>(index / 7) * (kCellSize + kCellSpacing), kCellSize,
               kCellSize);
  auto* button = cell->AddComponent<platform::Button>();
  button->SetTargetGraphic(background);

  platform::Image* ring =
      platform::MakePanel(cell, "Selected", platform::Theme::kPrimary, platform::Sprite::Ring(6));
  ring->SetType(platform::Image::Type::Simple);
  // The ring lies over the cell, so it must not take the tap meant for the button beneath it.
  ring->SetRaycastTarget(false);
  ring->gameObject().SetActive(false);
  platform::Text* number = platform::MakeText(cell, "Number", "", platform::Theme::kBody);
  platform::Image* trophy =
      platform::MakeIcon(cell, "Trophy", platform::IconKind::Trophy, platform::Theme::kAccent, 80);
  trophy->gameObject().SetActive(false);

  // SetDay swaps the number for the trophy and RefreshSelection switches the ring, both through
  // these handles. They skip a part whose handle is empty, so a forgotten line here shows up as a
  // missing part, not as an error.
  auto* item = cell->AddComponent<CL_GridItem>();
  item->_text = number;
  item->_button = button;
  item->background = background;
  item->_won = &trophy->gameObject();
  item->_selected = &ring->gameObject();
  platform::BindClick(button, item, &CL_GridItem::OnClick);
  return item;
}

void BuildTrophyCard(platform::GameObject* bg, CL_GridMain* grid) {
  platform::GameObject* card = screen_views::MakeCard(bg, "TrophyCard");
  PlaceFromTop(card, kMargin, kTrophyCardTop, kContentWidth, kTrophyCardHeight);
  platform::Image* badge = platform::MakePanel(
      card, "TrophyBadge", platform::Theme::kAccent.WithAlpha(0.18f), platform::Sprite::Circle());
  badge->SetType(platform::Image::Type::Simple);
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {0, 0.5f}, {136, 136}, {40, 0});
  platform::MakeIcon(&badge->gameObject(), "Icon", platform::IconKind::Trophy,
                     platform::Theme::kAccent, 84);
  platform::Text* count =
      platform::MakeText(card, "TrophyCount", "0", platform::Theme::kHeadline,
                         platform::Theme::kText, platform::TextAnchor::LowerLeft);
  count->SetFontStyle(platform::FontStyle::Bold);
  platform::Stretch(&count->gameObject(), 216, 100, 40, 30);
  platform::Text* caption =
      platform::MakeText(card, "Caption", "Trophies this month", platform::Theme::kBody,
                         platform::Theme::kTextMuted, platform::TextAnchor::UpperLeft);
  platform::Stretch(&caption->gameObject(), 216, 30, 40, 108);
  // The "0" stands only until the grid's next BuildCalendar, which writes the count of the month
  // on show.
  grid->_textTrophy = count;
}

CL_GridMain* BuildMonthCard(platform::GameObject* bg) {
  platform::GameObject* card = screen_views::MakeCard(bg, "MonthCard");
  PlaceFromTop(card, kMargin, kMonthCardTop, kContentWidth, kMonthCardHeight);
  auto* grid = card->AddComponent<CL_GridMain>();
  platform::Handle<CL_GridMain> self(grid);

  platform::Text* month =
      platform::MakeText(card, "MonthText", "", platform::Theme::kTitle, platform::Theme::kText);
  month->SetFontStyle(platform::FontStyle::Bold);
  // The title spans 160 to 840, which leaves 28 to each arrow: they cover 28 to 132 and 868 to
  // 972.
  PlaceFromTop(&month->gameObject(), 160, 24, kContentWidth - 320, 104);
  grid->monthText = month;
  platform::Button* previous =
      screen_views::MakeArrowButton(card, "PrevMonthButton", false, [self] {
        if (CL_GridMain* found = self.Get()) found->PrevMonth();
      });
  PlaceFromTop(&previous->gameObject(), 28, 24, 104, 104);
  platform::Button* next = screen_views::MakeArrowButton(card, "NextMonthButton", true, [self] {
    if (CL_GridMain* found = self.Get()) found->NextMonth();
  });
  PlaceFromTop(&next->gameObject(), kContentWidth - 28 - 104, 24, 104, 104);

  const float grid_left = (kContentWidth - (7 * kCellSize + 6 * kCellSpacing)) / 2;
  // The names must begin with Monday to match the Monday-first order in which the grid fills its
  // cells.
  const char* weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  for (int day = 0; day < 7; ++day) {
    platform::Text* label =
        platform::MakeText(card, std::string("Weekday_") + weekdays[day], weekdays[day],
                           platform::Theme::kCaption, platform::Theme::kTextMuted);
    label->SetFontStyle(platform::FontStyle::Bold);
    PlaceFromTop(&label->gameObject(),
                 grid_left + static_cast<float>(day) * (kCellSize + kCellSpacing), kWeekdaysTop,
                 kCellSize, 60);
  }
  // The order matters: BuildCalendar gives GridItems[i] the i-th cell of the month's layout.
  for (int index = 0; index < CalendarGrid::kCellCount; ++index)
    grid->GridItems.emplace_back(BuildDayCell(card, index));
  return grid;
}

}  // namespace

CL_Calender* BuildCalendarPanel(platform::GameObject* parent, bool inTabScene) {
  platform::GameObject* root = platform::MakeRect(parent, "CalendarScreen");
  auto* calendar = root->AddComponent<CL_Calender>();
  calendar->inTabScene = inTabScene;
  platform::Handle<CL_Calender> self(calendar);

  platform::Image* bg = platform::MakePanel(root, "Background", platform::Theme::kBackground);
  // Show and Hide switch the background and not the root, so the object that carries CL_Calender
  // stays active while the panel is hidden.
  calendar->_bg = &bg->gameObject();
  screen_views::BuildHeader(&bg->gameObject(), "Daily Challenge", [self] {
    if (CL_Calender* found = self.Get()) found->Click_Close();
  });
  CL_GridMain* grid = BuildMonthCard(&bg->gameObject());
  BuildTrophyCard(&bg->gameObject(), grid);

  // The button is not disabled while no day is chosen; Click_Play itself returns early then.
  platform::Button* play = platform::MakeButton(&bg->gameObject(), "PlayButton", "Play", [self] {
    if (CL_Calender* found = self.Get()) found->Click_Play();
  });
  PlaceFromTop(&play->gameObject(), (screen_views::kFrameWidth - 640) / 2, kPlayTop, 640,
               platform::Theme::kButtonHeight);
  return calendar;
}

}  // namespace hub
