/*
 * Simulates and draws particles whose births are counted from an emission clock. awake() clamps
 * the limits, reserves storage and seeds the generator, and start() may begin playing. Each
 * update() first moves and ages the living particles and drops the expired ones, then lets
 * emitFor() advance the cycle, which spawns through emitUntil() and emit(). Positions are kept in
 * layout units until draw() maps them to the screen.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {

const Registration<ParticleSystem> kParticleSystem("ParticleSystem", [](auto& c) {
  c.field("sprite", &ParticleSystem::sprite);
  c.field("playOnAwake", &ParticleSystem::playOnAwake);
  c.field("looping", &ParticleSystem::looping);
  c.field("duration", &ParticleSystem::duration);
  c.field("rate", &ParticleSystem::rate);
  c.field("burst", &ParticleSystem::burst);
  c.field("lifetime", &ParticleSystem::lifetime);
  c.field("speed", &ParticleSystem::speed);
  c.field("direction", &ParticleSystem::direction);
  c.field("spread", &ParticleSystem::spread);
  c.field("gravity", &ParticleSystem::gravity);
  c.field("size", &ParticleSystem::size);
  c.field("sizeOverLife", &ParticleSystem::sizeOverLife);
  c.field("startColor", &ParticleSystem::startColor);
  c.field("endColor", &ParticleSystem::endColor);
  c.field("maxParticles", &ParticleSystem::maxParticles);
  c.field("seed", &ParticleSystem::seed);
  c.op("Play", &ParticleSystem::play);
  c.op("Stop", &ParticleSystem::stop);
  c.op("Clear", &ParticleSystem::clear);
});

// Times this close count as reached: summed frame times (0.1 + 0.1 + ...) fall a hair short.
constexpr float kTimeSlack = 1e-4f;

// Cycles shorter than this would make a frame loop over many cycles for nothing.
constexpr float kShortestCycle = 0.01f;

Color mix(Color a, Color b, float f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

// A call while emitting changes nothing, so the burst isn't repeated. After stop() a new cycle
// begins at 0 and particles still in flight are kept.
void ParticleSystem::play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  bornThisCycle_ = 0;
  emit(burst);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::awake() {
  // A negative count would turn into a huge size_t in the reserve below and in emit().
  maxParticles = std::max(0, maxParticles);
  // With a duration of 0 a looping system would never leave the loop in emitFor(), as a turn would
  // use up no time.
  duration = std::max(duration, kShortestCycle);
  particles_.reserve(static_cast<std::size_t>(maxParticles));
  // xorshift needs a state other than 0.
  randomState_ = static_cast<std::uint32_t>(seed) * 2654435761u | 1u;
}

void ParticleSystem::start() {
  if (!sprite)
    debugLog("ParticleSystem on '" + node().path() +
             "' has no sprite and draws nothing: set its \"sprite\" in the scene");
  if (playOnAwake) play();
}

void ParticleSystem::update() {
  auto dt = static_cast<float>(engine().time().deltaTime);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Runs before the births, so expired particles free their places under maxParticles, and new
  // ones are drawn once at age 0 before they move.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) emitFor(dt);
}

void ParticleSystem::emitFor(float seconds) {
  // A frame may run past the end of a cycle: the rest of it belongs to the next cycle.
  while (emitting_ && cycleTime_ + seconds + kTimeSlack >= duration) {
    // With duration 1, rate 10, cycleTime_ 0.9 and a frame of 0.3 seconds, 0.2 is left over: the
    // tenth birth ends this cycle and a looping system runs the next one to 0.2, with 2 births.
    // The max is needed because kTimeSlack can end a cycle slightly early, leaving a negative
    // rest.
    seconds = std::max(0.0f, seconds - (duration - cycleTime_));
    emitUntil(duration);
    cycleTime_ = 0;
    bornThisCycle_ = 0;
    if (looping)
      emit(burst);
    else
      emitting_ = false;
  }
  if (emitting_) emitUntil(cycleTime_ + seconds);
}

void ParticleSystem::emitUntil(float cycleTime) {
  // Counted from the cycle's start, so that summed frame times lose no particle to rounding.
  int due = static_cast<int>(std::floor(rate * cycleTime + kTimeSlack));
  emit(due - bornThisCycle_);
  // Births refused at maxParticles count as made, so they aren't caught up when places become
  // free.
  bornThisCycle_ = due;
  cycleTime_ = cycleTime;
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles); ++i) spawn();
}

void ParticleSystem::spawn() {
  Rect area = node().rect().localRect(node().parentSize());
  // Direction 90 and spread 30 give angles from 75 to 105 degrees, then turned into radians.
  float angle = (direction + spread * (random() - 0.5f)) * std::numbers::pi_v<float> / 180;
  float launch = speed.at(random());
  Particle p;
  // Braces evaluate left to right, so x takes its random number before y. Reordering the random()
  // calls in spawn() changes what a given seed produces.
  p.position = {area.width * random(), area.height * random()};
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * launch;
  // Keeps draw() from dividing by zero when it works out age / lifetime.
  p.lifetime = std::max(lifetime.at(random()), 1e-3f);
  p.size = size.at(random());
  particles_.push_back(p);
}

float ParticleSystem::random() {
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  // The shifted state is at most 2^24 - 1, which a float holds exactly, so the result stays below
  // 1.
  return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::draw(RenderContext& context) const {
  if (!sprite) return;
  Rect box = node().worldRect();
  Vec2 scale = node().worldScale();
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    // With size 40 and sizeOverLife {1, 0}, a particle halfway through its life has a side of 20.
    float side = p.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * life);
    Vec2 centre = box.min() + p.position * scale;
    Vec2 extent = Vec2{side, side} * scale;
    context.drawSprite(sprite, {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y},
                       mix(startColor, endColor, life));
  }
}

void ParticleSystem::dumpState(nlohmann::json& out) const {
  out["playing"] = isPlaying();
  out["emitting"] = emitting_;
  out["particles"] = particles_.size();
}

}  // namespace platform
