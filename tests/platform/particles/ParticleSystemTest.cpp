/*
 * Drives particle systems through small JSON scenes and compares their particles with counts and
 * positions worked out by hand. A test calls load() with the emitter's settings, advances time
 * with frames(), then reads particles() or draws into a RecordingContext. Time moves only in fixed
 * steps, so births, deaths and motion can be predicted exactly or within a small tolerance. The
 * last test uses a stored sample scene instead of generated text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/CapturedLog.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneError.h"
#include "support/TestEngine.h"

using platform::Particle;
using platform::ParticleSystem;
using testing_support::TestEngine;

namespace {

// A tenth of a second per step, so ten frames make one second.
constexpr double kFrame = 0.1;

// Records what a system draws instead of drawing it.
class RecordingContext : public platform::RenderContext {
 public:
  struct Drawn {
    platform::Rect rect;
    platform::Color tint;
  };
  void drawSprite(const platform::Sprite&, platform::Rect rect, platform::Color tint) override {
    drawn.push_back({rect, tint});
  }
  float opacity() const override { return 1; }
  std::vector<Drawn> drawn;
};

// The fields are spliced in after a trailing comma, so they must hold at least one entry and must
// not end in a comma, or the JSON is broken.
std::string emitter(const std::string& fields) {
  return R"({"nodes": [{"name": "Fx", "rect": {"anchor": [0.5, 0.5], "size": [100, 50]},
             "components": [{"type": "ParticleSystem", "sprite": "sample_star", )" +
         fields + "}]}]}";
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& load(const std::string& fields) {
    game.loadText(emitter(fields));
    return *game.node("Fx").getComponent<ParticleSystem>();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) game.engine().step(kFrame);
  }

  TestEngine game;
};

TEST_F(ParticleSystemTest, RateAndBurstSetHowManyAreBornAndLifetimeHowLongTheyLive) {
  ParticleSystem& fx = load(R"("rate": 25, "burst": 3, "lifetime": 1)");
  EXPECT_EQ(fx.particles().size(), 3u) << "the burst comes as play starts";
  frames(2);
  EXPECT_EQ(fx.particles().size(), 8u) << "25 a second for 0.2 s, the half particle carried over";
  frames(8);
  // The 3 burst particles reach their lifetime of 1 s in the tenth frame, leaving the 25 x 1 s =
  // 25 born since.
  EXPECT_EQ(fx.particles().size(), 25u) << "after 1 s the burst has died and a second's births remain";
}

TEST_F(ParticleSystemTest, StopEndsEmissionButParticlesLiveOutTheirTime) {
  ParticleSystem& fx = load(R"("rate": 20, "lifetime": 0.5)");
  frames(3);
  fx.stop();
  EXPECT_TRUE(fx.isPlaying()) << "still playing while particles fly";
  EXPECT_FALSE(fx.isEmitting());
  // Three frames at 20 a second give 6 particles, born over the first 0.3 s. At 0.7 s the oldest
  // are past their 0.5 s and the youngest are not; by 0.9 s all are gone.
  std::size_t flying = fx.particles().size();
  frames(4);
  EXPECT_GT(fx.particles().size(), 0u);
  EXPECT_LT(fx.particles().size(), flying);
  frames(2);
  EXPECT_TRUE(fx.particles().empty());
  EXPECT_FALSE(fx.isPlaying());

  fx.play();
  fx.play();
  frames(1);
  // One frame at 20 a second bears 2; two emissions running side by side would bear 4.
  EXPECT_EQ(fx.particles().size(), 2u) << "a second play keeps the running emission";
  // Clearing removes the particles but leaves the emission running, the reverse of stop().
  fx.clear();
  EXPECT_TRUE(fx.particles().empty());
  EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsEmittingAfterItsDurationAndALoopingOneGoesOn) {
  struct Case {
    bool looping;
    bool emittingAfter;
    std::size_t bornAfterOneSecond;
  };
  // Bursts at 0 s (and, looping, at 0.5 s and at 1 s, when the third cycle starts), 10 a second between.
  for (Case c : {Case{false, false, 5 + 5}, Case{true, true, 5 + 5 + 5 + 5 + 5}}) {
    // The lifetime of 9 s outlasts the run, so the count equals the births: 5 + 0.5 s x 10 = 10
    // for one shot, 3 x 5 + 1 s x 10 = 25 when looping.
    ParticleSystem& fx = load(std::string(R"("rate": 10, "burst": 5, "duration": 0.5, "lifetime": 9, "looping": )") +
                              (c.looping ? "true" : "false"));
    frames(10);
    EXPECT_EQ(fx.isEmitting(), c.emittingAfter) << "looping " << c.looping;
    EXPECT_EQ(fx.particles().size(), c.bornAfterOneSecond) << "looping " << c.looping;
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheirDirectionFallWithGravityAndStayInsideTheSpread) {
  ParticleSystem& fx = load(R"("rate": 0, "burst": 50, "lifetime": 5, "speed": [100, 200], "direction": 0,
                                "spread": 60, "gravity": [0, -50], "maxParticles": 50)");
  // A copy, because the live vector changes as frames run. With no births after the burst and no
  // deaths before 5 s, index i still means the same particle one second later.
  std::vector<Particle> born = fx.particles();
  frames(10);
  ASSERT_EQ(fx.particles().size(), born.size());
  for (std::size_t i = 0; i < born.size(); ++i) {
    const Particle& p = fx.particles()[i];
    // Positions are counted from the lower-left corner of the node's 100 x 50 rectangle, and
    // births are spread over all of it.
    EXPECT_GE(born[i].position.x, 0);
    EXPECT_LE(born[i].position.x, 100);
    EXPECT_GE(born[i].position.y, 0);
    EXPECT_LE(born[i].position.y, 50);
    float angle = std::atan2(born[i].velocity.y, born[i].velocity.x) * 180 / 3.14159265f;
    // A spread of 60 degrees is the whole cone, so a particle may stray 30 to either side of
    // direction 0; the extra 0.001 absorbs float error.
    EXPECT_LE(std::abs(angle), 30.001f);
    EXPECT_NEAR(p.velocity.y, born[i].velocity.y - 50, 1e-3) << "one second of gravity";
    // Gravity has no x part, so the horizontal speed is constant and one second adds exactly
    // velocity.x.
    EXPECT_NEAR(p.position.x, born[i].position.x + born[i].velocity.x, 1e-2) << "one second of flight";
  }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
  auto positions = [this](int seed) {
    ParticleSystem& fx = load(R"("rate": 30, "speed": [50, 300], "spread": 180, "seed": )" + std::to_string(seed));
    frames(5);
    std::vector<float> out;
    // One number per particle is enough to compare runs, and the vectors also differ if the counts
    // do.
    for (const Particle& p : fx.particles()) out.push_back(p.position.x + p.position.y);
    return out;
  };
  EXPECT_EQ(positions(4), positions(4));
  EXPECT_NE(positions(4), positions(5));
}

TEST_F(ParticleSystemTest, MaxParticlesCapsBirthsAndTheStorageIsMadeOnce) {
  ParticleSystem& fx = load(R"("rate": 200, "lifetime": [0.2, 0.6], "maxParticles": 30)");
  frames(2);
  // Two frames at 20 births each would give 40, so the cap of 30 is already at work when the
  // storage address is noted. Births and deaths then go on for 50 frames without moving it, so the
  // vector must not grow.
  const Particle* storage = fx.particles().data();
  std::size_t capacity = fx.particles().capacity();
  for (int i = 0; i < 50; ++i) {
    frames(1);
    EXPECT_LE(fx.particles().size(), 30u);
    ASSERT_EQ(fx.particles().data(), storage) << "frame " << i << " reallocated the particles";
    ASSERT_EQ(fx.particles().capacity(), capacity);
  }
}

TEST_F(ParticleSystemTest, DrawsEachParticleCentredWithColourAndSizeOverLife) {
  ParticleSystem& fx = load(R"("rate": 0, "burst": 1, "lifetime": 2, "speed": 0, "size": 20, "sizeOverLife": [1, 0],
                                "startColor": "FF000080", "endColor": "0000FF00")");
  frames(10);  // half its life
  RecordingContext context;
  fx.draw(context);
  ASSERT_EQ(context.drawn.size(), 1u);
  const auto& drawn = context.drawn[0];
  platform::Vec2 scale = game.node("Fx").worldScale();
  platform::Rect box = game.node("Fx").worldRect();
  const Particle& p = fx.particles()[0];
  // Halfway through life the size factor between 1 and 0 is 0.5, so 20 becomes 10, then scaled to
  // the screen.
  EXPECT_NEAR(drawn.rect.width, 10 * scale.x, 1e-3);
  // The drawn rectangle's centre, not its corner, must fall on the particle's position.
  EXPECT_NEAR(drawn.rect.x + drawn.rect.width / 2, box.x + p.position.x * scale.x, 1e-3);
  EXPECT_NEAR(drawn.rect.y + drawn.rect.height / 2, box.y + p.position.y * scale.y, 1e-3);
  EXPECT_NEAR(drawn.tint.r, 0.5f, 1e-3);
  EXPECT_NEAR(drawn.tint.b, 0.5f, 1e-3);
  // The start alpha 80 hex is 128/255 and fades to 0, so halfway about 0.25 is left.
  EXPECT_NEAR(drawn.tint.a, 128 / 255.0f / 2, 1e-3);
}

TEST_F(ParticleSystemTest, PlayAndStopAreBindableAndPlayOnAwakeCanBeTurnedOff) {
  ParticleSystem& fx = load(R"("playOnAwake": false, "rate": 10)");
  frames(3);
  EXPECT_FALSE(fx.isPlaying());
  const auto* cls = platform::ComponentRegistry::global().find("ParticleSystem");
  // Looks the operation up by name and calls it with an empty argument, rather than calling the
  // method directly.
  platform::callOperation(fx, *cls->operation("Play"), {});
  EXPECT_TRUE(fx.isEmitting());
  platform::callOperation(fx, *cls->operation("Stop"), {});
  EXPECT_FALSE(fx.isEmitting());
}

TEST_F(ParticleSystemTest, AHiddenSystemFreezesAndGoesOnWhenShown) {
  ParticleSystem& fx = load(R"("rate": 10, "lifetime": 1)");
  frames(5);
  std::vector<Particle> before = fx.particles();
  game.node("Fx").setActive(false);
  // Two hidden seconds are twice the lifetime, yet no particle ages or is born.
  frames(20);
  EXPECT_EQ(fx.particles().size(), before.size());
  game.node("Fx").setActive(true);
  frames(1);
  // Hidden time is not made up: one frame at 10 a second adds just 1 to the 5 from before.
  EXPECT_EQ(fx.particles().size(), before.size() + 1);
}

TEST_F(ParticleSystemTest, ASystemWithoutASpriteSaysSoAndBadRangesFailTheLoad) {
  testing_support::CapturedLog log;
  // Written out in full because emitter() puts a sprite in every scene it builds.
  game.loadText(R"({"nodes": [{"name": "Plain", "components": [{"type": "ParticleSystem"}]}]})");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("has no sprite"), std::string::npos) << log.lines()[0];
  EXPECT_THROW(load(R"("lifetime": [2, 1])"), platform::SceneError);
}

TEST_F(ParticleSystemTest, TheSampleSceneKeepsItsEffectsGoingAndTheCoinBurstEnds) {
  game.load("particles_sparkles");
  auto& coins = *game.node("ParticleSample/Coins").getComponent<ParticleSystem>();
  coins.play();
  // The whole burst is there as soon as play() returns, before a frame has run.
  EXPECT_EQ(coins.particles().size(), 25u);
  frames(30);
  EXPECT_FALSE(coins.isPlaying());
  for (const char* path : {"ParticleSample/Fountain", "ParticleSample/Snow"})
    EXPECT_TRUE(game.node(path).getComponent<ParticleSystem>()->isEmitting()) << path;
}

}  // namespace
