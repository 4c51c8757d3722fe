/*
 * Finds what to redraw by walking two draw lists side by side and collecting the bounds of
 * commands that find no partner. Find feeds those bounds to AddDamage, which folds them into a
 * short set of rectangles with MergeOverlapping and reports when the set grows too large; Find
 * then gives up and asks for a full redraw. The command pointers kept in the finder point into the
 * two lists, so they hold only while those lists stay unchanged.
 */
#include "platform/ui/damage.h"

#include "platform/core/affine.h"

namespace platform {
namespace {

// Pixels worth drawing again rather than keeping one more rectangle (each one walks the
// draw list once more).
constexpr float kMergeSlackPixels = 32 * 32;

float Area(const Rect& rect) {
  return rect.width * rect.height;
}

bool Empty(const Rect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

// The pixels merging two rectangles would draw that neither holds (negative when they overlap).
float MergeCost(const Rect& a, const Rect& b) {
  // Two 10 x 10 squares 20 pixels apart in a row have a 40 x 10 union, so the cost is 400 - 200 =
  // 200.
  return Area(UnionRects(a, b)) - Area(a) - Area(b);
}

bool IsDrawing(const DrawCommand& command) {
  return command.type != DrawCommand::Type::Clip && command.type != DrawCommand::Type::NoClip;
}

}  // namespace

// Starts over after each merge, because the grown rectangle may now be near one it was too far
// from before. Every merge removes a rectangle, so the loop ends.
void DamageFinder::MergeOverlapping(std::size_t changed) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t other = 0; other < rects_.size(); ++other) {
      if (other == changed || MergeCost(rects_[changed], rects_[other]) > kMergeSlackPixels) {
        continue;
      }
      rects_[changed] = UnionRects(rects_[changed], rects_[other]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
      // Erasing an earlier entry moves the changed rectangle down one place.
      if (other < changed) --changed;
      merged = true;
      break;
    }
  }
}

bool DamageFinder::AddDamage(const Rect& bounds) {
  const Rect rect = IntersectRects(bounds, screen_);
  if (Empty(rect)) return true;
  bool placed = false;
  for (std::size_t i = 0; i < rects_.size() && !placed; ++i) {
    if (MergeCost(rects_[i], rect) > kMergeSlackPixels) continue;
    rects_[i] = UnionRects(rects_[i], rect);
    MergeOverlapping(i);
    placed = true;
  }
  if (!placed) {
    rects_.push_back(rect);
    // Rectangles arrive one at a time, so the set is over by one at most and a single forced merge
    // is enough.
    if (rects_.size() > static_cast<std::size_t>(kMostRects)) {
      // One too many: the two that cost least to merge become one.
      std::size_t best_a = 0;
      std::size_t best_b = 1;
      float best = 1e30f;
      for (std::size_t a = 0; a < rects_.size(); ++a) {
        for (std::size_t b = a + 1; b < rects_.size(); ++b) {
          const float cost = MergeCost(rects_[a], rects_[b]);
          if (cost < best) {
            best = cost;
            best_a = a;
            best_b = b;
          }
        }
      }
      rects_[best_a] = UnionRects(rects_[best_a], rects_[best_b]);
      // best_b is the larger index, so the erase leaves best_a pointing at the merged rectangle.
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_b));
      MergeOverlapping(best_a);
    }
  }
  // Rectangles too costly to merge can still cross, as a wide band and a tall one do; their shared
  // pixels count twice here.
  float total = 0;
  for (const Rect& damaged : rects_)
    total += Area(damaged);
  return total <= kFullShare * Area(screen_);
}

Damage DamageFinder::Find(const DrawList& before, const DrawList& after, PixelSize output) {
  Damage damage;
  screen_ = {0, 0, static_cast<float>(output.width), static_cast<float>(output.height)};
  rects_.clear();
  before_.clear();
  after_.clear();
  for (const DrawCommand& command : before.commands()) {
    // Clip commands can be left out because each drawing command carries its own clip, which
    // SameDrawing compares.
    if (IsDrawing(command) && !Empty(command.bounds)) before_.push_back(&command);
  }
  for (const DrawCommand& command : after.commands()) {
    if (IsDrawing(command) && !Empty(command.bounds)) after_.push_back(&command);
  }
  const std::size_t count_before = before_.size();
  const std::size_t count_after = after_.size();
  auto same = [&](std::size_t i, std::size_t j) {
    return before.SameDrawing(*before_[i], after, *after_[j]);
  };
  bool within_share = true;
  auto damage_before = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && within_share; ++k)
      within_share = AddDamage(before_[k]->bounds);
  };
  auto damage_after = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && within_share; ++k)
      within_share = AddDamage(after_[k]->bounds);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < count_before && j < count_after && within_share) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    // The nearest place where the two lists pair up again: commands gone from before, or
    // new in after.
    std::size_t gone = 0;
    for (std::size_t k = i + 1; k < count_before && k <= i + kLookAhead; ++k) {
      if (same(k, j)) {
        gone = k - i;
        break;
      }
    }
    std::size_t added = 0;
    for (std::size_t k = j + 1; k < count_after && k <= j + kLookAhead; ++k) {
      if (same(i, k)) {
        added = k - j;
        break;
      }
    }
    // The shorter skip wins, and a tie drops from before. With A B before and B A after, A is
    // damaged as gone, B pairs up, and A is damaged again as part of the tail of after.
    if (gone > 0 && (added == 0 || gone <= added)) {
      damage_before(i, i + gone);
      i += gone;
    } else if (added > 0) {
      damage_after(j, j + added);
      j += added;
    } else {
      // With no partner in reach the command counts as changed in place, so both its old and its
      // new pixels are damaged.
      damage_before(i, i + 1);
      damage_after(j, j + 1);
      ++i;
      ++j;
    }
  }
  // Whatever is left in either list has no partner; both calls do nothing once the share is
  // exceeded.
  damage_before(i, count_before);
  damage_after(j, count_after);
  if (!within_share) {
    damage.full = true;
    return damage;
  }
  damage.rects = rects_;
  return damage;
}

}  // namespace platform
