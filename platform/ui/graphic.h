#pragma once

#include "platform/core/math.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

// Base of every drawn element: a colour, whether it takes pointers, and a tint over the colour
// that transitions fade (a button's press, a toggle's check mark) without touching the colour
// the game sets.
class Graphic : public UiBehaviour {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color value) { color_ = value; }
  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }

  // Fades the tint to target over duration seconds (0: at once), in real time when
  // ignoreTimeScale. useAlpha: the tint's alpha follows too; useRGB: its colour does.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The tint as it is now (white, opaque when nothing faded it).
  Color tint() const;

  // Draws the element in its local space (canvas units, origin at its pivot); rect is its
  // rectangle there.
  virtual void Populate(DrawContext& context, const Rect& rect) = 0;
  // Whether a local point takes the pointer; the rectangle by default.
  virtual bool HitTest(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

  void CollectUiParts(UiParts& parts) override {
    if (parts.graphic == nullptr) parts.graphic = this;
  }

 protected:
  // base (the colour, or a rich-text colour) with the tint and the groups' alpha.
  Color DrawColor(Color base, const DrawContext& context) const;

 private:
  struct Fade {
    float from = 1;
    float to = 1;
    double start = 0;
    float duration = 0;
    bool realTime = true;
    float Value(double gameTime, double realTime) const;
  };
  void StartFade(Fade& fade, float target, float duration, bool ignoreTimeScale);

  Color color_ = Color::White();
  bool raycast_target_ = true;
  Fade fades_[4];  // r, g, b, a
};

}  // namespace platform
