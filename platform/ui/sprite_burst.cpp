/*
 * Works out a burst from one shared clock instead of moving sprites step by step. Play rolls each
 * particle's random values once, Update only advances the clock, and Place derives position, size
 * and alpha from it whenever drawing or counting needs them. A new speed or size therefore shows
 * at once in a running burst, while a new count waits until Play next builds the particles.
 */
#include "platform/ui/sprite_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace platform {
namespace {

constexpr Rect kFullUv{0, 0, 1, 1};
// A burst sends its sprites out over this share of their life.
constexpr float kSpreadShare = 0.2f;

}  // namespace

SpriteBurst::SpriteBurst() : sprite_(Sprite::Circle()) {
  SetRaycastTarget(false);
}

void SpriteBurst::SetCount(int value) {
  count_ = std::clamp(value, 0, 500);
}

// Place divides by the lifetime, so zero, negative and non-finite values are ignored and the old
// one stays.
void SpriteBurst::SetLifetime(float value) {
  if (std::isfinite(value) && value > 0) lifetime_ = value;
}

void SpriteBurst::SetSpeed(float value) {
  if (std::isfinite(value) && value >= 0) speed_ = value;
}

void SpriteBurst::SetParticleSize(float value) {
  if (std::isfinite(value) && value > 0) size_ = value;
}

void SpriteBurst::Play() {
  if (playing_ && paused_) {
    paused_ = false;
    return;
  }
  Random& random = Engine::Current().random();
  particles_.clear();
  // With 30 looping sprites and a lifetime of 0.8, sprite 3 waits 0.08 seconds; in a single burst
  // the waits fall between 0 and 0.16.
  for (int i = 0; i < count_; ++i) {
    Particle particle;
    particle.angle = random.Range(0.0f, 2 * kPi);
    particle.speedFactor = random.Range(0.4f, 1.0f);
    particle.sizeFactor = random.Range(0.6f, 1.0f);
    // A loop keeps sprites coming evenly; a single burst sends them almost at once.
    particle.delay = loop_ ? lifetime_ * static_cast<float>(i) / std::max(1, count_)
                           : random.Range(0.0f, lifetime_ * kSpreadShare);
    particles_.push_back(particle);
  }
  elapsed_ = 0;
  playing_ = true;
  paused_ = false;
}

void SpriteBurst::Pause() {
  if (playing_) paused_ = true;
}

void SpriteBurst::Stop() {
  playing_ = false;
  paused_ = false;
  particles_.clear();
  elapsed_ = 0;
}

// A burst already started from code, even a paused one, is left alone.
void SpriteBurst::Start() {
  if (play_on_awake_ && !playing_) Play();
}

void SpriteBurst::Update() {
  if (!playing_ || paused_) return;
  elapsed_ += Time::deltaTime();
  // The longest delay plus a full life is 1.2 lifetimes, 0.96 seconds at the default, so the last
  // sprite can finish fading.
  if (!loop_ && elapsed_ > lifetime_ * (1 + kSpreadShare)) Stop();
}

bool SpriteBurst::Place(const Particle& particle, Shown& shown) const {
  double age = elapsed_ - particle.delay;
  if (age < 0) return false;
  // Wrapping the age sends the sprite out again on its same angle and factors, with no new random
  // draws.
  if (loop_) age = std::fmod(age, static_cast<double>(lifetime_));
  const float t = static_cast<float>(age) / lifetime_;
  if (t >= 1) return false;
  // Out fast, slowing as it fades.
  const float travelled = speed_ * particle.speedFactor * lifetime_ * (t - t * t / 2);
  // Speed falls evenly to zero at t = 1, so a flight covers half of speed times lifetime: at most
  // 160 units at 400 and 0.8.
  shown.position = {std::cos(particle.angle) * travelled, std::sin(particle.angle) * travelled};
  shown.size = size_ * particle.sizeFactor * (1 - t / 2);
  shown.alpha = 1 - t;
  return true;
}

int SpriteBurst::visibleCount() const {
  if (!playing_) return 0;
  int visible = 0;
  Shown shown;
  for (const Particle& particle : particles_)
    visible += Place(particle, shown) ? 1 : 0;
  return visible;
}

void SpriteBurst::Populate(DrawContext& context, const Rect& /*rect*/) {
  if (!playing_) return;
  const Color base = DrawColor(color(), context);
  const SpriteArt* art = sprite_.art();
  const float ppu = context.pixelsPerUnit();
  Shown shown;
  for (const Particle& particle : particles_) {
    if (!Place(particle, shown)) continue;
    // Place gives the sprite's centre relative to the pivot, so half the size is taken off to get
    // the corner.
    const Rect quad{shown.position.x - shown.size / 2, shown.position.y - shown.size / 2,
                    shown.size, shown.size};
    const Color tinted = base.WithAlpha(base.a * shown.alpha);
    if (art == nullptr) {
      context.Quad(quad, kFullUv, tinted, TextureSource::None());
      continue;
    }
    context.Quad(quad, kFullUv, tinted,
                 TextureSource::OfSprite(art, art->RasterSize(quad.size() * ppu), ppu));
  }
}

}  // namespace platform
