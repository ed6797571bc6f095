#include <gtest/gtest.h>

#include "platform/render/SdlRenderer.h"
#include "support/Golden.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// Each sample scene drawn headless at a quarter of the reference screen after running a
// while on the virtual clock, compared with its picture under tests/golden.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

struct Sample {
  const char* name;
  double seconds;  // virtual time run before drawing: animations and particles need some
};

class SampleGoldenTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleGoldenTest, DrawsLikeItsGoldenPicture) {
  std::string sample = GetParam().name;
  testing_support::TestEngine engine(kWidth, kHeight);
  auto renderer = makeHeadlessRenderer(kWidth, kHeight);
  engine.engine().setDrawer(renderer.get());
  engine.load(sample);
  engine.frames(1);
  engine.harness().waitSeconds(GetParam().seconds);
  renderer->draw(engine.tree());
  Picture drawn = renderer->readPixels(0, 0, 0, 0);

  testing_support::expectMatchesGolden(drawn, sample);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleGoldenTest,
                         ::testing::Values(Sample{"ui_tinted_image", 0}, Sample{"ui_anchored_layout", 0},
                                           Sample{"ui_text_scripts", 0}, Sample{"ui_button", 0},
                                           Sample{"ui_canvas_group", 0}, Sample{"ui_scroll_strip", 0},
                                           Sample{"anim_panels", 0.25}, Sample{"particles_sparkles", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
