/*
 * Checks that nested game objects compose local placement into world placement, and that
 * reparenting and rectangle layout keep their rules. Each test first builds a Harness, which
 * supplies the engine whose screen size the root rectangle fills.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

TEST(TransformTest, WorldPositionComposesParentTransforms) {
  kvtest::Harness harness;
  auto* parent = platform::CreateGameObject("Parent");
  auto* child = platform::CreateGameObject("Child", parent);
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  parent->transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, 90));
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns to
  // (0, 2, 0) and lands at (10, 2, 0).
  const Vector3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  // Setting a world position runs the chain backwards: subtracting the parent's position gives
  // (-10, 0, 0), turning back gives (0, 10, 0), and halving gives y = 5.
  child->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->transform().localPosition().y, 5, 1e-4);
}

TEST(TransformTest, SiblingOrderAndReparenting) {
  kvtest::Harness harness;
  auto* parent = platform::CreateGameObject("Parent");
  auto* a = platform::CreateGameObject("A", parent);
  auto* b = platform::CreateGameObject("B", parent);
  auto* c = platform::CreateGameObject("C", parent);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // Detaching makes B a root object without destroying it, so Find still returns it while the
  // parent keeps C and A.
  b->transform().SetParent(nullptr);
  EXPECT_EQ(parent->transform().childCount(), 2);
  EXPECT_EQ(platform::GameObject::Find("B"), b);
  parent->transform().SetParent(&a->transform());  // refused: a is its child
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST(RectTransformTest, AnchorsPivotAndOffsetsLayOutInScreenPixels) {
  kvtest::Harness harness;
  harness.engine().screen().widthPixels = 1000;
  harness.engine().screen().heightPixels = 2000;
  auto* root = platform::CreateGameObject("Canvas", nullptr, true);
  auto& root_rect = root->transformAs<RectTransform>();
  root_rect.SetStretch();
  EXPECT_EQ(root_rect.WorldRect(), (Rect{0, 0, 1000, 2000}));

  auto* panel = platform::CreateGameObject("Panel", root, true);
  auto& panel_rect = panel->transformAs<RectTransform>();
  // The margins run left, bottom, right, top, so the width is 1000 - 10 - 30 = 960 and the height
  // 2000 - 20 - 40 = 1940.
  panel_rect.SetStretch(10, 20, 30, 40);
  EXPECT_EQ(panel_rect.WorldRect(), (Rect{10, 20, 960, 1940}));
  EXPECT_EQ(panel_rect.offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(panel_rect.offsetMax(), (Vector2{-30, -40}));

  auto* button = platform::CreateGameObject("Button", panel, true);
  auto& button_rect = button->transformAs<RectTransform>();
  // The anchor is the panel's bottom right corner, (970, 20). The offset puts the button's centre
  // at (910, 55), and half the size is taken off to reach its corner at (860, 30).
  button_rect.SetFixed({1, 0}, {100, 50}, {-60, 35});
  const Rect world = button_rect.WorldRect();
  EXPECT_FLOAT_EQ(world.x, 10 + 960 - 60 - 50);
  EXPECT_FLOAT_EQ(world.y, 20 + 35 - 25);
  // Scaling works about the centre pivot: the span 860 to 960 grows to 810 to 1010, and the centre
  // stays at 910.
  button->transform().SetLocalScale({2, 2, 1});
  EXPECT_FLOAT_EQ(button_rect.WorldRect().width, 200);
  EXPECT_FLOAT_EQ(button_rect.WorldRect().center().x, world.center().x);
}

}  // namespace
