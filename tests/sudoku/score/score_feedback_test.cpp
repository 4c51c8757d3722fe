/*
 * Runs placements, mistakes and hints through the score manager and checks the popups they raise:
 * text, colour, starting place, timing and movement. Time moves on by explicit steps that add up
 * within a test, so each check stands at a known moment of a popup's life. The last two tests take
 * away what popups need and check that the score, and with the setting off the flashes too, stay
 * the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sudoku/score/score_rig.h"

namespace hub::scoretest {
namespace {

using ScoreFeedback = ScoreRig;

TEST_F(ScoreFeedback, ARowAndBoxPlacementShowsThreePopupsOnTheirDelaysAndTheyGo) {
  Place(true, false, true);
  // 150 for the digit plus 300 each for the row and the box.
  EXPECT_EQ(score->currentScore, 750);
  ASSERT_EQ(Popups().size(), 3u);
  ScorePopupUI* placed = Popup("+150");
  ScorePopupUI* rowBonus = Popup("+300  row!");
  ScorePopupUI* boxBonus = Popup("+300  box!");
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(rowBonus, nullptr);
  ASSERT_NE(boxBonus, nullptr);
  EXPECT_EQ(placed->label->color(), score->placementColor);
  EXPECT_EQ(rowBonus->label->color(), score->rowColor);
  EXPECT_EQ(boxBonus->label->color(), score->boxColor);
  // The placement's rises from the placed cell, a bonus from its group's middle cell.
  EXPECT_EQ(ScreenPlace(*placed->_rect), ScreenPlace(*row[0]));
  EXPECT_EQ(ScreenPlace(*rowBonus->_rect), ScreenPlace(*row[4]));
  EXPECT_EQ(ScreenPlace(*boxBonus->_rect), ScreenPlace(*row[4]));

  EXPECT_FLOAT_EQ(Alpha(placed), 1);  // at once
  // The row bonus starts between 0.12 and 0.2 s and the box bonus between 0.38 and 0.45 s. With
  // 1.4 s of life added, the row's is gone by 1.63 s while the box's lasts until shortly before
  // 1.83 s.
  harness.StepSeconds(0.12);
  EXPECT_EQ(Alpha(rowBonus), 0);
  EXPECT_EQ(Alpha(boxBonus), 0);
  harness.StepSeconds(0.08);  // 0.2 s
  EXPECT_GT(Alpha(rowBonus), 0);
  EXPECT_EQ(Alpha(boxBonus), 0);
  harness.StepSeconds(0.18);  // 0.38 s
  EXPECT_EQ(Alpha(boxBonus), 0);
  harness.StepSeconds(0.07);  // 0.45 s
  EXPECT_GT(Alpha(boxBonus), 0);

  // Each lives its delay and 1.4 s.
  harness.StepSeconds(0.98);  // 1.43 s
  EXPECT_EQ(Popup("+150"), nullptr);
  EXPECT_NE(Popup("+300  row!"), nullptr);
  harness.StepSeconds(0.2);  // 1.63 s
  EXPECT_EQ(Popup("+300  row!"), nullptr);
  EXPECT_NE(Popup("+300  box!"), nullptr);
  harness.StepSeconds(0.2);  // 1.83 s
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ScoreFeedback, APopupGrowsInRisesAndFadesAlongItsCurves) {
  Place();
  ScorePopupUI* popup = Popup("+150");
  ASSERT_NE(popup, nullptr);
  const platform::Vector2 origin = popup->_rect->anchoredPosition();
  EXPECT_NEAR(popup->transform().localScale().x, 0, 1e-4);
  // 0.105 s of a 1.4 s life is t = 0.075, half of the growth that ends at 0.21 s (t = 0.15).
  harness.StepSeconds(0.105);  // t = 0.075: half grown on an ease-in-out curve
  EXPECT_NEAR(popup->transform().localScale().x, 0.5f, 0.1f);
  harness.StepSeconds(0.12);  // past 0.21 s: full size
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
  // The steps now add up to 0.7 s, half of the life: 40 of the 80 units risen and half faded.
  harness.StepSeconds(0.475);  // t = 0.5
  EXPECT_NEAR(popup->_rect->anchoredPosition().y - origin.y, 40, 2);
  EXPECT_EQ(popup->_rect->anchoredPosition().x, origin.x);
  EXPECT_NEAR(Alpha(popup), 0.5f, 0.05f);
  harness.StepSeconds(0.65);  // near the end: almost 80 up, almost faded
  EXPECT_NEAR(popup->_rect->anchoredPosition().y - origin.y, 80, 3);
  EXPECT_LT(Alpha(popup), 0.02f);
}

TEST_F(ScoreFeedback, PenaltyPopupsNeedAnAnchorAndThePopupsNeedTheSettingAParentAndATemplate) {
  // Starts high enough for the four penalties below, which take 700 and leave 300.
  score->SetScore(1000, 0);
  score->RegisterMistake(nullptr);
  score->RegisterHint(nullptr);
  EXPECT_TRUE(Popups().empty());  // the game controller passes no anchor
  score->RegisterMistake(row[2]);
  score->RegisterHint(row[3]);
  ASSERT_NE(Popup("-150"), nullptr);
  ASSERT_NE(Popup("-200  hint"), nullptr);
  EXPECT_EQ(Popup("-150")->label->color(), score->penaltyColor);
  EXPECT_EQ(ScreenPlace(*Popup("-200  hint")->_rect), ScreenPlace(*row[3]));
  // The two calls without an anchor show nothing but still cost points, hence each penalty counts
  // twice.
  EXPECT_EQ(score->currentScore, 1000 - 2 * 150 - 2 * 200);
  harness.StepSeconds(1.5);
  ASSERT_TRUE(Popups().empty());

  score->popupParent.Reset();
  Place();
  // The parent is put back so that the missing template alone must stop the second popup.
  score->popupParent = row[8];
  score->popupTemplate = {};
  Place();
  EXPECT_TRUE(Popups().empty());
  // The 300 left over, then 150 for the first digit and 200 for the second in a row.
  EXPECT_EQ(score->currentScore, 300 + 150 + 200);
}

TEST_F(ScoreFeedback, WithAnimatedScoringOffNoPopupShowsButScoreAndFlashesAreTheSame) {
  PrefBool::SetBool(SettingKeyName(YV_SettingsKey::animated_scoring), false);
  Place(true, false, true);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(score->currentScore, 750);
  harness.StepSeconds(0.4);  // holding the flash
  for (int col = 0; col < 9; ++col) {
    ASSERT_NE(cells[static_cast<std::size_t>(col)]->GetComponent<YV_CellFlash>(), nullptr);
    // The box's flash came last and runs on every cell of the rig's group.
    EXPECT_EQ(Background(col), score->boxHighlight) << col;
  }
  // This hint has an anchor, so the setting alone keeps its popup away.
  score->RegisterHint(row[0]);
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
}  // namespace hub::scoretest
