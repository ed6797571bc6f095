#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/particles/FloatRange.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {

// One particle, in the node's layout units with the origin at the node rectangle's
// lower-left corner: particles move with their node.
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0;  // start size; sizeOverLife scales it
};

// A decorative particle effect drawn with the UI in tree order. Particles are born over the
// node's rectangle (at its pivot when the rectangle is empty), fly in `direction` give or take
// half of `spread`, fall with `gravity`, and fade from startColor to endColor while their size
// goes from sizeOverLife.x to sizeOverLife.y times their start size.
//
// Emission runs in cycles of `duration` seconds: `burst` particles at each cycle's start and
// `rate` per second through it; a looping system starts the next cycle, another one stops
// emitting. Time is the frame's deltaTime. The random numbers come from `seed`, so a run
// is the same every time. Storage for maxParticles is made once; frames allocate nothing.
// A hidden node freezes its particles and shows them again, unchanged, when shown.
//
// Scene fields: sprite, playOnAwake, looping, duration, rate, burst, lifetime, speed,
// direction, spread, gravity, size, sizeOverLife, startColor, endColor, maxParticles, seed.
// Bindable operations: "Play", "Stop", "Clear".
class ParticleSystem : public Component, public Drawable {
 public:
  Sprite sprite;
  bool playOnAwake = true;  // starts playing when the scene starts (or when first shown)
  bool looping = true;
  float duration = 5;          // seconds of one emission cycle
  float rate = 10;             // particles per second
  int burst = 0;               // particles at the start of each cycle
  FloatRange lifetime{1, 1};   // seconds
  FloatRange speed{100, 100};  // layout units per second
  float direction = 90;        // degrees, counter-clockwise from +x (90: up)
  float spread = 30;           // degrees, the whole width of the cone
  Vec2 gravity{0, 0};          // layout units per second squared (y up)
  FloatRange size{40, 40};     // start size, layout units
  Vec2 sizeOverLife{1, 1};     // size factor at birth and at death
  Color startColor = kWhite;
  Color endColor = kWhite;
  int maxParticles = 100;  // births past this are dropped
  int seed = 1;

  void play();   // starts emitting, or keeps emitting if it already is
  void stop();   // stops emitting; particles in flight live out their time
  void clear();  // removes every particle at once
  bool isPlaying() const { return emitting_ || !particles_.empty(); }  // emitting, or particles still alive
  bool isEmitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void start() override;
  void update() override;
  void draw(RenderContext& context) const override;
  void dumpState(nlohmann::json& out) const override;  // "playing", "emitting", "particles"

 private:
  void emitFor(float seconds);      // runs the emission clock, starting new cycles as they come
  void emitUntil(float cycleTime);  // the births `rate` owes up to that time of the cycle
  void emit(int count);
  void spawn();
  float random();  // 0..1, from this system's own sequence

  std::vector<Particle> particles_;
  std::uint32_t randomState_ = 1;
  bool emitting_ = false;
  float cycleTime_ = 0;
  int bornThisCycle_ = 0;  // births from `rate` (not bursts) in this cycle
};

}  // namespace platform
