#include <gtest/gtest.h>

#include "tests/sudoku/score/score_rig.h"

namespace hub::scoretest {
namespace {

using CellFlash = ScoreRig;

TEST_F(CellFlash, AGroupFlashFadesInHoldsAndFadesOutOverItsDuration) {
  Place(true);
  const platform::Color highlight = score->rowHighlight;
  harness.StepSeconds(0.1);  // fading in over 0.225 s
  const platform::Color early = Background(4);
  EXPECT_NE(early, kNormal);
  EXPECT_NE(early, highlight);
  harness.StepSeconds(0.2);  // 0.3 s: held until 0.54 s
  EXPECT_EQ(Background(4), highlight);
  harness.StepSeconds(0.2);
  EXPECT_EQ(Background(4), highlight);
  harness.StepSeconds(0.15);  // 0.65 s: fading out until 0.9 s
  EXPECT_NE(Background(4), highlight);
  EXPECT_NE(Background(4), kNormal);
  harness.StepSeconds(0.3);
  for (int col = 0; col < 9; ++col) {
    EXPECT_EQ(Background(col), kNormal) << col;
    EXPECT_FALSE(cells[static_cast<std::size_t>(col)]->GetComponent<YV_CellFlash>()->IsFlashing());
  }
}

TEST_F(CellFlash, AFlashEndsOnTheCellsOwnStateWhateverColourItStartedFrom) {
  // An accepted digit paints its cell green until the next repaint; the flash that follows must
  // not bring that green back when it ends.
  cells[0]->ShowCorrect();
  ASSERT_EQ(Background(0), kGreen);
  Place(true);
  harness.StepSeconds(0.3);
  // The highlight moves to the cell during the flash: it shows once the flash is over.
  cells[0]->ShowSelected(true);
  harness.StepSeconds(0.7);
  EXPECT_EQ(Background(0), kSelected);
  EXPECT_EQ(Background(1), kNormal);
  cells[0]->ShowSelected(false);
  EXPECT_EQ(Background(0), kNormal);
}

TEST_F(CellFlash, AFlashOverAFlashLeavesNoTint) {
  Place(true);
  harness.StepSeconds(0.3);  // the row's flash holds its colour
  ASSERT_EQ(Background(4), score->rowHighlight);
  // A second group flashes the same cells: the first stops where it is and the second takes
  // over from the cells' own colour.
  Place(false, true);
  harness.Step();
  const platform::Color restart = Background(4);
  ExpectColorNear(restart,
                  platform::Color::Lerp(kNormal, score->colHighlight, (1.0f / 60) / 0.225f), 0.02f,
                  "the second flash starts from the cell's colour");
  harness.StepSeconds(0.4);
  EXPECT_EQ(Background(4), score->colHighlight);
  harness.StepSeconds(0.6);
  for (int col = 0; col < 9; ++col)
    EXPECT_EQ(Background(col), kNormal) << col;
  // And a flash on a bare background (no cell) goes back to the colour it had when first
  // flashed.
  platform::GameObject* bare = platform::CreateGameObject("Bare", &cells[0]->gameObject(), true);
  auto* image = bare->AddComponent<platform::Image>();
  image->SetColor({0.5f, 0.5f, 0.5f, 1});
  auto* flash = bare->AddComponent<YV_CellFlash>();
  flash->Flash({1, 0, 0, 1}, 0.9f);
  harness.StepSeconds(0.3);
  flash->Flash({0, 0, 1, 1}, 0.9f);
  harness.StepSeconds(1.0);
  EXPECT_EQ(image->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace hub::scoretest
