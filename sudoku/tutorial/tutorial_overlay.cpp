/*
 * Draws a pulsing box over a target together with a message bubble, and fades both as one group.
 * Show builds the views if needed, stops earlier tweens, fits the box to the target and fades in;
 * Hide fades out and then deactivates the canvas. Both share fade_, so the later call takes over
 * from the earlier one.
 */
#include "sudoku/tutorial/tutorial_overlay.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace hub {
namespace {

// Over the screens and tab scenes, under the popups.
constexpr int kOverlaySortingOrder = 900;

}  // namespace

void TutorialOverlay::EnsureViews() {
  // If one of the three handles is empty, the whole set is built and all three are replaced.
  if (root && highlightBox && description) return;
  platform::GameObject* canvas =
      platform::MakeCanvas("TutorialOverlayCanvas", kOverlaySortingOrder);
  canvas->transform().SetParent(&transform(), false);
  auto* group = canvas->AddComponent<platform::CanvasGroup>();
  // The highlighted target stays tappable through the overlay.
  group->SetBlocksRaycasts(false);
  platform::Image* box =
      platform::MakePanel(canvas, "HighlightBox", platform::Theme::kAccent,
                          platform::Sprite::RoundedRect(platform::Theme::kRadius, 8));
  box->SetRaycastTarget(false);
  platform::Place(&box->gameObject(), {0.5f, 0.5f}, {100, 100});
  platform::Image* bubble =
      platform::MakePanel(canvas, "DescriptionBubble", platform::Theme::kText,
                          platform::Sprite::RoundedRect(platform::Theme::kRadius));
  bubble->SetRaycastTarget(false);
  platform::RectOf(&bubble->gameObject()).SetFixed({0.5f, 0}, {960, 200}, {0, 120}, {0.5f, 0});
  platform::Text* text =
      platform::MakeText(&bubble->gameObject(), "Description", "", platform::Theme::kBody,
                         platform::Theme::kTextOnPrimary);
  platform::Stretch(&text->gameObject(), 40, 20, 40, 20);
  // Built inactive, so nothing appears until Show activates it.
  canvas->SetActive(false);
  root = group;
  highlightBox = &box->gameObject().transformAs<platform::RectTransform>();
  description = text;
}

void TutorialOverlay::KillTweens() {
  fade_.Kill();
  pulse_.Kill();
  fade_ = {};
  pulse_ = {};
}

void TutorialOverlay::Show(const platform::Handle<platform::RectTransform>& target,
                           const std::string& text) {
  EnsureViews();
  // A Hide still fading must not put this highlight away when it ends.
  KillTweens();
  platform::CanvasGroup* group = root.Get();
  if (group == nullptr) return;
  group->gameObject().SetActive(true);
  if (platform::Text* label = description.Get()) label->SetText(text);
  if (platform::RectTransform* box = highlightBox.Get()) {
    if (const platform::RectTransform* aim = target.Get()) {
      // The target may live under another canvas, so its rectangle goes through world space into
      // the box parent's local space. With a parent scale of 2, a target 200 wide gives 200 / 2 *
      // 1.2 = 120 local units. A zero scale gives size 0 instead of a division by zero.
      const platform::Rect area = aim->WorldRect();
      const platform::GameObject* holder = box->gameObject().parent();
      const auto& space = holder->transformAs<platform::RectTransform>();
      const platform::Vector2 scale = space.WorldScale();
      box->SetAnchoredPosition(space.ScreenToLocal(area.center()));
      box->SetSizeDelta({scale.x != 0 ? area.width / scale.x * kBoxGrowth : 0,
                         scale.y != 0 ? area.height / scale.y * kBoxGrowth : 0});
    }
    // A killed pulse can leave the box anywhere between 1 and kPulseScale; the new one must start
    // from 1.
    box->SetLocalScale(platform::Vector3::One());
    pulse_ =
        platform::DOScale(*box, kPulseScale, kPulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
  }
  group->SetAlpha(0);
  fade_ = platform::DOFade(*group, 1, kShowSeconds);
}

void TutorialOverlay::Hide() {
  platform::CanvasGroup* group = root.Get();
  if (group == nullptr) return;
  fade_.Kill();
  platform::Handle<TutorialOverlay> self(this);
  // The pulse goes on during the fade and is stopped at its end, when the canvas is switched off
  // too. The callback goes through a handle because the overlay may be destroyed before then.
  fade_ = platform::DOFade(*group, 0, kHideSeconds).OnComplete([self] {
    TutorialOverlay* overlay = self.Get();
    if (overlay == nullptr) return;
    overlay->pulse_.Kill();
    overlay->pulse_ = {};
    if (platform::CanvasGroup* faded = overlay->root.Get()) faded->gameObject().SetActive(false);
  });
}

}  // namespace hub
