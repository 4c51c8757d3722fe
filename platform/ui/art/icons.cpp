#include "platform/ui/art/icons.h"

#include <cmath>

namespace platform {
namespace {

using Op = Shape::Op;

// One stroke weight for every line icon, so that they read as one set.
constexpr float kStroke = 0.05f;

// Angles run anticlockwise from the positive x axis, so 90 degrees points up.
Vector2 Polar(Vector2 center, float radius, float degrees) {
  const float radians = degrees * kDeg2Rad;
  return center + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// The arc's ends lie at 0.45 + 0.19 = 0.64 and 0.45 - 0.19 = 0.26, the heights of the two lines;
// moving one means moving the others. Redo is this shape mirrored.
Shape Undo() {
  Shape shape;
  // A hook: the shaft runs right from the head, turns down round a half circle and comes back.
  shape.Line({0.30f, 0.64f}, {0.60f, 0.64f}, kStroke)
      .Arc({0.60f, 0.45f}, 0.19f, -90, 90, kStroke)
      .Line({0.60f, 0.26f}, {0.34f, 0.26f}, kStroke)
      .Polygon({{0.12f, 0.64f}, {0.34f, 0.82f}, {0.34f, 0.46f}}, 0.015f);
  return shape;
}

Shape Eraser() {
  Shape shape;
  const Vector2 center{0.52f, 0.56f};
  const float angle = 45;
  const Vector2 axis = Polar({}, 1, angle);
  // Outline comes before the tip is added, so only this box turns hollow. The tip reaches 0.19 +
  // 0.11 = 0.30 from the center along the axis, flush with the end of this box.
  shape.Box(center, {0.30f, 0.15f}, 0.05f, angle).Outline(kStroke);
  // The worn tip is filled.
  shape.Box(center - axis * 0.19f, {0.11f, 0.15f}, 0.05f, angle);
  shape.Line({0.22f, 0.14f}, {0.84f, 0.14f}, kStroke * 0.8f);
  return shape;
}

Shape Hint() {
  Shape shape;
  // The neck box reaches up to 0.46, above the bulb's lowest point at 0.35, so the two merge. The
  // subtracted arc is a glint in the upper left of the bulb.
  shape.Circle({0.5f, 0.60f}, 0.25f)
      .Box({0.5f, 0.38f}, {0.12f, 0.08f}, 0.02f)
      .Arc({0.5f, 0.60f}, 0.15f, 100, 160, 0.03f, Op::Subtract)
      .Box({0.5f, 0.265f}, {0.14f, 0.02f}, 0, 0, Op::Subtract)
      .Box({0.5f, 0.21f}, {0.12f, 0.035f}, 0.03f)
      .Box({0.5f, 0.12f}, {0.08f, 0.03f}, 0.03f);
  return shape;
}

// Laid out along a tilted axis: points are given as steps along axis and normal, so changing angle
// turns the whole pencil.
Shape Pencil() {
  Shape shape;
  const float angle = 45;
  const Vector2 axis = Polar({}, 1, angle);
  const Vector2 normal = Polar({}, 1, angle + 90);
  const Vector2 center{0.57f, 0.57f};
  const float half_length = 0.25f;
  const float half_width = 0.1f;
  shape.Box(center, {half_length, half_width}, 0.02f, angle);
  const Vector2 end = center - axis * half_length;
  // The wooden tip tapers from the full width of the shaft to a point 0.22 further on.
  shape.Polygon({end + normal * half_width, end - axis * 0.22f, end - normal * half_width}, 0.01f);
  // The cap is parted from the shaft by a thin gap.
  shape.Box(center + axis * 0.13f, {0.018f, half_width + 0.02f}, 0, angle, Op::Subtract);
  // The graphite point.
  shape.Circle(end - axis * 0.19f, 0.035f, Op::Subtract).Circle(end - axis * 0.20f, 0.026f);
  return shape;
}

Shape Pause() {
  Shape shape;
  shape.Box({0.35f, 0.5f}, {0.085f, 0.27f}, 0.035f).Box({0.65f, 0.5f}, {0.085f, 0.27f}, 0.035f);
  return shape;
}

Shape Play() {
  Shape shape;
  // Rounding grows a polygon outwards, so the left edge ends up at 0.33 - 0.04 = 0.29.
  shape.Polygon({{0.33f, 0.24f}, {0.78f, 0.5f}, {0.33f, 0.76f}}, 0.04f);
  return shape;
}

Shape Home() {
  Shape shape;
  // Wall and door both start at y 0.12 (0.34 - 0.22 and 0.25 - 0.13), so the doorway is open at
  // the bottom. The chimney is added last, over the slope of the roof.
  shape.Polygon({{0.10f, 0.50f}, {0.5f, 0.86f}, {0.90f, 0.50f}}, 0.02f)
      .Box({0.5f, 0.34f}, {0.27f, 0.22f}, 0.03f)
      .Box({0.5f, 0.25f}, {0.075f, 0.13f}, 0.03f, 0, Op::Subtract)
      .Box({0.72f, 0.75f}, {0.045f, 0.09f});
  return shape;
}

Shape Settings() {
  Shape shape;
  const Vector2 center{0.5f, 0.5f};
  shape.Circle(center, 0.30f);
  for (int tooth = 0; tooth < 8; ++tooth) {
    const float degrees = tooth * 45.0f;
    // Each tooth is turned by its own angle, so its first half size points outwards. It spans
    // 0.255 to 0.425 from the center and so overlaps the disc of radius 0.30.
    shape.Box(Polar(center, 0.34f, degrees), {0.085f, 0.075f}, 0.025f, degrees);
  }
  shape.Circle(center, 0.13f, Op::Subtract);
  return shape;
}

Shape Trophy() {
  Shape shape;
  // The cup: a bowl rounded below, flat above.
  shape.Box({0.5f, 0.72f}, {0.22f, 0.12f}, 0.01f)
      .Circle({0.5f, 0.62f}, 0.22f)
      .Box({0.5f, 0.97f}, {0.3f, 0.13f}, 0, 0, Op::Subtract);
  // The handles are half circles that bulge away from the cup: 90 to 270 degrees is the left half,
  // -90 to 90 the right.
  shape.Arc({0.27f, 0.67f}, 0.11f, 90, 270, 0.035f).Arc({0.73f, 0.67f}, 0.11f, -90, 90, 0.035f);
  // The stem runs from 0.43, inside the bowl, down to 0.23, where the foot begins.
  shape.Box({0.5f, 0.33f}, {0.045f, 0.1f}).Box({0.5f, 0.17f}, {0.2f, 0.06f}, 0.025f);
  return shape;
}

Shape Lock() {
  Shape shape;
  // The shackle's arc ends at 0.5 - 0.17 and 0.5 + 0.17, the x of the two legs. The legs run down
  // to 0.48, inside the body whose top is at 0.52. The keyhole is cut after the body is added.
  shape.Arc({0.5f, 0.60f}, 0.17f, 0, 180, kStroke)
      .Line({0.33f, 0.60f}, {0.33f, 0.48f}, kStroke)
      .Line({0.67f, 0.60f}, {0.67f, 0.48f}, kStroke)
      .Box({0.5f, 0.32f}, {0.27f, 0.2f}, 0.05f)
      .Circle({0.5f, 0.36f}, 0.055f, Op::Subtract)
      .Box({0.5f, 0.27f}, {0.022f, 0.07f}, 0.01f, 0, Op::Subtract);
  return shape;
}

Shape Star() {
  std::vector<Vector2> points;
  // The top point rises 0.45 above the center but the lowest ones drop only about 0.36, so the
  // center sits a little below the middle.
  const Vector2 center{0.5f, 0.47f};
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? 0.45f : 0.19f;
    // Outer and inner corners alternate every 36 degrees, starting with an outer one straight up.
    points.push_back(Polar(center, radius, 90.0f + i * 36.0f));
  }
  Shape shape;
  shape.Polygon(std::move(points), 0.02f);
  return shape;
}

Shape Coin() {
  Shape shape;
  const Vector2 center{0.5f, 0.5f};
  // The groove covers 0.315 to 0.365 from the center, leaving a raised rim out to 0.44.
  shape.Circle(center, 0.44f).Ring(center, 0.34f, 0.025f, Op::Subtract);
  // A star stamped in the middle.
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    star.push_back(Polar({0.5f, 0.49f}, i % 2 == 0 ? 0.2f : 0.085f, 90.0f + i * 36.0f));
  }
  shape.Polygon(std::move(star), 0.01f, Op::Subtract);
  return shape;
}

Shape Close() {
  Shape shape;
  shape.Line({0.25f, 0.25f}, {0.75f, 0.75f}, kStroke * 1.1f)
      .Line({0.25f, 0.75f}, {0.75f, 0.25f}, kStroke * 1.1f);
  return shape;
}

Shape Back() {
  Shape shape;
  // All three strokes meet at the tip, whose round line ends join without a notch.
  shape.Line({0.22f, 0.5f}, {0.80f, 0.5f}, kStroke)
      .Line({0.22f, 0.5f}, {0.47f, 0.75f}, kStroke)
      .Line({0.22f, 0.5f}, {0.47f, 0.25f}, kStroke);
  return shape;
}

Shape Check() {
  Shape shape;
  // Both strokes share the corner point; move it in both.
  shape.Line({0.20f, 0.50f}, {0.42f, 0.28f}, kStroke * 1.2f)
      .Line({0.42f, 0.28f}, {0.82f, 0.70f}, kStroke * 1.2f);
  return shape;
}

Shape Plus() {
  Shape shape;
  shape.Line({0.5f, 0.2f}, {0.5f, 0.8f}, kStroke * 1.1f)
      .Line({0.2f, 0.5f}, {0.8f, 0.5f}, kStroke * 1.1f);
  return shape;
}

Shape Minus() {
  Shape shape;
  // The same stroke as the bar of Plus, so the two match as a pair.
  shape.Line({0.2f, 0.5f}, {0.8f, 0.5f}, kStroke * 1.1f);
  return shape;
}

Shape Calendar() {
  Shape shape;
  // Only the frame is outlined; the header, the rings and the day cells come later and stay solid.
  // The header's top edge, 0.68 + 0.10, matches the frame's at 0.45 + 0.33.
  shape.Box({0.5f, 0.45f}, {0.35f, 0.33f}, 0.06f).Outline(kStroke * 0.9f);
  shape.Box({0.5f, 0.68f}, {0.35f, 0.1f}, 0.05f)
      .Line({0.33f, 0.78f}, {0.33f, 0.88f}, kStroke * 0.9f)
      .Line({0.67f, 0.78f}, {0.67f, 0.88f}, kStroke * 0.9f);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      shape.Box({0.32f + column * 0.18f, 0.45f - row * 0.16f}, {0.045f, 0.045f}, 0.01f);
    }
  }
  return shape;
}

Shape Chart() {
  Shape shape;
  // Each bar's center minus its half height is 0.18, so they stand level just above the base line.
  // Changing a bar's height means moving its center as well.
  shape.Box({0.26f, 0.36f}, {0.075f, 0.18f}, 0.02f)
      .Box({0.5f, 0.48f}, {0.075f, 0.30f}, 0.02f)
      .Box({0.74f, 0.28f}, {0.075f, 0.10f}, 0.02f)
      .Line({0.12f, 0.13f}, {0.88f, 0.13f}, kStroke * 0.8f);
  return shape;
}

Shape User() {
  Shape shape;
  // The shoulders are a large circle cut flat at y 0.12. The subtracted ring spans 0.17 to 0.23
  // around the head, so it starts at the head's edge and parts it from the shoulders.
  shape.Circle({0.5f, 0.68f}, 0.17f)
      .Circle({0.5f, 0.16f}, 0.33f)
      .Box({0.5f, -0.05f}, {0.5f, 0.17f}, 0, 0, Op::Subtract)
      .Ring({0.5f, 0.68f}, 0.2f, 0.03f, Op::Subtract);
  return shape;
}

Shape Share() {
  Shape shape;
  const Vector2 top{0.72f, 0.76f};
  const Vector2 middle{0.28f, 0.5f};
  const Vector2 bottom{0.72f, 0.24f};
  shape.Line(top, middle, kStroke * 0.7f)
      .Line(middle, bottom, kStroke * 0.7f)
      .Circle(top, 0.11f)
      .Circle(middle, 0.11f)
      .Circle(bottom, 0.11f);
  return shape;
}

// The part that SoundOn and SoundOff share; each adds its marks to its own copy.
Shape Speaker() {
  Shape shape;
  shape.Polygon({{0.14f, 0.40f},
                 {0.28f, 0.40f},
                 {0.48f, 0.22f},
                 {0.48f, 0.78f},
                 {0.28f, 0.60f},
                 {0.14f, 0.60f}},
                0.02f);
  return shape;
}

Shape SoundOn() {
  Shape shape = Speaker();
  // Both waves are centered on the middle of the speaker's right edge, so they spread out from it.
  shape.Arc({0.48f, 0.5f}, 0.14f, -45, 45, kStroke * 0.8f)
      .Arc({0.48f, 0.5f}, 0.28f, -48, 48, kStroke * 0.8f);
  return shape;
}

Shape SoundOff() {
  Shape shape = Speaker();
  shape.Line({0.62f, 0.38f}, {0.86f, 0.62f}, kStroke * 0.9f)
      .Line({0.62f, 0.62f}, {0.86f, 0.38f}, kStroke * 0.9f);
  return shape;
}

Shape Music() {
  Shape shape;
  // The second note is the first moved by (0.4, 0.08), and the beam rises by the same 0.08. It
  // runs from the left side of one stem, 0.367, to the right side of the other, 0.823.
  shape.Circle({0.31f, 0.25f}, 0.11f)
      .Circle({0.71f, 0.33f}, 0.11f)
      .Box({0.395f, 0.53f}, {0.028f, 0.27f})
      .Box({0.795f, 0.61f}, {0.028f, 0.27f})
      .Polygon({{0.367f, 0.80f}, {0.823f, 0.88f}, {0.823f, 0.74f}, {0.367f, 0.66f}});
  return shape;
}

Shape Trash() {
  Shape shape;
  // The handle's hole starts at 0.815, above the lid's top at 0.79, so it leaves the lid whole.
  // The two slots are cut into the can below.
  shape.Polygon({{0.25f, 0.66f}, {0.75f, 0.66f}, {0.69f, 0.12f}, {0.31f, 0.12f}}, 0.02f)
      .Box({0.5f, 0.75f}, {0.32f, 0.04f}, 0.02f)
      .Box({0.5f, 0.83f}, {0.09f, 0.05f}, 0.02f)
      .Box({0.5f, 0.83f}, {0.04f, 0.015f}, 0, 0, Op::Subtract)
      .Box({0.41f, 0.39f}, {0.022f, 0.18f}, 0.02f, 0, Op::Subtract)
      .Box({0.59f, 0.39f}, {0.022f, 0.18f}, 0.02f, 0, Op::Subtract);
  return shape;
}

Shape Menu() {
  Shape shape;
  for (int i = 0; i < 3; ++i) {
    const float y = 0.28f + i * 0.22f;
    shape.Line({0.2f, y}, {0.8f, y}, kStroke);
  }
  return shape;
}

}  // namespace

Shape IconShape(IconKind kind) {
  switch (kind) {
    case IconKind::Undo:
      return Undo();
    case IconKind::Redo:
      return Undo().MirrorX(0.5f);
    case IconKind::Eraser:
      return Eraser();
    case IconKind::Hint:
      return Hint();
    case IconKind::Pencil:
      return Pencil();
    case IconKind::Pause:
      return Pause();
    case IconKind::Play:
      return Play();
    case IconKind::Home:
      return Home();
    case IconKind::Settings:
      return Settings();
    case IconKind::Trophy:
      return Trophy();
    case IconKind::Lock:
      return Lock();
    case IconKind::Star:
      return Star();
    case IconKind::Coin:
      return Coin();
    case IconKind::Close:
      return Close();
    case IconKind::Back:
      return Back();
    case IconKind::Check:
      return Check();
    case IconKind::Plus:
      return Plus();
    case IconKind::Minus:
      return Minus();
    case IconKind::Calendar:
      return Calendar();
    case IconKind::Chart:
      return Chart();
    case IconKind::User:
      return User();
    case IconKind::Share:
      return Share();
    case IconKind::SoundOn:
      return SoundOn();
    case IconKind::SoundOff:
      return SoundOff();
    case IconKind::Music:
      return Music();
    case IconKind::Trash:
      return Trash();
    case IconKind::Menu:
      return Menu();
  }
  // Reached only by a value outside the listed kinds; the empty shape rasterizes to full
  // transparency.
  return {};
}

}  // namespace platform
