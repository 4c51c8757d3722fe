/*
 * Computes the tint of a drawn element from four independent fades, one per colour channel.
 * Starting a fade only records its end values and clock; nothing is updated per frame, and tint()
 * works out the values from the engine's time whenever it is asked.
 */
#include "platform/ui/graphic.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

void Times(double& gameTime, double& realTime) {
  const Engine* engine = Engine::TryCurrent();
  gameTime = engine != nullptr ? engine->time() : 0.0;
  realTime = engine != nullptr ? engine->unscaledTime() : 0.0;
}

}  // namespace

float Graphic::Fade::Value(double gameTime, double realTimeNow) const {
  // Covers a channel that was never faded as well as an instant change, and avoids dividing by
  // zero.
  if (duration <= 0) return to;
  const double now = realTime ? realTimeNow : gameTime;
  const float t = Mathf::Clamp01(static_cast<float>((now - start) / duration));
  return from + (to - from) * t;
}

void Graphic::StartFade(Fade& fade, float target, float duration, bool ignoreTimeScale) {
  double game = 0;
  double real = 0;
  Times(game, real);
  // Read before the other fields are overwritten, so a fade that interrupts another goes on from
  // the value on screen. One from 1 to 0, stopped halfway, restarts at 0.5.
  fade.from = fade.Value(game, real);
  fade.to = target;
  fade.realTime = ignoreTimeScale;
  fade.start = ignoreTimeScale ? real : game;
  fade.duration = std::max(0.0f, duration);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
  if (useRGB) {
    StartFade(fades_[0], target.r, duration, ignoreTimeScale);
    StartFade(fades_[1], target.g, duration, ignoreTimeScale);
    StartFade(fades_[2], target.b, duration, ignoreTimeScale);
  }
  if (useAlpha) StartFade(fades_[3], target.a, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  StartFade(fades_[3], alpha, duration, ignoreTimeScale);
}

Color Graphic::tint() const {
  double game = 0;
  double real = 0;
  Times(game, real);
  return {fades_[0].Value(game, real), fades_[1].Value(game, real), fades_[2].Value(game, real),
          fades_[3].Value(game, real)};
}

Color Graphic::DrawColor(Color base, const DrawContext& context) const {
  const Color t = tint();
  return {base.r * t.r, base.g * t.g, base.b * t.b, base.a * t.a * context.alpha()};
}

}  // namespace platform
