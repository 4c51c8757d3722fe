/*
 * Checks sweep::Cast, which moves one shape along a direction and reports the first contact with
 * another. A table of hand-computed cases fixes the exact distance, normal and contact point,
 * including a miss and a start in overlap. A second test casts thousands of seeded random pairs
 * and compares hit and distance with Bullet's convex sweep. For that, ToBullet translates a shape
 * and its pose, BulletSweep runs the query in a small collision world, and Grown resizes the
 * target to tell grazing passes from real disagreement.
 */
#include "platform/physics/sweep.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using namespace platform;
using sweep::Shape;

// One cast and its expected outcome. The normal points from the target back towards the moving
// shape, and the point lies on the target's surface. For a miss, distance, normal and point are
// not looked at.
struct SweepCase {
  const char* name;
  Shape moving;
  Vector3 direction;
  Shape target;
  bool hits;
  float distance;
  Vector3 normal;
  Vector3 point;
};

TEST(SweepTest, ExactCastsOfSpheresCapsulesAndBoxes) {
  const Quaternion upright;
  // Turned by 45 degrees about Y, the box shows a vertical edge to a cast along X. For half
  // extents of 1 that edge is sqrt(2) from the centre.
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  // Distances are the gap between centres less what both shapes fill of it: sphere into sphere is
  // 5 - 1 - 0.5 = 3.5, and the lying capsule is 3 - 0.25 - 0.5 = 2.25. A sphere of radius 0 stands
  // for a ray. In the overlapping case the sphere reaches back to x = 0.3, behind the face at 0.5,
  // so the distance is 0 and the normal points out of that face.
  const SweepCase cases[] = {
      {"sphere into sphere",
       Shape::Sphere({0, 0, 0}, 0.5f),
       {1, 0, 0},
       Shape::Sphere({5, 0, 0}, 1),
       true,
       3.5f,
       {-1, 0, 0},
       {4, 0, 0}},
      {"sphere passing beside a sphere",
       Shape::Sphere({0, 2, 0}, 0.5f),
       {1, 0, 0},
       Shape::Sphere({5, 0, 0}, 1),
       false,
       0,
       {},
       {}},
      {"ray into a box face",
       Shape::Sphere({-5, 0.2f, 0}, 0),
       {1, 0, 0},
       Shape::Box({0, 0, 0}, upright, {1, 1, 1}),
       true,
       4,
       {-1, 0, 0},
       {-1, 0.2f, 0}},
      {"sphere onto a box edge",
       Shape::Sphere({-5, 0, 0}, 1),
       {1, 0, 0},
       Shape::Box({0, 0, 0}, turned, {1, 1, 1}),
       true,
       5 - 1 - std::sqrt(2.0f),
       {-1, 0, 0},
       {-std::sqrt(2.0f), 0, 0}},
      {"a lying capsule down onto a small box, its middle on the top face",
       Shape::Capsule({-2, 3, 0}, {2, 3, 0}, 0.25f),
       {0, -1, 0},
       Shape::Box({0, 0, 0}, upright, {0.5f, 0.5f, 0.5f}),
       true,
       2.25f,
       {0, 1, 0},
       {0, 0.5f, 0}},
      {"an upright capsule into an upright capsule",
       Shape::Capsule({0, 0, 0}, {0, 1, 0}, 0.3f),
       {0, 0, 1},
       Shape::Capsule({0, 0.5f, 4}, {0, 3, 4}, 0.2f),
       true,
       3.5f,
       {0, 0, -1},
       {0, 0.5f, 3.8f}},
      {"crossed capsules",
       Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.1f),
       {0, 1, 0},
       Shape::Capsule({0, 5, -1}, {0, 5, 1}, 0.1f),
       true,
       4.8f,
       {0, -1, 0},
       {0, 4.9f, 0}},
      {"a capsule meets a sphere with its far end",
       Shape::Capsule({0, 0, 0}, {0, 0, 2}, 0.5f),
       {1, 0, 0},
       Shape::Sphere({3, 0, 2}, 0.5f),
       true,
       2,
       {-1, 0, 0},
       {2.5f, 0, 2}},
      {"a cast that starts overlapping",
       Shape::Sphere({0.8f, 0, 0}, 0.5f),
       {1, 0, 0},
       Shape::Box({0, 0, 0}, upright, {0.5f, 0.5f, 0.5f}),
       true,
       0,
       {1, 0, 0},
       {0.5f, 0, 0}},
  };
  for (const SweepCase& c : cases) {
    const auto hit = sweep::Cast(c.moving, c.direction, 100, c.target);
    // Stops here on a mismatch, since the checks below read the hit and would have none to read.
    ASSERT_EQ(hit.has_value(), c.hits) << c.name;
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f) << c.name;
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f) << c.name;
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-3f) << c.name;
    EXPECT_NEAR(hit->point.x, c.point.x, 1e-3f) << c.name;
    EXPECT_NEAR(hit->point.y, c.point.y, 1e-3f) << c.name;
    EXPECT_NEAR(hit->point.z, c.point.z, 1e-3f) << c.name;
  }
  // The same spheres as in the first case need 3.5 units to touch, so a cast of length 3 must
  // miss.
  EXPECT_FALSE(
      sweep::Cast(Shape::Sphere({0, 0, 0}, 0.5f), {1, 0, 0}, 3, Shape::Sphere({5, 0, 0}, 1)))
      << "beyond its length";
}

// Bullet's own sweep of the same shapes, for comparison.
std::unique_ptr<btConvexShape> ToBullet(const Shape& shape, btTransform& pose) {
  // The pose is filled in for the caller, while the returned shape carries only size. Starting
  // from identity leaves spheres and upright capsules unrotated.
  pose.setIdentity();
  switch (shape.core) {
    case Shape::Core::Point:
      pose.setOrigin({shape.a.x, shape.a.y, shape.a.z});
      return std::make_unique<btSphereShape>(shape.radius);
    case Shape::Core::Segment: {
      // Bullet's capsule is centred on its origin, lies along Y and takes the distance between its
      // cap centres as height. The segment therefore becomes a midpoint, a length and a turn from
      // Y to its axis.
      const Vector3 mid = (shape.a + shape.b) * 0.5f;
      const Vector3 axis = shape.b - shape.a;
      pose.setOrigin({mid.x, mid.y, mid.z});
      const btVector3 up(0, 1, 0);
      const btVector3 along = btVector3(axis.x, axis.y, axis.z).normalized();
      const btVector3 turn = up.cross(along);
      // For a segment along Y the cross product vanishes and gives no axis to turn about. Identity
      // is right there, even for one pointing down, because a capsule is the same from both ends.
      // A segment along +X gives the axis (0, 0, -1) and an angle of acos(0) = 90 degrees.
      if (turn.length2() > 1e-10f) {
        pose.setRotation(btQuaternion(turn.normalized(), std::acos(up.dot(along))));
      }
      return std::make_unique<btCapsuleShape>(shape.radius, axis.Magnitude());
    }
    case Shape::Core::Box:
      pose.setOrigin({shape.a.x, shape.a.y, shape.a.z});
      pose.setRotation({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w});
      {
        auto box = std::make_unique<btBoxShape>(
            btVector3(shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z));
        box->setMargin(1e-3f);  // Bullet rounds a box's edges by its margin; ours are sharp
        return box;
      }
  }
  return nullptr;
}

// Works on its own copy, so the caller's shape keeps its size. A negative amount shrinks; the
// smallest random radius, 0.05, still leaves 0.04 after -0.01.
Shape Grown(Shape shape, float by) {
  if (shape.core == Shape::Core::Box) {
    shape.halfExtents += {by, by, by};
  } else {
    shape.radius += by;
  }
  return shape;
}

// Keeps one collision world for all queries. Distance puts the target in, sweeps, and takes it out
// again, so a query sees no target but its own.
class BulletSweep {
 public:
  BulletSweep() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {}

  // How far Bullet's sweep goes before the shapes touch; -1 when they do not.
  float Distance(const Shape& moving, Vector3 direction, float length, const Shape& target) {
    btTransform target_pose;
    auto target_shape = ToBullet(target, target_pose);
    btCollisionObject object;
    object.setCollisionShape(target_shape.get());
    object.setWorldTransform(target_pose);
    world_.addCollisionObject(&object);
    btTransform from;
    auto cast_shape = ToBullet(moving, from);
    btTransform to = from;
    // Start and end share one rotation, so the shape slides without turning, as it does in
    // sweep::Cast.
    to.setOrigin(from.getOrigin() + btVector3(direction.x, direction.y, direction.z) * length);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    world_.convexSweepTest(cast_shape.get(), from, to, result);
    // The world holds only a pointer to this local object, so it has to be removed before the
    // function returns.
    world_.removeCollisionObject(&object);
    // Bullet reports a fraction of the path: 0.25 of a length of 20 is a distance of 5. That is a
    // distance in units because the direction has length 1.
    return result.hasHit() ? result.m_closestHitFraction * length : -1;
  }

 private:
  // Members are built in this order and destroyed in reverse. The world keeps pointers to the
  // others, so it stays last.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
};

TEST(SweepTest, AgreesWithBulletsOwnSweepOnRandomShapes) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-3, 3);
  std::uniform_real_distribution<float> size(0.1f, 1);
  auto random_shape = [&](Vector3 center, int kind) {
    if (kind == 0) return Shape::Sphere(center, size(random));
    if (kind == 1) {
      const Vector3 half =
          Vector3{spread(random), spread(random), spread(random)}.Normalized() * size(random);
      return Shape::Capsule(center - half, center + half, size(random) * 0.5f);
    }
    // 3 * 60 gives angles of up to 180 degrees either way, so boxes come in any orientation.
    return Shape::Box(
        center, Quaternion::Euler(spread(random) * 60, spread(random) * 60, spread(random) * 60),
        {size(random), size(random), size(random)});
  };
  BulletSweep bullet;
  int compared = 0;
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    // i % 2 picks a sphere or capsule to move and i % 3 a sphere, capsule or box to hit, so six
    // cases in a row cover each pairing. Starting at z = -8 keeps the shapes apart at first.
    const Shape moving = random_shape({spread(random), spread(random), -8}, i % 2);
    const Shape target = random_shape({spread(random) * 0.3f, spread(random) * 0.3f, 0}, i % 3);
    // Mostly along Z with a slight tilt. Start positions spread wider than the targets, so the
    // casts give both hits and misses.
    const Vector3 direction = Vector3{spread(random) * 0.1f, spread(random) * 0.1f, 1}.Normalized();
    const auto ours = sweep::Cast(moving, direction, 20, target);
    const float theirs = bullet.Distance(moving, direction, 20, target);
    if (theirs == 0) continue;  // overlapping at the start
    ++compared;
    // Only a grazing pass may fall either way: a little smaller the target is missed, a little
    // larger it is met.
    if (ours.has_value() != (theirs > 0)) {
      // A real disagreement fails one of these: the target 0.01 smaller must be missed and the
      // target 0.01 larger must be met. No distances are compared afterwards, since one side has
      // none.
      EXPECT_FALSE(sweep::Cast(moving, direction, 20, Grown(target, -0.01f))) << "case " << i;
      EXPECT_TRUE(sweep::Cast(moving, direction, 20, Grown(target, 0.01f))) << "case " << i;
      continue;
    }
    if (!ours) continue;
    ++hits;
    // Bullet stops within its distance tolerance, which a grazing approach stretches along.
    EXPECT_NEAR(ours->distance, theirs, 0.03f) << "case " << i;
  }
  // Guards against a test that passes because nearly all cases were skipped or missed.
  EXPECT_GT(compared, 2500);
  EXPECT_GT(hits, 300);
}

}  // namespace
