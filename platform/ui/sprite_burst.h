#pragma once

#include <vector>

#include "platform/ui/art/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

// A burst of small sprites flying out from the element's pivot and fading, in game time: the
// stand-in for the games' particle effects, on a screen-space or a world canvas alike. Play
// starts a burst (or resumes a paused one), Pause holds it as it is, Stop clears it. A burst
// that does not loop ends by itself once its last sprite has faded; a looping one sends sprites
// out again as they fade. The start colour tints every sprite (it is the Graphic's colour).
// Directions, speeds and sizes come from the engine's random source, so a seeded run repeats.
class SpriteBurst final : public Graphic {
 public:
  SpriteBurst();

  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }

  Color startColor() const { return color(); }
  void SetStartColor(Color value) { SetColor(value); }
  int count() const { return count_; }
  void SetCount(int value);
  // Seconds each sprite lives.
  float lifetime() const { return lifetime_; }
  void SetLifetime(float value);
  // Canvas units a second at the start of a sprite's flight.
  float speed() const { return speed_; }
  void SetSpeed(float value);
  // Canvas units across a sprite at its start.
  float particleSize() const { return size_; }
  void SetParticleSize(float value);
  bool loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool value) { play_on_awake_ = value; }
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite value) { sprite_ = std::move(value); }

  // Sprites shown now, for tests.
  int visibleCount() const;

  void Start() override;
  void Update() override;
  void Populate(DrawContext& context, const Rect& rect) override;
  bool HitTest(Vector2, const Rect&) const override { return false; }

 private:
  struct Particle {
    float angle = 0;  // radians
    float speedFactor = 1;
    float sizeFactor = 1;
    float delay = 0;
  };
  struct Shown {
    Vector2 position;
    float size = 0;
    float alpha = 0;
  };
  // Where particle i is at the burst's current time; false when it does not show.
  bool Place(const Particle& particle, Shown& shown) const;

  std::vector<Particle> particles_;
  Sprite sprite_;
  int count_ = 30;
  float lifetime_ = 0.8f;
  float speed_ = 400;
  float size_ = 18;
  bool loop_ = false;
  bool play_on_awake_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double elapsed_ = 0;
};

}  // namespace platform
