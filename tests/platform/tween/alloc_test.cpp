// Counts heap allocations around the tween phase. Replacing the global allocation functions
// affects the whole program, so this test is a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "tests/support/harness.h"

namespace {
// Gates the counter, so that set-up, the warm-up frames and GoogleTest's own allocations stay out
// of the total.
bool counting = false;
long allocations = 0;

// Shared by both throwing forms. malloc may answer a request for 0 bytes with null, which would
// read as out of memory here, so it asks for 1 byte instead.
void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
// The nothrow forms can't go through Allocate: they must report failure as null, and an exception
// leaving a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// Every form of new above takes its memory from malloc, so every form of delete has to hand it to
// free.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace {

using platform::Ease;
using platform::LoopType;

TEST(TweenAllocationTest, SteadyFrameOfTwoHundredTweensAllocatesNothing) {
  kvtest::Harness harness;
  harness.Step();
  // Sized once, up front: the tweens below keep references to its elements, which growing the
  // vector could leave dangling.
  std::vector<float> values(40, 0.0f);
  int callbacks = 0;
  for (int i = 0; i < 40; ++i) {
    platform::GameObject* object = platform::CreateGameObject("piece");
    platform::Transform& t = object->transform();
    platform::DOMove(t, {10, 5, 0}, 0.3f + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
    platform::DOScale(t, 2, 0.5f).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
    platform::DOLocalRotate(t, {0, 0, -360}, 1).SetRelative().SetLoops(-1).SetEase(Ease::Linear);
    float& value = values[static_cast<std::size_t>(i)];
    platform::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.2f)
        .SetLoops(-1, LoopType::Incremental)
        .OnUpdate([&callbacks] { ++callbacks; });
    platform::Sequence sequence = platform::Tweens::NewSequence();
    sequence.Append(platform::DOPunchPosition(t, {1, 0, 0}, 0.2f))
        .AppendCallback([&callbacks] { ++callbacks; })
        .Append(platform::DOShakeScale(t, 0.2f, 0.5f))
        .SetLoops(-1, LoopType::Yoyo);
  }
  // 40 objects with 5 each: move, scale, rotate, value and sequence. The punch and shake inside
  // the sequence don't add to the count.
  EXPECT_EQ(platform::Tweens::PlayingCount(), 200);
  for (int i = 0; i < 30; ++i)
    harness.Step(1.0 / 60.0);  // warm up: every loop has turned

  // Runs the tween phase directly instead of a whole harness step, so that allocations elsewhere
  // in a frame can't spoil the count.
  platform::TweenManager& manager = platform::TweenManager::Current();
  counting = true;
  // Each pass moves the tweens by the last frame's delta.
  for (int i = 0; i < 120; ++i)
    manager.OnPhase(platform::FramePhase::Tweens);
  // Off before the checks, which may allocate themselves.
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(callbacks, 0);
  EXPECT_EQ(platform::Tweens::PlayingCount(), 200);
}

}  // namespace
