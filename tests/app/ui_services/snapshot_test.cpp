/*
 * Renders the toasts, popups, loading overlays and reward to PNG files over a made-up screen. Each
 * test shows something, steps until its animation has settled or reached the wanted point, and
 * then takes the picture, so the step lengths decide what is seen. What was shown before is closed
 * first unless the picture is meant to hold several items. The checks are coarse, on the file and
 * its size; no pixels are compared, so judging the look is left to a person.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui_services/loading_views.h"
#include "app/ui_services/popup_message.h"
#include "app/ui_services/popup_reward.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/enum_name.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::TOAST_COLOR;
using namespace platform;

// Pictures of the services over a plain screen, for review. They go to the test's temporary
// folder; KV_SNAPSHOT_DIR=/some/folder keeps copies.
class UiServicesSnapshotTest : public uiservices_test::UiServicesTest {
 protected:
  // The base constructor has already run here, so the harness exists when the backdrop is built.
  UiServicesSnapshotTest() { BuildBackdrop(); }

  // Something to stand over: a screen with a title bar and a few cards.
  void BuildBackdrop() {
    GameObject* canvas = MakeCanvas("Backdrop");
    MakePanel(canvas, "Background", Theme::kBackground);
    Image* bar = MakePanel(canvas, "TopBar", Theme::kSurface);
    DockTop(&bar->gameObject(), 180);
    Text* title = MakeText(&bar->gameObject(), "Title", "Kivanta", Theme::kTitle);
    title->SetFontStyle(FontStyle::Bold);
    for (int i = 0; i < 4; ++i) {
      Image* card = MakePanel(canvas, "Card" + std::to_string(i), Theme::kSurface,
                              Sprite::RoundedRect(Theme::kRadiusLarge));
      // The offsets are -240, -580, -920 and -1260: cards 300 high, set 340 apart, leave gaps of
      // 40.
      Place(&card->gameObject(), {0.5f, 1}, {960, 300}, {0, -240.0f - i * 340.0f});
      Text* label = MakeText(&card->gameObject(), "Label", "Daily puzzle " + std::to_string(i + 1),
                             Theme::kTitle, Theme::kText, TextAnchor::MiddleLeft);
      Stretch(&label->gameObject(), 56, 0, 56, 0);
    }
  }

  // Renders the current state at 1080 by 1920 and returns the path of the temporary file. The size
  // floor of 10,000 bytes is the only check that touches the picture's content. `name` serves as
  // the file name, so a repeated name would overwrite the earlier copy in the kept folder.
  std::string Snapshot(const std::string& name) {
    const std::string path = uitest::TempPng(harness, name);
    EXPECT_TRUE(RenderSnapshotPng(harness.engine(), path, 1080, 1920)) << name;
    EXPECT_TRUE(std::filesystem::exists(path)) << name;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << name;
    // Unset and empty both mean that no copy is kept.
    if (const char* folder = std::getenv("KV_SNAPSHOT_DIR"); folder != nullptr && *folder) {
      // The overloads that take an error code report failure without throwing, and the code is not
      // checked, so a folder that can't be written does not fail the test.
      std::error_code error;
      std::filesystem::create_directories(folder, error);
      std::filesystem::copy_file(path, std::filesystem::path(folder) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
    return path;
  }
};

TEST_F(UiServicesSnapshotTest, AToastOfEachVisibleColour) {
  hub::TQ_ToastManager& toasts = *hub::TQ_ToastManager::instance.Get();
  // The two other styles are left out on purpose: ShowToast has no template for TUTE or HAND and
  // returns null, which would stop the loop at its assertion.
  const std::vector<std::pair<TOAST_COLOR, std::string>> cases = {
      {TOAST_COLOR::RED, "Not enough coins"},
      {TOAST_COLOR::GREEN, "Purchase complete"},
      {TOAST_COLOR::GREY, "No internet connection"},
      {TOAST_COLOR::YELLOW, "Daily bonus ready"},
      {TOAST_COLOR::BLACK, "Progress saved"},
      {TOAST_COLOR::QUEST, "Quest complete: win 3 games"},
      {TOAST_COLOR::UNLOCK_AT, "Unlocks at level 5"},
  };
  for (const auto& [color, message] : cases) {
    hub::TQ_Toast* toast = toasts.ShowToast(message, color);
    ASSERT_NE(toast, nullptr);
    harness.StepSeconds(0.4);
    Snapshot("toast_" + EnumName(color));
    // Closed by hand, with time to shrink away, so the next picture holds one toast only.
    toast->CloseToast();
    harness.StepSeconds(0.2);
  }
  // Several at once, stacked, with a long message that wraps.
  toasts.ShowToast("Hint used", TOAST_COLOR::GREEN);
  toasts.ShowToast("You have made three mistakes in this game, so it is over", TOAST_COLOR::RED);
  // The card comes from BuildBackdrop, whose numbering starts at 0, so this is the third one.
  toasts.ShowToastHand(&GameObject::Find("Card2")->transform());
  harness.StepSeconds(0.4);
  Snapshot("toast_stack");
}

TEST_F(UiServicesSnapshotTest, TwoQueuedPopupsOneAfterTheOther) {
  hub::Popup_Message& popup = *hub::Popup_Message::instance.Get();
  popup.ShowSimple("Welcome!",
                   "Tap an empty cell, then a number to fill it. Three mistakes end "
                   "the game.",
                   "Let's go", {}, "Your first puzzle");
  // Queued behind the first popup, so it stays out of the first two pictures.
  popup.ShowConfirm("Leave the game?",
                    "Your progress is saved, so you can come back to it "
                    "later.",
                    [] {});
  harness.StepSeconds(0.4);
  Snapshot("popup_first");
  popup.ClickConfirm();
  // Part of the way through the 0.25 s exit, to catch the popup while it fades and shrinks.
  harness.StepSeconds(0.1);
  Snapshot("popup_first_hiding");
  // Covers the rest of the exit and the whole entry of the second popup, about 0.4 s together.
  harness.StepSeconds(0.6);
  ASSERT_EQ(popup.titleText->text(), "Leave the game?");
  Snapshot("popup_second");
}

TEST_F(UiServicesSnapshotTest, TheLoadingOverlaysAndTheReward) {
  hub::View_JustLoading::instance.Get()->Show("Processing purchase...");
  harness.StepSeconds(0.3);
  Snapshot("loading_just");
  // Each loading view is hidden before the next thing shows, or the pictures would overlap.
  hub::View_JustLoading::instance.Get()->Hide();
  hub::View_ScreenLoading::instance.Get()->Show("Loading puzzle...");
  harness.StepSeconds(0.3);
  Snapshot("loading_screen");
  hub::View_ScreenLoading::instance.Get()->Hide();
  hub::Popup_Reward::instance.Get()->Show(Sprite::Icon(IconKind::Coin), 250);
  harness.StepSeconds(0.6);
  Snapshot("reward");
}

TEST_F(UiServicesSnapshotTest, APopupFitsASmallWideWindow) {
  hub::Popup_Message::instance.Get()->ShowConfirm(
      "Reset statistics?", "All your records, streaks and trophies will be cleared.", [] {});
  harness.StepSeconds(0.4);
  // Rendered here and not through Snapshot(), which is fixed to the tall 1080 by 1920 size.
  const std::string path = uitest::TempPng(harness, "popup_window");
  ASSERT_TRUE(RenderSnapshotPng(harness.engine(), path, 1280, 720));
  if (const char* folder = std::getenv("KV_SNAPSHOT_DIR"); folder != nullptr && *folder) {
    std::error_code error;
    std::filesystem::copy_file(path, std::filesystem::path(folder) / "popup_window.png",
                               std::filesystem::copy_options::overwrite_existing, error);
  }
}

}  // namespace
