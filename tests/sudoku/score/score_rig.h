/*
 * Builds a small scene around the score keeper and gives the score tests short ways to drive and
 * read it. SetUp wires by hand the references the keeper and the cells work with, then runs one
 * frame; a test calls Place, steps the harness and reads colours, texts and popups back. The nine
 * cells form a single row that also plays the part of a column or a box. Session state is static
 * and outlives a fixture, so it is reset both before and after a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "sudoku/game/yv_top_bar.h"
#include "sudoku/score/score_popup_ui.h"
#include "sudoku/score/yv_cell_flash.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/settings/yv_settings_key.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/support/harness.h"

namespace hub::scoretest {

// The three cell states get clearly different colours, so a test can tell from the background
// alone which state a cell shows.
inline constexpr platform::Color kNormal{1, 1, 1, 1};
inline constexpr platform::Color kSelected{0.2f, 0.4f, 1, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};

// A score keeper with its top bar, a popup layer and one row of nine cells on a canvas: what
// the game scene gives it, without the game.
class ScoreRig : public ::testing::Test {
 protected:
  void SetUp() override {
    TQ_StatsData::ResetSessionState();
    // Set explicitly so that the tests don't depend on the setting's default or on a value stored
    // earlier.
    PrefBool::SetBool(SettingKeyName(YV_SettingsKey::animated_scoring), true);
    platform::GameObject* canvas = platform::MakeCanvas("Canvas");
    platform::GameObject* bar = platform::MakeRect(canvas, "TopBar");
    top = bar->AddComponent<YV_TopBar>();
    top->_text_Score = platform::MakeText(bar, "Score", "0");
    top->_text_Combo = platform::MakeText(bar, "Combo", "");
    // The row keeps clear of the screen's edges, where a popup would be moved inward.
    platform::GameObject* board = platform::MakeRect(canvas, "Board");
    // Cells 100 wide stand 110 apart, from x = 160 for column 0 to 160 + 110 * 8 = 1040 for column
    // 8, which leaves a gap of 10 between neighbours.
    for (int col = 0; col < 9; ++col) {
      platform::GameObject* object =
          platform::CreateGameObject("Cell_" + std::to_string(col), board, true);
      platform::RectOf(object).SetFixed({0, 0.5f}, {100, 100},
                                        {160 + 110 * static_cast<float>(col), 0});
      auto* background = object->AddComponent<platform::Image>();
      background->SetColor(kNormal);
      auto* cell = object->AddComponent<YV_ItemSubGrid>();
      cell->GlobalCol = col;
      cell->_background = background;
      cell->normalColor = kNormal;
      cell->selectedColor = kSelected;
      cell->greenColor = kGreen;
      // Both lists grow together, so the same index means the same cell in each: tests read
      // colours through cells, and the keeper is handed rects from row.
      cells.push_back(cell);
      row.push_back(&platform::RectOf(object));
    }
    platform::GameObject* layer = platform::MakeRect(canvas, "Popups");
    score = platform::CreateGameObject("Score")->AddComponent<YV_ScoreManager>();
    score->popupParent = &platform::RectOf(layer);
    harness.Step();
  }
  void TearDown() override { TQ_StatsData::ResetSessionState(); }

  // An accepted digit in the first cell, completing the groups asked for (the row rig stands
  // for each of them).
  void Place(bool rowDone = false, bool colDone = false, bool boxDone = false) {
    // An empty group tells the keeper that this group was not completed. Place(true, true) passes
    // the same nine cells twice, as row and as column.
    const YV_ScoreManager::Group none;
    score->RegisterCorrectPlacement(row[0], rowDone ? YV_ScoreManager::Group(row) : none,
                                    colDone ? YV_ScoreManager::Group(row) : none,
                                    boxDone ? YV_ScoreManager::Group(row) : none);
  }

  std::vector<ScorePopupUI*> Popups() { return platform::FindObjectsOfType<ScorePopupUI>(); }
  // Returns the first popup with exactly this text, or null when there is none, so callers must
  // check the result before passing it to Alpha.
  ScorePopupUI* Popup(const std::string& text) {
    for (ScorePopupUI* popup : Popups()) {
      if (popup->label && popup->label->text() == text) return popup;
    }
    return nullptr;
  }
  static float Alpha(ScorePopupUI* popup) { return popup->_canvasGroup->alpha(); }
  static platform::Vector2 ScreenPlace(const platform::RectTransform& rect) {
    return platform::RectTransformUtility::PivotScreenPosition(rect);
  }
  platform::Color Background(int col) {
    return cells[static_cast<std::size_t>(col)]->_background->color();
  }
  std::string ScoreText() { return top->_text_Score->text(); }
  std::string ComboText() { return top->_text_Combo->text(); }

  // Declared first, so it is built before the other members and destroyed after them. The pointers
  // below refer to objects of the scene, and the rig deletes none of them.
  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
  YV_ScoreManager* score = nullptr;
  YV_TopBar* top = nullptr;
  std::vector<YV_ItemSubGrid*> cells;
  std::vector<platform::RectTransform*> row;
};

// Compares channel by channel with EXPECT, so one failure doesn't hide the others. It is inline
// because several test sources may include this header.
inline void ExpectColorNear(platform::Color actual, platform::Color expected, float tolerance,
                            const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

}  // namespace hub::scoretest
