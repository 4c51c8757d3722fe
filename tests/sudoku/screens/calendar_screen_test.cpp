/*
 * Checks the monthly calendar: its 42-cell grid, paging between months, day taps and the start of
 * a daily game. Most tests run on the fixture's date, 18 March 2026, and those that need another
 * day set the clock before they open the calendar. A tap on a day only records a choice, which
 * every calendar shares; Play turns it into profile values and loads the game scene. Awards are
 * made before the calendar opens, so that it finds them when it draws the month.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/cl_calender.h"
#include "sudoku/screens/cl_grid_item.h"
#include "sudoku/screens/cl_grid_main.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/stats/calendar_state.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "tests/sudoku/screens/screens_fixture.h"

namespace hub::screentest {
namespace {

// Gives midnight UTC of the date as days since 1 January 1970 times the milliseconds of a day. The
// LL suffix keeps the product in 64 bits: about 20,500 days for 2026 would overflow 32.
platform::DateTime Date(int year, int month, int day) {
  return platform::WallClock::FromUnixMilliseconds(platform::DaysFromCivil(year, month, day) *
                                                   86'400'000LL);
}

void AwardDaily(int year, int month, int day) {
  YV_TrophyManager::instance->AwardTrophy(TrophyType::DailyChallenge, Date(year, month, day));
}

// A handle that is empty counts as not shown, so a cell that has no such marker needs no special
// case.
bool Shown(const platform::Handle<platform::GameObject>& object) {
  return object && object->activeSelf();
}

class CalendarScreenTest : public ScreensTest {
 protected:
  // Takes the last calendar found and not the static instance, which stays with the hub's calendar
  // when both exist. At least one must exist, since back() on an empty list is undefined.
  CL_Calender& Calendar() { return *platform::FindObjectsOfType<CL_Calender>().back(); }
  std::string MonthText() { return Grid().monthText->text(); }

  // The days of the month on show whose background has the today colour.
  std::vector<int> HighlightedDays() {
    std::vector<int> days;
    for (const auto& item : Grid().GridItems) {
      // All 42 cells are looked at, so this also checks that each cell without the today colour is
      // plain white, those of the neighbouring months included.
      const platform::Color color = item->background->color();
      if (color == CL_GridMain::kTodayColor) {
        days.push_back(item->DayNumber());
      } else {
        EXPECT_EQ(color, platform::Color::White());
      }
    }
    return days;
  }

  // Cells of other months are included, so a selection left on a hidden cell would show up as an
  // extra day.
  std::vector<int> SelectedDays() {
    std::vector<int> days;
    for (const auto& item : Grid().GridItems) {
      if (Shown(item->_selected)) days.push_back(item->DayNumber());
    }
    return days;
  }
};

TEST_F(CalendarScreenTest, OpensOnTodaysMonthWithTodayMarkedFutureDaysGreyAndTrophiesOnWonDays) {
  AwardDaily(2026, 3, 2);
  AwardDaily(2026, 3, 10);
  AwardDaily(2026, 2, 14);  // another month's
  OpenTab(TabScene::Calendar);
  CL_GridMain& grid = Grid();
  EXPECT_EQ(grid.currentYear, 2026);
  EXPECT_EQ(grid.currentMonth, 3);
  EXPECT_EQ(MonthText(), "March 2026");
  ASSERT_EQ(grid.GridItems.size(), 42u);

  // March 2026 starts on a Sunday: six of February's days lead, then 31 days, then April's.
  for (int index = 0; index < 42; ++index) {
    SCOPED_TRACE(index);
    CL_GridItem& cell = *grid.GridItems[static_cast<std::size_t>(index)];
    const bool inMonth = index >= 6 && index < 37;
    EXPECT_EQ(cell.DayType(), index < 6 ? CalendarDayType::PreviousMonth
                              : inMonth ? CalendarDayType::CurrentMonth
                                        : CalendarDayType::NextMonth);
    // Index 0 is 23 February and 5 is the 28th; 6 is 1 March and 36 the 31st; 37 is 1 April and 41
    // the 5th.
    EXPECT_EQ(cell.DayNumber(), index < 6 ? 23 + index : inMonth ? index - 5 : index - 36);
    // Days of other months keep their text and date but are scaled to nothing and cannot be
    // pressed.
    EXPECT_FLOAT_EQ(cell.transform().localScale().x, inMonth ? 1.0f : 0.0f);
    EXPECT_EQ(cell._button->interactable(), inMonth);
    platform::Color expected = CL_GridItem::kOtherMonthTextColor;
    if (inMonth) {
      // Today is the 18th, so grey starts at the 19th and today itself has the normal colour.
      expected = cell.DayNumber() > 18 ? CL_GridItem::kFutureTextColor : CL_GridItem::kDayTextColor;
    }
    EXPECT_EQ(cell._text->color(), expected);
    const bool won = inMonth && (cell.DayNumber() == 2 || cell.DayNumber() == 10);
    EXPECT_EQ(cell.hasTrophy, won);
    EXPECT_EQ(Shown(cell._won), won);
    if (inMonth) {
      // The trophy takes the place of the number on a won day. The text object is switched off but
      // still holds the number, as the last check shows.
      EXPECT_EQ(cell._text->gameObject().activeSelf(), !won);
    }
    EXPECT_EQ(cell._text->text(), std::to_string(cell.DayNumber()));
  }
  EXPECT_EQ(HighlightedDays(), std::vector<int>{18});
  EXPECT_EQ(grid._textTrophy->text(), "2");
  EXPECT_EQ(Calendar().monthTrophies(), 2);
  EXPECT_FALSE(Calendar().canPlay());

  TapDay(16);
  EXPECT_EQ(SelectedDays(), std::vector<int>{16});
  Snapshot("calendar");
}

TEST_F(CalendarScreenTest, PagingCrossesYearsAndTheTodayMarkOnlyShowsInTodaysMonth) {
  // The clock is set before the calendar opens, because the opening month comes from today's date.
  harness.wallClock().SetUtc(2026, 1, 15, 12);
  AwardDaily(2025, 12, 31);
  AwardDaily(2025, 12, 1);
  AwardDaily(2025, 12, 24);
  OpenTab(TabScene::Calendar);
  EXPECT_EQ(MonthText(), "January 2026");
  EXPECT_EQ(HighlightedDays(), std::vector<int>{15});
  // The three December wins do not count for January; the trophy number belongs to the month on
  // show.
  EXPECT_EQ(Grid()._textTrophy->text(), "0");

  Tap("PrevMonthButton");
  EXPECT_EQ(MonthText(), "December 2025");
  EXPECT_EQ(Grid().currentYear, 2025);
  EXPECT_EQ(Grid().currentMonth, 12);
  EXPECT_TRUE(HighlightedDays().empty());
  EXPECT_EQ(Grid()._textTrophy->text(), "3");
  EXPECT_EQ(Calendar().monthTrophies(), 3);
  EXPECT_TRUE(Day(31).hasTrophy);
  EXPECT_EQ(Day(31)._text->color(), CL_GridItem::kDayTextColor);

  Tap("NextMonthButton");
  EXPECT_EQ(MonthText(), "January 2026");
  EXPECT_EQ(HighlightedDays(), std::vector<int>{15});
  EXPECT_EQ(Calendar().monthTrophies(), 0);

  // February 2026: 28 days from a Sunday fill cells 6 to 33; March 1 is cell 34.
  Tap("NextMonthButton");
  EXPECT_EQ(MonthText(), "February 2026");
  EXPECT_TRUE(HighlightedDays().empty());
  const auto& cells = Grid().GridItems;
  EXPECT_EQ(cells[5]->DayType(), CalendarDayType::PreviousMonth);
  EXPECT_EQ(cells[6]->DayType(), CalendarDayType::CurrentMonth);
  EXPECT_EQ(cells[6]->DayNumber(), 1);
  EXPECT_EQ(cells[33]->DayNumber(), 28);
  EXPECT_EQ(cells[34]->DayType(), CalendarDayType::NextMonth);
  EXPECT_EQ(cells[34]->DayNumber(), 1);
  // A trailing cell carries its real date, so its month is 3 although February is on show.
  EXPECT_EQ(cells[34]->Date().month, 3);
  // Seen from 15 January, all of February lies ahead, so even its first day has the future colour.
  EXPECT_EQ(Day(1)._text->color(), CL_GridItem::kFutureTextColor);

  // Paging has no bound: thirteen months back is December 2024.
  for (int i = 0; i < 14; ++i)
    Tap("PrevMonthButton");
  // Fourteen taps are needed because paging starts from February 2026: the first leads back to
  // January, the other thirteen to December 2024.
  EXPECT_EQ(MonthText(), "December 2024");
}

TEST_F(CalendarScreenTest, DayTapsLockRefuseOrSelectAndOnlyPlayWritesTheProfile) {
  // The profile starts with values of its own, so that an unwanted write by a tap would change
  // something the lambda below checks.
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Medium));
  TQ_StatsData::SetMediumLevelOn(7);
  TQ_StatsData::SetLevelWon(20);
  AwardDaily(2026, 3, 10);
  OpenTab(TabScene::Calendar);
  const auto profileUntouched = [] {
    EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Medium));
    EXPECT_EQ(TQ_StatsData::MediumLevelOn(), 7);
    EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 0);
    EXPECT_EQ(TQ_StatsData::LevelWon(), 20);
    EXPECT_FALSE(TQ_StatsData::_dailyDatePlaying.has_value());
  };

  TapDay(19);  // tomorrow
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Date Locked!", TOAST_COLOR::BLACK}}));
  EXPECT_FALSE(Calendar().canPlay());
  harness.StepSeconds(0.5);  // grown in
  Snapshot("calendar_date_locked");
  // Toasts() lists all the toasts still open, so each must be gone before the next tap's message
  // can be compared alone.
  harness.StepSeconds(4);  // the toasts close by themselves
  EXPECT_TRUE(Toasts().empty());

  TapDay(10);  // won
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Already Won", TOAST_COLOR::QUEST}}));
  // A won day is refused like a future one, only with another message and colour, and leaves
  // nothing selected.
  EXPECT_FALSE(Calendar().canPlay());
  EXPECT_TRUE(SelectedDays().empty());
  harness.StepSeconds(4);

  TapDay(16);  // free
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(Calendar().canPlay());
  EXPECT_EQ(SelectedDays(), std::vector<int>{16});
  profileUntouched();

  TapDay(25);  // a later locked tap clears the choice
  EXPECT_FALSE(Calendar().canPlay());
  EXPECT_TRUE(SelectedDays().empty());
  harness.StepSeconds(4);
  Tap("PlayButton");  // nothing to play
  Settle();
  // Without a choice Play does nothing: the menu scene stays active and the calendar stays open.
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(TabOpen());
  profileUntouched();

  // Closing the calendar with a day chosen changes nothing.
  TapDay(18);  // today is playable
  // The limit lies after today, so the 18th can be played while the 19th is locked.
  EXPECT_TRUE(Calendar().canPlay());
  Tap("CloseButton");
  Settle();
  EXPECT_FALSE(TabOpen());
  profileUntouched();

  // An earlier month's day is playable too; Play writes the profile and starts the game.
  OpenTab(TabScene::Calendar);
  EXPECT_FALSE(Calendar().canPlay());  // a new calendar starts with no choice
  Tap("PrevMonthButton");
  TapDay(5);
  Tap("PlayButton");
  // Play only begins the scene change. The scene manager is busy until Settle has let it finish,
  // so the results are checked after that.
  EXPECT_TRUE(YV_SceneManager::instance->IsBusy());
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_FALSE(TabOpen());
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Daily));
  // The daily level is the day of the month, here the 5th of February; the full date is kept apart
  // in _dailyDatePlaying.
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 5);
  EXPECT_EQ(TQ_StatsData::MediumLevelOn(), 7);
  EXPECT_EQ(TQ_StatsData::LevelWon(), 21);  // the one counter write
  ASSERT_TRUE(TQ_StatsData::_dailyDatePlaying.has_value());
  EXPECT_EQ(TQ_StatsData::_dailyDatePlaying->year, 2026);
  EXPECT_EQ(TQ_StatsData::_dailyDatePlaying->month, 2);
  EXPECT_EQ(TQ_StatsData::_dailyDatePlaying->day, 5);
  // Starting the game uses up the choice, so it is not still set when a calendar is opened again.
  EXPECT_FALSE(CalendarState::Shared().canPlay);
}

TEST_F(CalendarScreenTest, TheHubsCalendarAndTheTabScenesShareOneChoice) {
  AwardDaily(2026, 3, 3);
  platform::GameObject* canvas = platform::MakeCanvas("HubCanvas");
  CL_Calender* hubCalendar = BuildCalendarPanel(canvas, /*inTabScene=*/false);
  // Hiding the panel does not unregister the calendar; the next check still finds it as the
  // instance.
  hubCalendar->Hide();
  harness.Step();
  EXPECT_EQ(CL_Calender::instance.Get(), hubCalendar);  // the hub's is the registered one

  OpenTab(TabScene::Calendar);
  CL_Calender& tabCalendar = Calendar();
  // If both names meant one object, the checks for a shared choice below would prove nothing.
  ASSERT_NE(&tabCalendar, hubCalendar);
  // The hidden hub calendar reports the win of 3 March as well, though only the tab's calendar is
  // on screen.
  EXPECT_EQ(hubCalendar->monthTrophies(), 1);
  TapDay(12);
  // The tap went to the tab's calendar, yet the hub's can play too, because the choice is held
  // outside both.
  EXPECT_TRUE(hubCalendar->canPlay());
  EXPECT_TRUE(tabCalendar.canPlay());

  // Either play button starts the chosen day.
  hubCalendar->Click_Play();
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 12);
}

TEST_F(CalendarScreenTest, InTheHubCloseHidesThePanel) {
  platform::GameObject* canvas = platform::MakeCanvas("HubCanvas");
  CL_Calender* hubCalendar = BuildCalendarPanel(canvas, /*inTabScene=*/false);
  harness.Step();
  EXPECT_EQ(Grid().monthText->text(), "March 2026");
  Tap("CloseButton");
  EXPECT_FALSE(hubCalendar->_bg->activeSelf());
  // In the hub, closing only switches the panel off and starts no scene change, whereas the same
  // button in the tab scene closes that scene.
  EXPECT_FALSE(YV_SceneManager::instance->IsBusy());
  hubCalendar->Show();
  EXPECT_TRUE(hubCalendar->_bg->activeSelf());
}

TEST_F(CalendarScreenTest, TodaysTextIsReadWhenTheCalendarIsMade) {
  harness.wallClock().SetUtc(2026, 3, 22, 9);
  OpenTab(TabScene::Calendar);
  // Clearing the log here means that the one entry counted below comes from FormattedToday and not
  // from opening the calendar.
  harness.logs().Clear();
  // The clock moves on while the calendar is open. A date read at the time of the call would give
  // April 1st, not March 22nd.
  harness.wallClock().SetUtc(2026, 4, 1, 9);
  EXPECT_EQ(Calendar().FormattedToday(), "March 22nd");
  EXPECT_EQ(harness.logs().CountExact("March 22nd"), 1);

  // The entry for a day is at index day - 1. Days 11 to 13 take th despite their last digits,
  // while 21, 22, 23 and 31 follow theirs.
  const char* suffixes[] = {"st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th",
                            "th", "th", "th", "th", "th", "th", "th", "th", "th", "st", "nd",
                            "rd", "th", "th", "th", "th", "th", "th", "th", "st"};
  for (int day = 1; day <= 31; ++day)
    EXPECT_EQ(CL_Calender::GetDaySuffix(day), suffixes[day - 1]) << day;
}

}  // namespace
}  // namespace hub::screentest
