/*
 * Guides the player through a board by pointing a hand at an empty cell and then at the digit that
 * solves it. StartCustom or the welcome popup leads to LaunchTutorial, which decides whether to
 * guide and starts PlayTutorial; that loop runs ShowGuide, GuideMoves, MoveArc and Tap for one
 * cell at a time. tutorialMode is the shared running flag: the routines test it through
 * GuideStopped after their waits, and EndTutorial clears it. Scene objects are held by handle
 * across waits, since they can be destroyed meanwhile.
 */
#include "sudoku/tutorial/yv_tutorial_manager.h"

#include "app/profile/tq_stats_data.h"
#include "app/ui_services/popup_message.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/tutorial/arc_motion.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"

namespace hub {
namespace {

constexpr const char* kWelcomeTitle = "Welcome";
constexpr const char* kWelcomeMessage =
    "Fill the grid so every row, column, and box contains 1 to 9 exactly once.";
constexpr const char* kWelcomeButton = "Let's Go";
constexpr const char* kWelcomeSubtitle = "Kivanta";

// Null without a grid or a level. The pointer refers to what the grid holds, so the guide fetches
// it again each round instead of keeping it across a wait.
const SudokuLevelData* LevelInPlay() {
  const YV_MainGrid* grid = YV_MainGrid::instance.Get();
  if (grid == nullptr || !grid->HasLevel()) return nullptr;
  return &*grid->_levelSelected;
}

}  // namespace

void YV_TutorialManager::StartCustom() {
  tutorialMode = false;
  if (!TQ_StatsData::FirstLaunch) {
    LaunchTutorial();
    return;
  }
  // Cleared when the welcome is requested, not when it is confirmed.
  TQ_StatsData::FirstLaunch = false;
  // The popup outlives this scene: its confirm reaches the guide only while it is there.
  platform::Handle<YV_TutorialManager> self(this);
  Popup_Message::Instance()->ShowSimple(
      kWelcomeTitle, kWelcomeMessage, kWelcomeButton,
      [self] {
        if (YV_TutorialManager* guide = self.Get()) guide->LaunchTutorial();
      },
      kWelcomeSubtitle);
}

void YV_TutorialManager::LaunchTutorial() {
  // Starter turns the guide on. Another difficulty goes on only if tutorialMode is already set,
  // and since StartCustom clears it, a direct launch from there guides Starter boards only.
  if (TQ_StatsData::DifficultySelected() == static_cast<int>(Difficulty::Starter)) {
    tutorialMode = true;
  } else if (!tutorialMode) {
    return;
  }
  // A board without a level has nothing to guide.
  if (LevelInPlay() == nullptr) {
    tutorialMode = false;
    return;
  }
  // With autoStart off, tutorialMode stays set but no routine is started.
  if (!autoStart) return;
  EnsureGuideParts();
  // Two guide routines at once would move the same hand and mark cells against each other.
  StopCoroutine(guide_);
  guide_ = StartCoroutine(PlayTutorial());
}

bool YV_TutorialManager::GameEnded() {
  return TQ_StatsData::_isGameOver;
}

// More than a query: the first call after the game ends also runs EndTutorial. That clears
// tutorialMode, so later calls just return true and the closing animation is not started twice.
bool YV_TutorialManager::GuideStopped() {
  if (tutorialMode && GameEnded()) EndTutorial();
  return !tutorialMode;
}

platform::Routine YV_TutorialManager::PlayTutorial() {
  if (platform::RectTransform* pointer = hand.Get()) {
    pointer->gameObject().SetActive(false);
    // EndTutorial shrinks the hand to 0.7, so a new run has to restore its full size.
    pointer->SetLocalScale(platform::Vector3::One());
  }
  if (platform::CanvasGroup* dim = dimOverlay.Get()) dim->SetAlpha(0);
  co_await platform::WaitForSeconds(introDelay);

  while (true) {
    if (GuideStopped()) co_return;
    // Chosen afresh each round: while the player leaves the cell empty, the same one is guided
    // again, and once it is filled the next one follows.
    YV_ItemSubGrid* cell = GetNextEmpty();
    currentCell = cell;
    const SudokuLevelData* level = LevelInPlay();
    YV_ItemSlotPicker* picker =
        cell != nullptr && level != nullptr
            ? GetPicker(level->GetSolution(cell->GlobalRow, cell->GlobalCol))
            : nullptr;
    // Reached when no empty cell remains, the level is gone, or no button carries the solution
    // digit.
    if (cell == nullptr || picker == nullptr) {
      EndTutorial();
      co_return;
    }
    platform::Handle<YV_ItemSubGrid> guided(cell);
    platform::Handle<YV_ItemSlotPicker> button(picker);
    co_await ShowGuide(guided, button);
    if (GuideStopped()) co_return;

    if (autoPlay) {
      // The cell is clicked before the digit, the same order the hand has just shown. Each click
      // resolves its handle again because a wait came before it.
      if (YV_ItemSubGrid* target = guided.Get()) target->Click_Action();
      co_await platform::WaitForSeconds(kAutoTapPause);
      if (GuideStopped()) co_return;
      if (YV_ItemSlotPicker* digit = button.Get()) digit->Click_Action();
      co_await platform::WaitForSeconds(kAutoTapPause);
    }
    co_await platform::WaitForSeconds(betweenLoops);
  }
}

platform::Routine YV_TutorialManager::ShowGuide(platform::Handle<YV_ItemSubGrid> cell,
                                                platform::Handle<YV_ItemSlotPicker> picker) {
  if (platform::CanvasGroup* dim = dimOverlay.Get()) {
    platform::Tween fade = platform::DOFade(*dim, kDimAlpha, kDimFadeSeconds);
    co_await fade;
  }
  if (GuideStopped() || !cell) co_return;

  YV_ItemSubGrid* target = cell.Get();
  target->isSelected = true;
  target->RefreshVisual();
  // GuideMoves has several early exits; as a separate routine they all return here, so the
  // unmarking below still runs.
  co_await GuideMoves(cell, picker);
  // Also when the game ended on the way: the guided cell never stays marked.
  if (YV_ItemSubGrid* guided = cell.Get()) {
    guided->isSelected = false;
    guided->isRelated = false;
    guided->isSameNumber = false;
    guided->RefreshVisual();
  }
}

platform::Routine YV_TutorialManager::GuideMoves(platform::Handle<YV_ItemSubGrid> cell,
                                                 platform::Handle<YV_ItemSlotPicker> picker) {
  if (!cell) co_return;
  const platform::Vector2 cell_point =
      GuidePosition(cell->gameObject().transformAs<platform::RectTransform>());
  if (platform::RectTransform* pointer = hand.Get()) {
    pointer->gameObject().SetActive(true);
    // Sets the hand off from the cell, so that the first arc has a distance to cover.
    SetHandPosition(cell_point + kHandStartOffset);
  }
  co_await MoveArc(hand, cell_point, moveDuration);
  if (GuideStopped()) co_return;
  co_await Tap();
  co_await platform::WaitForSeconds(thinkPause);
  if (GuideStopped() || !picker) co_return;

  platform::RectTransform& digit_rect = picker->gameObject().transformAs<platform::RectTransform>();
  co_await MoveArc(hand, GuidePosition(digit_rect), moveDuration);
  if (GuideStopped() || !picker) co_return;
  // Not awaited, so the button's 0.4 second punch plays along with the hand's press.
  platform::DOPunchScale(picker->transform(), {0.15f, 0.15f, 0.15f}, 0.4f, 10, 1);
  co_await Tap();
  co_await platform::WaitForSeconds(0.2);
}

// Moves from wherever the target is now to end, one step per frame. It checks only for the end of
// the game; callers test GuideStopped afterwards.
platform::Routine YV_TutorialManager::MoveArc(platform::Handle<platform::RectTransform> target,
                                              platform::Vector2 end, float duration) {
  platform::RectTransform* moving = target.Get();
  if (moving == nullptr) co_return;
  const platform::Vector2 start = moving->anchoredPosition();
  float elapsed = 0;
  // A duration of zero or less skips the loop, and the target goes straight to end.
  while (elapsed < duration) {
    if (GameEnded()) co_return;
    // Resolved again each frame, since the object may have been destroyed during the wait.
    moving = target.Get();
    if (moving == nullptr) co_return;
    moving->SetAnchoredPosition(ArcPoint(start, end, duration > 0 ? elapsed / duration : 1));
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  if (GameEnded()) co_return;
  // The loop's last sample falls short of t = 1: with a duration of 0.5 and a last elapsed of 0.49
  // it is 0.98. This puts the target exactly on end.
  if (platform::RectTransform* landed = target.Get()) landed->SetAnchoredPosition(end);
}

platform::Routine YV_TutorialManager::Tap() {
  if (platform::RectTransform* pointer = hand.Get()) {
    platform::Sequence press = platform::Tweens::NewSequence()
                                   .Append(platform::DOScale(*pointer, 0.84f, 0.09f))
                                   .Append(platform::DOScale(*pointer, 1.0f, 0.14f))
                                   .SetLink(pointer->gameObject());
    // The press takes 0.09 + 0.14 = 0.23 seconds; the pause after it runs even when there is no
    // hand.
    co_await press;
  }
  co_await platform::WaitForSeconds(tapPause);
}

// Takes the first match in list order, passing over destroyed cells as well as filled ones.
YV_ItemSubGrid* YV_TutorialManager::GetNextEmpty() const {
  for (const platform::Handle<YV_ItemSubGrid>& entry : cells) {
    YV_ItemSubGrid* cell = entry.Get();
    if (cell == nullptr || cell->isPrefilled || cell->isPostFilled || !cell->IsEmpty()) continue;
    return cell;
  }
  return nullptr;
}

YV_ItemSlotPicker* YV_TutorialManager::GetPicker(int number) const {
  for (const platform::Handle<YV_ItemSlotPicker>& entry : pickers) {
    YV_ItemSlotPicker* picker = entry.Get();
    if (picker != nullptr && picker->Digit() == number) return picker;
  }
  return nullptr;
}

void YV_TutorialManager::EndTutorial() {
  // PlayTutorial is not stopped here; it leaves at its next GuideStopped test, which now returns
  // true.
  tutorialMode = false;
  platform::CanvasGroup* dim = dimOverlay.Get();
  platform::RectTransform* pointer = hand.Get();
  // A guide cut short (the game ended) may still be fading in or pressing.
  if (dim != nullptr) platform::Tweens::Kill(dim);
  if (pointer != nullptr) platform::DOKill(*pointer);
  platform::Sequence fade_out = platform::Tweens::NewSequence();
  if (dim != nullptr) fade_out.Append(platform::DOFade(*dim, 0, kDimFadeSeconds));
  // Joined, so the hand shrinks while the dimmer fades rather than after it.
  if (pointer != nullptr) fade_out.Join(platform::DOScale(*pointer, 0.7f, 0.25f));
  // The hand may be destroyed before the sequence completes, so the callback keeps a handle, not
  // the pointer.
  platform::Handle<platform::RectTransform> pointer_handle(pointer);
  fade_out.SetLink(gameObject()).OnComplete([pointer_handle] {
    if (platform::RectTransform* found = pointer_handle.Get()) {
      found->gameObject().SetActive(false);
    }
  });
}

// The hand is placed in its parent's local space, so the element's centre is converted to that
// space. Without a hand or parent the unconverted centre is returned.
platform::Vector2 YV_TutorialManager::GuidePosition(const platform::RectTransform& element) const {
  const platform::Vector2 screen = element.WorldRect().center();
  const platform::RectTransform* pointer = hand.Get();
  const platform::GameObject* layer = pointer != nullptr ? pointer->gameObject().parent() : nullptr;
  if (layer == nullptr) return screen;
  return layer->transformAs<platform::RectTransform>().ScreenToLocal(screen);
}

platform::Vector2 YV_TutorialManager::HandPosition() const {
  const platform::RectTransform* pointer = hand.Get();
  return pointer != nullptr ? pointer->anchoredPosition() : platform::Vector2{};
}

void YV_TutorialManager::SetHandPosition(platform::Vector2 position) {
  if (platform::RectTransform* pointer = hand.Get()) pointer->SetAnchoredPosition(position);
}

void YV_TutorialManager::EnsureGuideParts() {
  // Filled only when empty, so lists that are already set are kept, also on a later launch.
  if (cells.empty()) {
    if (const YV_MainGrid* grid = YV_MainGrid::instance.Get()) {
      for (YV_ItemSubGrid* cell : grid->_gridItems)
        cells.emplace_back(cell);
    }
  }
  if (pickers.empty()) {
    if (const YV_SlotPicker* row = YV_SlotPicker::instance.Get()) {
      for (const platform::Handle<YV_ItemSlotPicker>& picker : row->_items)
        pickers.push_back(picker);
    }
  }
  if (!dimOverlay || !hand) BuildGuideLayer();
}

}  // namespace hub
