#include "ludo/scenes/ludo_art.h"

#include <string>
#include <vector>

#include "app/hub/hub_art.h"
#include "platform/ui/theme.h"

namespace ludo::art {
namespace {

using platform::Vector2;

// Pip places of each face in the unit square (y up).
std::vector<Vector2> Pips(int face) {
  constexpr float lo = 0.27f, mid = 0.5f, hi = 0.73f;
  switch (face) {
    case 1:
      return {{mid, mid}};
    case 2:
      return {{lo, hi}, {hi, lo}};
    case 3:
      return {{lo, hi}, {mid, mid}, {hi, lo}};
    case 4:
      return {{lo, hi}, {hi, hi}, {lo, lo}, {hi, lo}};
    case 5:
      return {{lo, hi}, {hi, hi}, {mid, mid}, {lo, lo}, {hi, lo}};
    case 6:
      return {{lo, hi}, {hi, hi}, {lo, mid}, {hi, mid}, {lo, lo}, {hi, lo}};
    default:
      return {};
  }
}

}  // namespace

platform::Color ColourOf(Ludo_PEG_COLOR color) {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return platform::Theme::kDanger;
    case Ludo_PEG_COLOR::GREEN:
      return platform::Theme::kSuccess;
    case Ludo_PEG_COLOR::YELLOW:
      return platform::Color::FromBytes(0xF4, 0xC0, 0x1E);
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return platform::Theme::kPrimary;
}

platform::Color Darker(platform::Color color) {
  return platform::Color::Lerp(color, platform::Color::Black(), 0.28f).WithAlpha(color.a);
}

platform::Color Lighter(platform::Color color) {
  return platform::Color::Lerp(color, platform::Color::White(), 0.72f).WithAlpha(color.a);
}

platform::Sprite DiceFace(int face) {
  platform::Shape shape;
  for (Vector2 pip : Pips(face))
    shape.Circle(pip, 0.095f);
  return hub::ShapeSprite("ludo:dice" + std::to_string(face), shape);
}

platform::Sprite CentreTriangle(Ludo_PEG_COLOR color) {
  const Vector2 middle{0.5f, 0.5f};
  std::vector<Vector2> points;
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      points = {{0, 0}, {0, 1}, middle};
      break;
    case Ludo_PEG_COLOR::GREEN:
      points = {{0, 1}, {1, 1}, middle};
      break;
    case Ludo_PEG_COLOR::YELLOW:
      points = {{1, 1}, {1, 0}, middle};
      break;
    case Ludo_PEG_COLOR::BLUE:
      points = {{1, 0}, {0, 0}, middle};
      break;
  }
  platform::Shape shape;
  shape.Polygon(std::move(points));
  return hub::ShapeSprite("ludo:centre" + std::to_string(static_cast<int>(color)), shape);
}

platform::Sprite ArrowRight() {
  platform::Shape shape;
  shape.Polygon({{0.2f, 0.2f}, {0.85f, 0.5f}, {0.2f, 0.8f}, {0.36f, 0.5f}}, 0.04f);
  return hub::ShapeSprite("ludo:arrow", shape);
}

}  // namespace ludo::art
