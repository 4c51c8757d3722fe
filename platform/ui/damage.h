#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/draw_list.h"

namespace platform {

// The pixels that differ between two frames, as a few rectangles of screen pixels (y up).
struct Damage {
  bool full = false;        // everything is drawn again
  std::vector<Rect> rects;  // when not full; none: nothing changed
  bool none() const { return !full && rects.empty(); }
};

// Compares a frame's draw list with the one before. The drawing commands the two have in
// common are paired in order; a pixel that no unpaired command touches shows the same commands
// in the same order in both frames, so it is unchanged. Every unpaired command (drawn anew,
// changed, moved, reordered, gone) damages its pixels; the damage is merged into at most
// kMostRects rectangles, and past kFullShare of the screen the whole frame is drawn again.
class DamageFinder {
 public:
  static constexpr int kMostRects = 6;
  static constexpr float kFullShare = 0.5f;
  // How far ahead it looks for a command's pair after a difference.
  static constexpr int kLookAhead = 48;

  Damage Find(const DrawList& before, const DrawList& after, PixelSize output);

 private:
  // False once the damage is past the share for a full redraw.
  bool AddDamage(const Rect& bounds);
  void MergeOverlapping(std::size_t changed);

  std::vector<const DrawCommand*> before_;
  std::vector<const DrawCommand*> after_;
  std::vector<Rect> rects_;
  Rect screen_;
};

}  // namespace platform
