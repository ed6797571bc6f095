/*
 * Checks clips as plain data, by sampling them at chosen times with no engine running. Tracks and
 * eases are built or called directly, ready-made clips come from the library by name, and JSON
 * clips go through readClip by way of the ClipReading fixture. Sampling yields a Pose whose
 * properties are optional, so a test can tell a property the clip leaves alone from one it sets to
 * zero.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneError.h"

using namespace platform;

namespace {

// Reads clips as a scene field would, outside any scene.
class ClipReading : public ::testing::Test {
 protected:
  // Sets the file name on the build before the context is made, so that errors thrown by readClip
  // can name clips.json.
  AnimationClip read(const char* json) {
    build.file = "clips.json";
    LoadContext ctx(build, owner, "clip");
    return readClip(nlohmann::json::parse(json), ctx);
  }
  SceneBuild build;
  Node owner{"Owner"};
};

TEST(AnimationClipTest, TracksInterpolateBetweenKeysAndHoldOutsideThem) {
  // Two keys share time 1.5, which makes a jump: at exactly 1.5 the later key wins and gives (0,
  // 10). Time 1 is halfway between the first two keys, hence (50, -25).
  Track track{AnimatedProperty::Offset, {{0.5f, {0, 0}}, {1.5f, {100, -50}}, {1.5f, {0, 10}}}};
  struct Case {
    float time;
    Vec2 expected;
  };
  for (Case c : {Case{0, {0, 0}}, Case{0.5f, {0, 0}}, Case{1, {50, -25}}, Case{1.5f, {0, 10}}, Case{9, {0, 10}}}) {
    Vec2 v = track.sample(c.time);
    EXPECT_FLOAT_EQ(v.x, c.expected.x) << "at " << c.time;
    EXPECT_FLOAT_EQ(v.y, c.expected.y) << "at " << c.time;
  }
}

TEST(AnimationClipTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
  for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack}) {
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-6);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-6);
  }
  EXPECT_FLOAT_EQ(applyEase(Ease::In, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(applyEase(Ease::Out, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(applyEase(Ease::InOut, 0.5f), 0.5f);
  // OutBack overshoots its end value before settling on 1, so callers must accept results above 1.
  EXPECT_GT(applyEase(Ease::OutBack, 0.7f), 1.0f);
}

TEST(AnimationClipTest, ReadyMadeSlidesGoFromOneParentSizeOffTheirEdgeToRest) {
  struct Case {
    const char* in;
    const char* out;
    Vec2 away;
  };
  // Slides are measured in parent sizes with y pointing up, so (0, 1) is one parent height above
  // rest.
  for (Case c : {Case{"slideInLeft", "slideOutLeft", {-1, 0}}, Case{"slideInRight", "slideOutRight", {1, 0}},
                 Case{"slideInTop", "slideOutTop", {0, 1}}, Case{"slideInBottom", "slideOutBottom", {0, -1}}}) {
    AnimationClip in = *readyMadeClip(c.in);
    AnimationClip out = *readyMadeClip(c.out);
    EXPECT_EQ(*in.sample(0).slide, c.away) << c.in;
    EXPECT_EQ(*in.sample(in.duration).slide, (Vec2{0, 0})) << c.in;
    EXPECT_EQ(*out.sample(0).slide, (Vec2{0, 0})) << c.out;
    EXPECT_EQ(*out.sample(out.duration).slide, c.away) << c.out;
    EXPECT_FALSE(in.sample(0).alpha) << "a slide leaves the alpha alone";
  }
}

TEST(AnimationClipTest, ReadyMadeFadesAndPopsEndWhereTheirOppositesStart) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (Case c : {Case{"fadeIn", "fadeOut"}, Case{"imageFadeIn", "imageFadeOut"}, Case{"popIn", "popOut"}}) {
    AnimationClip in = *readyMadeClip(c.in);
    AnimationClip out = *readyMadeClip(c.out);
    Pose shown = in.sample(in.duration);
    Pose gone = out.sample(out.duration);
    // These compare optionals, so a property driven by neither clip is empty on both sides and
    // counts as equal. That lets one loop serve fades and pops.
    EXPECT_EQ(shown.alpha, out.sample(0).alpha) << c.in;
    EXPECT_EQ(shown.imageAlpha, out.sample(0).imageAlpha) << c.in;
    EXPECT_EQ(shown.scale, out.sample(0).scale) << c.in;
    EXPECT_EQ(gone.alpha, in.sample(0).alpha) << c.out;
    EXPECT_EQ(gone.scale, in.sample(0).scale) << c.out;
  }
  EXPECT_EQ(*readyMadeClip("popIn")->sample(0).scale, (Vec2{0, 0}));
  EXPECT_FALSE(readyMadeClip("noSuchClip"));
}

TEST_F(ClipReading, ASequencePlaysItsPartsOneAfterAnotherHoldingEachPropertyInBetween) {
  AnimationClip clip = read(R"({"sequence": [
      {"move": {"to": [100, 0]}, "duration": 1},
      "hold",
      {"tracks": [{"property": "offset", "keys": [[0, 100, 0], [1, 100, 200]]},
                  {"property": "alpha", "keys": [[0, 1], [1, 0]]}]}]})");
  // The move and the tracks take 1 s each, which leaves 0.5 s for the ready-made "hold" between
  // them.
  EXPECT_FLOAT_EQ(clip.duration, 2.5f);
  struct Case {
    float time;
    Vec2 offset;
    float alpha;
  };
  // Alpha is 1 from the start although only the third part has an alpha track: its first key holds
  // backwards. Time 2 is 0.5 s into that part, halfway to (100, 200) and to alpha 0.
  for (Case c : {Case{0.5f, {50, 0}, 1}, Case{1.2f, {100, 0}, 1}, Case{1.5f, {100, 0}, 1}, Case{2, {100, 100}, 0.5f},
                 Case{3, {100, 200}, 0}}) {
    Pose pose = clip.sample(c.time);
    EXPECT_EQ(*pose.offset, c.offset) << "at " << c.time;
    EXPECT_FLOAT_EQ(*pose.alpha, c.alpha) << "at " << c.time;
  }
}

TEST_F(ClipReading, ADurationStretchesAReadyMadeClipAndExtendsAKeyedOne) {
  AnimationClip slow = read(R"({"clip": "fadeIn", "duration": 1})");
  EXPECT_FLOAT_EQ(slow.duration, 1);
  EXPECT_FLOAT_EQ(*slow.sample(0.5f).alpha, 0.5f);
  // Here the keys keep their times and the last one is held to the end. Stretching to 2 s would
  // move the 0.5 key to 2 and give a scale of 0.5 at time 1.
  AnimationClip padded =
      read(R"({"tracks": [{"property": "scale", "keys": [[0, 0, 0], [0.5, 1, 1]]}], "duration": 2})");
  EXPECT_FLOAT_EQ(padded.duration, 2);
  EXPECT_EQ(*padded.sample(1).scale, (Vec2{1, 1}));
}

TEST_F(ClipReading, BadClipsNameTheProblem) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each message is a fragment of the full error text. In the last tracks case the duration 1
  // would cut off the key at 2, so it is refused instead of trimmed.
  for (Case c :
       {Case{R"("slideInSideways")", "not a ready-made clip"},
        Case{R"({"tracks": [{"property": "colour", "keys": [[0, 1]]}]})", "not an animated property"},
        Case{R"({"tracks": [{"property": "scale", "keys": [[0, 1]]}]})", "[time, x, y]"},
        Case{R"({"tracks": [{"property": "alpha", "keys": [[1, 1], [0, 0]]}]})", "time order"},
        Case{R"({"tracks": [{"property": "alpha", "ease": "bouncy", "keys": [[0, 1]]}]})", "not an ease"},
        Case{R"({"tracks": [{"property": "alpha", "keys": [[0, 1], [2, 0]]}], "duration": 1})", "before its last key"},
        Case{R"({"spin": 1})", "one of clip, move, sequence or tracks"}}) {
    try {
      read(c.json);
      // Reached only if read did not throw; it records a failure and lets the remaining cases run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("clips.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
