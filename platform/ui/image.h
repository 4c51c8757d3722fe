/*
 * Holds the settings that decide how an image is drawn; the setters only store values, and
 * Populate reads them at the next draw.
 */
#pragma once

#include "platform/ui/art/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

// A rectangle of colour, or of a sprite tinted by the colour. Filled images show a part of the
// sprite: a bar (Horizontal, Vertical) or a sweep (Radial90, Radial180, Radial360).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  // The enumerators' order matters, because DrawFilled uses their values as indexes into its
  // tables of corners and angles.
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  // Right and Left are swapped against Origin180, so a stored origin means another side once the
  // method changes between the two.
  enum class Origin360 { Bottom, Right, Top, Left };

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type value) { type_ = value; }
  FillMethod fillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod value) { fill_method_ = value; }
  int fillOrigin() const { return fill_origin_; }
  // Takes a plain integer as it is, since its meaning depends on the fill method; radial fills
  // clamp it to 0 to 3 when drawing.
  void SetFillOrigin(int value) { fill_origin_ = value; }
  template <typename Origin>
  void SetFillOrigin(Origin value) {
    fill_origin_ = static_cast<int>(value);
  }
  float fillAmount() const { return fill_amount_; }
  // DrawFilled relies on this range: beyond 1 a bar would leave its rectangle.
  void SetFillAmount(float value) { fill_amount_ = Mathf::Clamp01(value); }
  bool fillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool value) { fill_clockwise_ = value; }
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool value) { preserve_aspect_ = value; }

  void Populate(DrawContext& context, const Rect& rect) override;

 private:
  Rect AspectRect(const Rect& rect) const;
  void DrawSliced(DrawContext& context, const Rect& rect, Color color);
  void DrawFilled(DrawContext& context, const Rect& rect, Color color);

  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  float fill_amount_ = 1;
  bool fill_clockwise_ = true;
  bool preserve_aspect_ = false;
};

}  // namespace platform
