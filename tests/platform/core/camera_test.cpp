/*
 * Checks how a camera looking straight down maps world points to screen pixels and back, what it
 * does without a usable screen, and which camera counts as the main one. The tests build tagged
 * cameras with TopDown inside a harness whose screen is 1080 x 1920.
 */
#include "platform/core/camera.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace {

using namespace platform;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  // A top-down main camera 10 units above the board, 5 units of it above and below the centre.
  Camera* TopDown(float roll) {
    GameObject* object = CreateGameObject("Main Camera");
    object->SetTag(std::string(Camera::kMainCameraTag));
    object->transform().SetPosition({0, 10, 0});
    // The pitch of 90 degrees points the view down along -Y. The roll then turns the picture
    // around that line, so 180 reverses both screen axes.
    object->transform().SetEulerAngles({90, 0, roll});
    Camera* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    return camera;
  }

  kvtest::Harness harness;
};

// The z of a screen point is the distance in front of the camera, not pixels: y = 2 seen from y =
// 10 gives 8. The scale is 1920 pixels over 2 * 5 units, or 192.
struct ViewCase {
  Vector3 world;
  Vector3 screen;  // 1080 x 1920: 192 pixels a unit
};

TEST_F(CameraTest, WorldToScreenAndBackForRollsZeroAndHalfATurn) {
  const ViewCase upright[] = {
      {{0, 0, 0}, {540, 960, 10}},
      {{1, 0, 0}, {540 + 192, 960, 10}},
      {{0, 0, 1}, {540, 960 + 192, 10}},  // +Z is up the screen
      {{-2.5f, 2, -4}, {540 - 480, 960 - 768, 8}},
  };
  const ViewCase rolled[] = {
      {{0, 0, 0}, {540, 960, 10}},
      {{1, 0, 0}, {540 - 192, 960, 10}},
      {{0, 0, 1}, {540, 960 - 192, 10}},
      {{-2.5f, 2, -4}, {540 + 480, 960 + 768, 8}},
  };
  for (float roll : {0.0f, 180.0f}) {
    Camera* camera = TopDown(roll);
    ASSERT_EQ(Camera::main(), camera);
    for (const ViewCase& c : roll == 0 ? upright : rolled) {
      const std::string what = "roll " + std::to_string(roll);
      ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, what);
      ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, what + " back");
    }
    const Ray ray = camera->ScreenPointToRay({540 + 192, 960});
    // The ray starts on the near plane, 0.3 below the camera. 192 pixels right of the centre is
    // one unit, to the other side when rolled.
    ExpectNear(ray.origin, {roll == 0 ? 1.0f : -1.0f, 10 - 0.3f, 0}, "ray from the near plane");
    ExpectNear(ray.direction, {0, -1, 0}, "straight down");
    // The first tagged camera stays the main one, so this one must be gone before the next round
    // checks Camera::main().
    Destroy(&camera->gameObject());
    harness.Step();
  }
}

TEST_F(CameraTest, WithoutScreenAreaTheCameraKeepsItsLastMapping) {
  Camera* camera = TopDown(0);
  const Vector3 before = camera->WorldToScreenPoint({1, 0, 1});
  harness.engine().screen().widthPixels = 0;
  harness.engine().screen().heightPixels = 0;
  const Vector3 during = camera->WorldToScreenPoint({1, 0, 1});
  EXPECT_EQ(during, before);
  EXPECT_EQ(camera->pixelWidth(), 1080);
  EXPECT_TRUE(std::isfinite(camera->ScreenToWorldPoint({10, 10, 1}).x));
  // An unusable size is refused.
  camera->SetOrthographicSize(0);
  camera->SetOrthographicSize(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
  // Zero and NaN are each refused with a message of their own.
  EXPECT_EQ(harness.logs().Count("keeps its orthographic size"), 2);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* plain = CreateGameObject("Plain");
  plain->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr) << "not tagged";
  Camera* first = TopDown(0);
  Camera* second = TopDown(0);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // An inactive object takes its camera out of the choice just as a disabled component does.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
