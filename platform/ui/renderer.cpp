/*
 * Reads image pixels by y-up coordinates and creates the token behind Renderer2D's Lifetime().
 */
#include "platform/ui/renderer.h"

namespace platform {

Color RgbaImage::AtUi(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Rows are stored top first: at height 10, y 0 reads row 9.
  const std::uint8_t* p = Row(height - 1 - y) + static_cast<std::size_t>(x) * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Renderer2D::Renderer2D() : lifetime_(std::make_shared<const int>(0)) {}
Renderer2D::~Renderer2D() = default;

}  // namespace platform
