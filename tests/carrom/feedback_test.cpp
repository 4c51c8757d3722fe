// The feedback widgets: banners, cheers, flyers, the pulse, the camera fit, the toast, the
// one-axis setters and the dragger.
#include <gtest/gtest.h>

#include "carrom/common/constants.h"
#include "carrom/feedback/button_shaker.h"
#include "carrom/feedback/camera_bound.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/coin_flyer.h"
#include "carrom/feedback/extension_methods.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/feedback/object_dragger.h"
#include "carrom/match/toast_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace carrom {
namespace {

using platform::GameObject;

// GoogleTest builds a new fixture for each test, so the canvas, the stored settings and the list
// of played clips are set up afresh through the harness.
class FeedbackTest : public ::testing::Test {
 protected:
  // The harness is a member, so it is ready before this body runs even though it is declared
  // below. Later numbers rest on this portrait size: the slide that starts at x -1080 and the
  // aspect 0.5625 = 1080 / 1920.
  FeedbackTest() {
    platform::Screen& screen = harness.engine().screen();
    screen.widthPixels = 1080;
    screen.heightPixels = 1920;
    canvas = platform::MakeCanvas("Canvas");
  }

  // The panel is switched off only after the component is added and its text is wired, so the
  // banner comes back hidden and a test can see the show call switch it on.
  GameInfoBanner* MakeBanner() {
    platform::Image* band = platform::MakePanel(canvas, "Banner", platform::Color::Black());
    auto* banner = band->gameObject().AddComponent<GameInfoBanner>();
    banner->msgText = platform::MakeText(&band->gameObject(), "Message", "");
    band->gameObject().SetActive(false);
    return banner;
  }

  // Counts by exact clip name over the whole list of played clips. The count builds up during a
  // test and is not reset between steps.
  static int Played(const std::string& clip) {
    int count = 0;
    for (const platform::PlayedClip& played : platform::AudioSystem::Find()->PlayedClips())
      count += played.name == clip ? 1 : 0;
    return count;
  }

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
  GameObject* canvas = nullptr;
};

// Without a duration the banner stays for about 2 seconds. A short duration has a floor: 1 still
// shows for 2 seconds rather than 0, while 10 shows for 9.
TEST_F(FeedbackTest, ABannerShowsOneSecondLessThanItsDurationAndDropsWhatComesMeanwhile) {
  GameInfoBanner* banner = MakeBanner();
  banner->showInfoBannerWithText("A");
  // Comes while "A" is still up, so it is dropped and not queued: the text stays "A", and the
  // banner is gone after 2.1 seconds instead of going on with "B".
  banner->showInfoBannerWithText("B");
  EXPECT_EQ(banner->msgText->text(), "A");
  harness.StepSeconds(1.9);
  EXPECT_TRUE(banner->gameObject().activeSelf());
  harness.StepSeconds(0.2);
  EXPECT_FALSE(banner->gameObject().activeSelf());
  EXPECT_FALSE(banner->isBannerShown);
  struct Case {
    float duration;
    double shownFor;
  };
  for (const Case c : {Case{1, 2}, Case{10, 9}}) {
    banner->showInfoBannerWithText("C", c.duration);
    // Looks 0.1 s before and 0.1 s after the expected end, so duration 10 is checked at 8.9 and
    // 9.1 seconds. The banner has to be gone before the next case, since a call during a showing
    // is ignored.
    harness.StepSeconds(c.shownFor - 0.1);
    EXPECT_TRUE(banner->isBannerShown) << c.duration;
    harness.StepSeconds(0.2);
    EXPECT_FALSE(banner->isBannerShown) << c.duration;
  }
}

TEST_F(FeedbackTest, CheersSlideOrPopInHoldAndLeaveAndTheLastTwoKindsShowNothing) {
  GameObject* holder = platform::CreateGameObject("Cheers");
  auto* cheers = holder->AddComponent<CheersManager>();
  platform::Image* foul = platform::MakePanel(canvas, "foul", platform::Color::Black());
  platform::Place(&foul->gameObject(), {0, 0.5f}, {1080, 100});
  // With the pivot on the left edge, position x tells where that edge stands: -1080 is one panel
  // width to the left of the screen, 0 is in place.
  platform::RectOf(&foul->gameObject()).SetPivot({0, 0.5f});
  cheers->foul = &foul->gameObject();
  cheers->foulText = platform::MakeText(&foul->gameObject(), "foulText", "");
  foul->gameObject().SetActive(false);
  GameObject* happy = platform::MakeRect(canvas, "happyWord");
  cheers->happyWord = happy;
  cheers->happyWordText = platform::MakeText(happy, "happyWordText", "");
  happy->SetActive(false);
  harness.Step();

  // These two kinds must come first: the checks below expect a hidden foul panel and an empty clip
  // list, which holds only while no other cheer has run.
  cheers->showCheer("x", CHEER_TYPE::AMAZING);
  cheers->showCheer("x", CHEER_TYPE::LEVEL_CLEAR);
  harness.Step();
  EXPECT_FALSE(foul->gameObject().activeSelf());
  EXPECT_EQ(platform::AudioSystem::Find()->PlayedClips().size(), 0u);

  // Text, starting position and sound are checked before any frame passes, so the call itself has
  // to set them.
  cheers->showCheer("Foul", CHEER_TYPE::FOUL);
  EXPECT_EQ(cheers->foulText->text(), "Foul");
  EXPECT_FLOAT_EQ(foul->transform().position().x, -1080);
  EXPECT_EQ(Played("cheer_foul"), 1);
  // One second falls inside the hold, which lasts from 0.4 to 2.4 s. The next step brings the
  // total to 2.7 s, just past the end at 2.6 s.
  harness.StepSeconds(1);
  EXPECT_NEAR(foul->transform().position().x, 0, 0.5f) << "in place after 0.4 s";
  harness.StepSeconds(1.7);
  EXPECT_FALSE(foul->gameObject().activeSelf()) << "gone after 0.4 + 2 + 0.2 s";

  // The switch is stored as text, not as a number. It is turned off only now because the foul
  // cheer above has to be heard.
  platform::PlayerPrefs::SetString(Constants::SETTING_SFX, "0");
  cheers->showCheer("GREAT", CHEER_TYPE::HAPPY_WORD);
  EXPECT_EQ(Played("cheer_happyword"), 0) << "silent with sound effects off";
  // The happy word does not slide: it grows from height 0 to full size within half a second and is
  // hidden by 2 seconds.
  EXPECT_FLOAT_EQ(happy->transform().localScale().y, 0);
  harness.StepSeconds(0.5);
  EXPECT_NEAR(happy->transform().localScale().y, 1, 1e-3f);
  harness.StepSeconds(1.5);
  EXPECT_FALSE(happy->activeSelf());
}

TEST_F(FeedbackTest, AFlyingCoinReachesItsDestinationAndDestroysItself) {
  GameObject* from = platform::MakeRect(canvas, "From");
  GameObject* to = platform::MakeRect(canvas, "To");
  platform::Place(from, {0.2f, 0.2f}, {10, 10});
  platform::Place(to, {0.8f, 0.8f}, {10, 10});
  harness.Step();
  for (COIN_FLYER_TYPE type :
       {COIN_FLYER_TYPE::COLLECTING_REWARD, COIN_FLYER_TYPE::FINDING_OPPONENT}) {
    GameObject* coin = platform::MakeRect(canvas, "Coin");
    // The coin destroys itself, so the raw pointer may dangle after the flight. The handle can
    // still be asked whether the object exists.
    platform::Handle<GameObject> alive(coin);
    auto* flyer = coin->AddComponent<CoinFlyer>();
    // The ends and the kind are set after the component is added but before the first frame steps,
    // so the flight starts with them in place.
    flyer->source = &from->transform();
    flyer->destination = &to->transform();
    flyer->flyerType = type;
    // Still there at 0.05 s and gone by 1.65 s, for both kinds of flight.
    harness.StepSeconds(0.05);
    EXPECT_TRUE(alive.IsAlive());
    harness.StepSeconds(1.6);
    EXPECT_FALSE(alive.IsAlive());
  }
}

// The button is looked at after 1.9, 2.6 and 3.8 seconds: at rest before the first pulse, shrunk
// during it, and back at full size before a second one is due at 4 seconds.
TEST_F(FeedbackTest, AShakerPulsesEveryTwoSeconds) {
  GameObject* button = platform::MakeRect(canvas, "Button");
  button->AddComponent<ButtonShaker>();
  harness.StepSeconds(1.9);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
  harness.StepSeconds(0.7);
  EXPECT_LT(button->transform().localScale().x, 0.99f);
  harness.StepSeconds(1.2);
  EXPECT_NEAR(button->transform().localScale().x, 1, 1e-3f);
}

TEST_F(FeedbackTest, TheCameraFitKeepsTheWholeBoxInView) {
  GameObject* object = platform::CreateGameObject("Main Camera");
  object->SetTag(std::string(platform::Camera::kMainCameraTag));
  // Turned 90 degrees about x, the camera looks straight down on the board plane.
  object->transform().SetEulerAngles({90, 0, 0});
  auto* camera = object->AddComponent<platform::Camera>();
  auto* bound = object->AddComponent<CameraBound>();
  bound->targetBounds = {{0, 0}, {5, 5}};
  harness.Step();
  // The size is half the height of the view, and half the width is size times aspect. The box
  // reaches 5 to each side, so a portrait screen needs 5 / 0.5625, about 8.89, to show its full
  // width.
  EXPECT_NEAR(camera->orthographicSize(), 5 / 0.5625f, 1e-3f);
  platform::Screen& screen = harness.engine().screen();
  screen.widthPixels = 1920;
  screen.heightPixels = 1080;
  harness.Step();
  // In landscape the aspect is about 1.78, so the width would need only 2.81 and the box's other
  // half extent, 5, decides.
  EXPECT_NEAR(camera->orthographicSize(), 5, 1e-4f);
  // A width of 0 makes the aspect 0, and a fit worked out from it would divide by zero. The last
  // good size has to stay.
  screen.widthPixels = 0;
  harness.Step();
  EXPECT_NEAR(camera->orthographicSize(), 5, 1e-4f) << "a screen without area keeps the fit";
}

TEST_F(FeedbackTest, TheToastTakesTheStyleOfItsKindAndGoesTwoSecondsAfterTheLastOne) {
  GameObject* holder = platform::MakeRect(canvas, "Toast");
  auto* toast = holder->AddComponent<ToastController>();
  platform::Image* background = platform::MakePanel(holder, "Bg", platform::Color::Black());
  toast->bgImg = background;
  toast->textValue = platform::MakeText(&background->gameObject(), "Text", "");
  toast->color_yellow = platform::Color::FromBytes(255, 255, 0);
  toast->color_red = platform::Color::FromBytes(255, 0, 0);
  toast->color_blue = platform::Color::FromBytes(0, 0, 255);
  toast->color_green = platform::Color::FromBytes(0, 255, 0);
  toast->color_white = platform::Color::White();
  const auto burst = [&](const char* name) {
    auto* made = platform::MakeRect(holder, name)->AddComponent<platform::SpriteBurst>();
    return made;
  };
  platform::SpriteBurst* small = burst("small");
  platform::SpriteBurst* placed = burst("placed");
  toast->confettieSmall = small;
  toast->confettiePlaced = placed;
  harness.Step();
  // A null clip means the kind is silent, and a null confetti means neither burst may play.
  struct Style {
    TOAST_TYPE type;
    platform::Color color;
    const char* clip;
    platform::SpriteBurst* confetti;
  };
  const Style styles[] = {
      {TOAST_TYPE::AWESOME, toast->color_yellow, nullptr, small},
      {TOAST_TYPE::FOUL, toast->color_red, nullptr, nullptr},
      {TOAST_TYPE::COMBO, toast->color_blue, nullptr, small},
      {TOAST_TYPE::TURN_CHANGE, toast->color_white, nullptr, placed},
      {TOAST_TYPE::QUEEN_POTTED, toast->color_white, "sfx2_queenpotted", placed},
      {TOAST_TYPE::QUEEN_COVERED, toast->color_yellow, "sfx2_queencovered", small},
      {TOAST_TYPE::GAME_WON, toast->color_green, "sfx2_won", small},
      {TOAST_TYPE::GAME_LOST, toast->color_red, "sfx2_levelfail", nullptr},
  };
  for (const Style& style : styles) {
    SCOPED_TRACE(static_cast<int>(style.type));
    // A burst started by the row before could still be playing, as no frame passes between rows.
    // Both are stopped so that isPlaying() speaks for this toast alone.
    small->Stop();
    placed->Stop();
    // The size is taken as a number before the toast, so exactly one new clip, or none, can be
    // told from those of earlier rows.
    const std::size_t sounds = platform::AudioSystem::Find()->PlayedClips().size();
    toast->showToastWithText("line", style.type);
    EXPECT_EQ(toast->textValue->color(), style.color);
    EXPECT_EQ(small->isPlaying(), style.confetti == small);
    EXPECT_EQ(placed->isPlaying(), style.confetti == placed);
    const auto& played = platform::AudioSystem::Find()->PlayedClips();
    if (style.clip != nullptr) {
      // An assertion that ends the test here, so back() is never read from an empty list.
      ASSERT_EQ(played.size(), sounds + 1);
      EXPECT_EQ(played.back().name, style.clip);
      EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
    } else {
      EXPECT_EQ(played.size(), sounds);
    }
  }
  // The first toast would go at 2 seconds. The second comes at 1.5 and is still up at 3.0, so the
  // old dismissal did not take it away; at 3.6, 2.1 seconds after it, nothing shows.
  toast->showToastWithText("first", TOAST_TYPE::AWESOME);
  harness.StepSeconds(1.5);
  toast->showToastWithText("second", TOAST_TYPE::AWESOME);
  harness.StepSeconds(1.5);
  EXPECT_EQ(toast->shownText(), "second") << "a new toast restarts the dismissal";
  harness.StepSeconds(0.6);
  EXPECT_FALSE(toast->isShowing());
}

TEST_F(FeedbackTest, TheOneAxisSettersChangeOnePartAndKeepTheOthers) {
  GameObject* object = platform::CreateGameObject("Thing");
  platform::Transform& t = object->transform();
  t.SetPosition({1, 2, 3});
  // Each call works on the result of the one before, so the expected values add up: {1, 2, 3}
  // becomes {1, 7, 3} here and {2, 8, 4} after the addition.
  ExtensionMethods::SetPositionY(t, 7);
  EXPECT_EQ(t.position(), (platform::Vector3{1, 7, 3}));
  ExtensionMethods::AddPosition(t, 1, 1, 1);
  EXPECT_EQ(t.position(), (platform::Vector3{2, 8, 4}));
  ExtensionMethods::SetScaleZ(t, 3);
  EXPECT_EQ(t.localScale(), (platform::Vector3{1, 1, 3}));
  ExtensionMethods::AddScale(t, {1, 0, 0});
  EXPECT_EQ(t.localScale(), (platform::Vector3{2, 1, 3}));
  ExtensionMethods::SetEulerAnglesY(t, 90);
  EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3f);
  // Set while y is already 90, so the check on y below proves that the earlier turn survives a
  // change of z.
  ExtensionMethods::SetRotationZ(t, 30);
  EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(t.eulerAngles().z, 30, 1e-3f);
  ExtensionMethods::SetLocalEulerAnglesZ(t, 45);
  EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3f);
  GameObject* element = platform::MakeRect(canvas, "Element");
  platform::RectTransform& rect = platform::RectOf(element);
  rect.SetAnchoredPosition({5, 6});
  ExtensionMethods::SetAnchoredPositionX(rect, 9);
  EXPECT_EQ(rect.anchoredPosition(), (platform::Vector2{9, 6}));
  ExtensionMethods::SetSizeDeltaY(rect, 40);
  EXPECT_EQ(rect.sizeDelta().y, 40);
}

TEST_F(FeedbackTest, ADraggerFollowsThePointerKeepingItsOffset) {
  GameObject* cameraObject = platform::CreateGameObject("Main Camera");
  cameraObject->SetTag(std::string(platform::Camera::kMainCameraTag));
  cameraObject->transform().SetPosition({0, 10, 0});
  cameraObject->transform().SetEulerAngles({90, 0, 0});
  cameraObject->AddComponent<platform::Camera>();
  cameraObject->AddComponent<platform::PhysicsRaycaster>();
  GameObject* piece = platform::CreateGameObject("Piece");
  piece->transform().SetPosition({1, 0, 1});
  // The press has to hit a collider to reach the piece. With radius 0.5 a press at x 1.2 lands on
  // it, 0.2 from its centre.
  auto* collider = piece->AddComponent<platform::SphereCollider>();
  collider->SetRadius(0.5f);
  piece->AddComponent<ObjectDragger>();
  harness.StepFrames(3);
  // The pointer is pressed 0.2 to the right of the centre and moves by (+1, -2) in x and z. The
  // piece moves from (1, 1) to (2, -1); if it snapped to the pointer it would end at x 2.2. Its
  // height must not change.
  harness.Drag(harness.ScreenPointOf({1.2f, 0, 1}), harness.ScreenPointOf({2.2f, 0, -1}), 4);
  EXPECT_NEAR(piece->transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(piece->transform().position().z, -1, 1e-3f);
  EXPECT_NEAR(piece->transform().position().y, 0, 1e-3f);
}

}  // namespace
}  // namespace carrom
