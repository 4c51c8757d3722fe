/*
 * Assembles the tutorial scene in code and wires its parts to each other. WireBasicStriker turns
 * the board's first striker into the tutorial's kind and links controller, base mover and slider,
 * leaving the manager unset so that other scenes can use it without one. BuildTutorialCarromScene
 * then creates the manager, hands it to both the controller and the mover, and fills its handles
 * with the hint, helpers, buttons, toast and popups. The hint, helpers and skip button start
 * hidden, and TutorialManager::taskChecker brings them in as the tasks advance.
 */
#include "carrom/tutorial/tutorial_scene.h"
#include "app/scenes/back_key.h"
#include "carrom/guide/guide_system.h"
#include "carrom/match/toast_controller.h"
#include "carrom/scenes/board_builder.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/scenes/hud_builder.h"
#include "carrom/scenes/menu_aside.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/tutorial/striker_controller_basic.h"
#include "carrom/tutorial/tutorial_manager.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::GameObject;
namespace Theme = platform::Theme;

// The hint band over the board: its background and the task's text.
void BuildHint(GameObject* canvas, TutorialManager& tutorial) {
  platform::Image* bg = platform::MakePanel(canvas, "TextBg", Theme::kScrim,
                                            platform::Sprite::RoundedRect(Theme::kRadiusLarge));
  platform::Place(&bg->gameObject(), {0.5f, 1}, {980, 230}, {0, -170});
  // The band lies over the board and is there only to be read, so it must not catch touches meant
  // for what is under it.
  bg->SetRaycastTarget(false);
  platform::Text* hint = platform::MakeText(&bg->gameObject(), "TxtValue", "", Theme::kTitle,
                                            platform::Color::White());
  hint->SetAlignment(platform::TextAnchor::MiddleCenter);
  platform::Stretch(&hint->gameObject(), 30, 10, 30, 10);
  // The text is empty until taskChecker fills it, so the band stays hidden until then.
  bg->gameObject().SetActive(false);
  tutorial.textBg = &bg->gameObject();
  tutorial.txtValue = hint;
}

// A pointing hand for a task: an arrow and its caption where the control is.
GameObject* Helper(GameObject* canvas, const std::string& name, const std::string& caption,
                   platform::Vector2 anchor, platform::IconKind icon) {
  GameObject* holder = platform::MakeRect(canvas, name);
  platform::Place(holder, anchor, {800, 200});
  platform::Image* arrow = platform::MakeIcon(holder, "Arrow", icon, Theme::kAccent);
  // The offset is half the arrow's height of 110, as the caption's 35 below is half of its 70.
  // Change a size and its offset together to keep both at the holder's edges.
  platform::Place(&arrow->gameObject(), {0.5f, 1}, {110, 110}, {0, -55});
  arrow->SetRaycastTarget(false);
  platform::Text* text =
      platform::MakeText(holder, "Caption", caption, Theme::kBody, platform::Color::White());
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  platform::Place(&text->gameObject(), {0.5f, 0}, {800, 70}, {0, 35});
  // The caller keeps the returned holder, since the manager switches the whole helper on and off
  // through it, arrow and caption together.
  holder->SetActive(false);
  return holder;
}

void BuildPopups(GameObject* canvas, TutorialManager& tutorial) {
  // BuildPopup hands back the popup and, through this pointer, the card that its contents hang
  // under. The second call overwrites it, so the intro's text and buttons must be added before the
  // outro is built.
  GameObject* card = nullptr;
  GameObject* intro = BuildPopup(canvas, "IntroPopup", "Learn to play", {900, 620}, &card);
  platform::Text* lines =
      platform::MakeText(card, "IntroText", "Two steps: place the striker, then shoot it.",
                         Theme::kBody, Theme::kTextMuted);
  lines->SetAlignment(platform::TextAnchor::MiddleCenter);
  platform::Place(&lines->gameObject(), {0.5f, 1}, {800, 120}, {0, -170});
  BuildPopupButton(card, "IntroSure", "Sure", 200,
                   platform::WeakCall(&tutorial, &TutorialManager::introSureAction));
  BuildPopupButton(card, "IntroSkip", "Skip", 50,
                   platform::WeakCall(&tutorial, &TutorialManager::introSkipAction),
                   platform::ButtonStyle::Secondary);
  tutorial.introPopup = intro;

  GameObject* outro = BuildPopup(canvas, "OutroPopup", "Well played!", {900, 520}, &card);
  platform::Text* done = platform::MakeText(card, "OutroText", "You are ready for a match.",
                                            Theme::kBody, Theme::kTextMuted);
  done->SetAlignment(platform::TextAnchor::MiddleCenter);
  platform::Place(&done->gameObject(), {0.5f, 1}, {800, 100}, {0, -160});
  // The outro's single button closes the popup and leaves for the menu, as hideOutroPopup does
  // both.
  BuildPopupButton(card, "OutroPlay", "Let's play", 60,
                   platform::WeakCall(&tutorial, &TutorialManager::hideOutroPopup));
  tutorial.outroPopup = outro;
}

}  // namespace

StrikerControllerBasic* WireBasicStriker(const scene_parts::Board& board,
                                         platform::GameObject* canvas) {
  // Only the first entry of the board's strikers is used, so the board must have been built with
  // at least one.
  const scene_parts::StrikerParts& parts = board.strikers[0];
  auto* striker = parts.controllerObject->AddComponent<StrikerControllerBasic>();
  striker->colliderType = COLLIDER_TYPE::CAPSULE;
  striker->visualObject = parts.body;
  striker->powerCircleObject = parts.powerCircle;
  striker->glowCircleObject = parts.glow;
  striker->strikerBlockedGlowObject = parts.blockedGlow;
  striker->mainCameraRef = board.camera;
  striker->guideSystem = parts.guide;
  striker->strikerBaseMover = parts.mover;
  // The pocketing component sits on the body, not on the controller's object, so it needs this
  // link back to the controller.
  parts.body->AddComponent<StrikerBasicPocketing>()->striker = striker;
  const scene_parts::SliderParts slider = BuildBaselineSlider(canvas, 1);
  // The mover is told which kind of controller it serves and given the slider it reads. The
  // controller received the mover above, so the two refer to each other and must be rewired
  // together.
  parts.mover->isTutorial = true;
  parts.mover->strikerControllerBasic = striker;
  parts.mover->baseMoverSlider = slider.slider;
  // The press component goes on the slider's own object, where the touches on the knob arrive, and
  // passes them to the mover.
  slider.slider->gameObject().AddComponent<StrikerSliderPress>()->mover = parts.mover;
  return striker;
}

void BuildTutorialCarromScene() {
  PutMenuAsideIfAny();
  scene_parts::Board board = BuildBoard(BoardStrikers::Tutorial);
  GameObject* canvas = platform::MakeCanvas("TutorialCanvas", 10);
  auto* tutorial = platform::CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();

  StrikerControllerBasic* striker = WireBasicStriker(board, canvas);
  striker->tutorialManager = tutorial;
  // The mover is fetched without a null check, which relies on WireBasicStriker having set
  // strikerBaseMover just before. Both the mover and the controller need the manager, as task 1
  // concerns the slider and task 2 the shot.
  striker->strikerBaseMover.Get()->tutorialManager = tutorial;

  BuildHint(canvas, *tutorial);
  // The anchors are fractions of the canvas with y growing upwards, so this helper at 0.245 sits
  // lower than the one for task 2 at 0.36.
  tutorial->task1Helper =
      Helper(canvas, "Task1Helper", "Drag the knob", {0.5f, 0.245f}, platform::IconKind::Minus);
  tutorial->task2Helper = Helper(canvas, "Task2Helper", "Pull back from the striker", {0.5f, 0.36f},
                                 platform::IconKind::Back);
  platform::Button* skip =
      platform::MakeButton(canvas, "SkipButton", "Skip",
                           platform::WeakCall(tutorial, &TutorialManager::skipButtonAction),
                           platform::ButtonStyle::Secondary);
  platform::Place(&skip->gameObject(), {1, 1}, {240, 100}, {-150, -60});
  // While the intro is open its own Skip button does this job; this one appears with the first
  // task and goes away at the ending.
  skip->gameObject().SetActive(false);
  tutorial->skipButton = &skip->gameObject();
  tutorial->toastController = BuildToast(canvas, canvas);
  BuildPopups(canvas, *tutorial);
  // The back key leaves in the same way as the skip button, at whatever stage the lesson is.
  hub::AddSceneBackAction(platform::WeakCall(tutorial, &TutorialManager::skipButtonAction));
}

}  // namespace carrom
