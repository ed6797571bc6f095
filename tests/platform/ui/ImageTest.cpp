/*
 * Checks where a sprite lands and which sprite is drawn, from the bare placement arithmetic up to
 * images loaded from scene text. The scene tests build an engine, load JSON into it and then read
 * the image's rectangle, state dump or recorded draw calls. Sprites come from one global library,
 * which the last test queries directly and through a background scene load.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// The tolerance absorbs float rounding from scaling; the label tells which case of a table failed.
void expectRect(Rect actual, Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST(PlaceSpriteTest, InPlaceDrawsTheContentAtItsOffsetOnTheCanvas) {
  // A 100 x 200 canvas with 20 x 40 of content whose top-left corner is at (10, 30), y down.
  SpriteLayout layout{{100, 200}, {10, 30}, {20, 40}};
  struct Case {
    const char* name;
    Rect rect;
    bool fit, aspect;
    Rect expected;
  };
  // Rectangles have y up, so the content's bottom edge is 200 - 30 - 40 = 130. Doubling and moving
  // gives x = 50 + 2 * 10 = 70 and y = 60 + 2 * 130 = 320. With aspect kept in the 400 wide
  // rectangle the scale stays 1 and the canvas is centred, so x = (400 - 100) / 2 + 10 = 160. When
  // the content itself is fitted, 20 x 40 grows by 1.5 to 30 x 60, leaving 15 on either side.
  for (const auto& c : std::vector<Case>{
           {"canvas size", {0, 0, 100, 200}, false, false, {10, 130, 20, 40}},
           {"doubled, moved", {50, 60, 200, 400}, false, false, {70, 320, 40, 80}},
           {"aspect kept in a wide rect", {0, 0, 400, 200}, false, true, {160, 130, 20, 40}},
           {"content fills", {5, 5, 60, 60}, true, false, {5, 5, 60, 60}},
           {"content keeps aspect", {0, 0, 60, 60}, true, true, {15, 0, 30, 60}},
       })
    expectRect(placeSprite(layout, c.rect, c.fit, c.aspect), c.expected, c.name);
}

TEST(ImageTest, AnchorsAndOffsetsAtTwoScreenSizes) {
  const char* scene = R"({"nodes": [{"name": "Root", "children": [
    {"name": "Corner", "rect": {"anchor": [1, 0], "pivot": [1, 0], "pos": [-40, 40], "size": [200, 100]},
     "components": [{"type": "Image", "sprite": "sample_square"}]},
    {"name": "Bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -20], "size": [-80, 160]},
     "components": [{"type": "Image", "sprite": "sample_square"}]}]}]})";
  struct Case {
    int width, height;
    Rect corner, bar;
  };
  // Corner hangs from the right edge: 1080 - 40 - 200 = 840. Bar stretches between the side
  // anchors, so its size of -80 is added to the screen width: 1080 - 80 = 1000, centred at x = 40.
  // Its top is 20 below the screen's, so y = 1920 - 20 - 160 = 1740.
  for (const auto& c : std::vector<Case>{
           // The reference screen: layout units are pixels.
           {1080, 1920, {840, 40, 200, 100}, {40, 1740, 1000, 160}},
           // Half size: everything halves.
           {540, 960, {420, 20, 100, 50}, {20, 870, 500, 80}},
       }) {
    // The screen size is given at construction, so each case needs an engine of its own.
    testing_support::TestEngine engine(c.width, c.height);
    engine.loadText(scene);
    std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    expectRect(engine.node("Root/Corner").getComponent<Image>()->drawnRect(), c.corner, "corner " + size);
    expectRect(engine.node("Root/Bar").getComponent<Image>()->drawnRect(), c.bar, "bar " + size);
  }
}

TEST(ImageTest, SceneFieldsDumpAndUnknownSpritesFailTheLoad) {
  testing_support::TestEngine engine;
  engine.loadText(
      R"({"nodes": [{"name": "I", "components": [{"type": "Image", "sprite": "sample_star", "color": "FF000080"}]}]})");
  Image* image = engine.node("I").getComponent<Image>();
  EXPECT_EQ(image->spriteName(), "sample_star");
  nlohmann::json dump;
  image->dumpState(dump);
  EXPECT_EQ(dump["sprite"], "sample_star");
  EXPECT_EQ(dump["color"], "FF000080");
  // Caught by hand because the message matters too: it has to name both the missing sprite and the
  // scene source. Without the explicit failure, a load that succeeds would pass unnoticed.
  try {
    engine.loadText(R"({"nodes": [{"name": "I", "components": [{"type": "Image", "sprite": "no_such_sprite"}]}]})");
    ADD_FAILURE() << "an unknown sprite loaded";
  } catch (const std::exception& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("no_such_sprite"), std::string::npos) << message;
    EXPECT_NE(message.find("inline.json"), std::string::npos) << message;
  }
}

// Records what an element asks to draw.
class RecordingContext : public RenderContext {
 public:
  // Keeps only the name, so these checks say nothing about position or colour.
  void drawSprite(const Sprite& sprite, Rect, Color) override { drawn.push_back(sprite.name()); }
  float opacity() const override { return 1; }
  std::vector<std::string> drawn;
};

// Three sprites compete to be drawn: an override beats the close-up, and the close-up beats the
// element's own sprite, which spriteName() goes on reporting.
TEST(ImageTest, ACloseUpIsDrawnWhileTheSpriteStaysWhatTheElementShows) {
  testing_support::TestEngine engine;
  engine.loadText(R"({"nodes": [{"name": "I", "components": [{"type": "Image", "sprite": "sample_square",
    "closeUp": "sample_star", "fitToContent": true}]}]})");
  Image& image = engine.image("I");
  auto drawnNow = [&] {
    // A fresh context for each call, so the list holds the sprites of this one draw.
    RecordingContext context;
    image.draw(context);
    return context.drawn;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(image.spriteName(), "sample_square");
  EXPECT_EQ(drawnNow(), Names{"sample_star"});
  nlohmann::json dump;
  image.dumpState(dump);
  EXPECT_EQ(dump["closeUp"], "sample_star");

  image.setOverrideSprite(SpriteLibrary::global().get("sample_white"));  // a pressed look still wins
  EXPECT_EQ(drawnNow(), Names{"sample_white"});
  // An empty sprite clears a slot. With both slots cleared, the element's own sprite is drawn
  // again.
  image.setOverrideSprite(Sprite());
  image.setCloseUp(Sprite());
  EXPECT_EQ(drawnNow(), Names{"sample_square"});
  // Emptied first, since the closeUp key from the earlier dump would otherwise still be there and
  // fail the check below.
  dump = {};
  image.dumpState(dump);
  EXPECT_FALSE(dump.contains("closeUp"));
}

TEST(ImageTest, ASourceRectangleShowsThatPartOfTheCanvasAsIfItWereTheWhole) {
  testing_support::TestEngine engine;
  // sample_star is 96 x 96, canvas and content; the node sits at the screen's corner.
  engine.loadText(R"({"nodes": [{"name": "I", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]},
    "components": [{"type": "Image", "sprite": "sample_star", "sourceRect": [48, 0, 48, 48]}]}]})");
  Image& image = engine.image("I");
  struct Case {
    const char* name;
    Rect frame;
    bool fit;
    Vec2 canvas;
    Rect drawn;  // in shares of the node's rectangle
  };
  // A frame from x = 72 to 120 runs 24 past the 96 wide canvas, so only its left half has anything
  // to show. In place, that half covers half the node; fitted to content, it is stretched over all
  // of it. The reported canvas stays 48 x 48 either way, as the frame acts as the whole canvas.
  for (const auto& c : std::vector<Case>{
           {"top-right quarter, from the scene", {48, 0, 48, 48}, false, {48, 48}, {0, 0, 1, 1}},
           {"half past the right edge, in place", {72, 48, 48, 48}, false, {48, 48}, {0, 0, 0.5f, 1}},
           {"half past the right edge, content fills", {72, 48, 48, 48}, true, {48, 48}, {0, 0, 1, 1}},
           {"no rectangle: the whole", {}, false, {96, 96}, {0, 0, 1, 1}},
       }) {
    // Skipped when nothing changes, so the first case tests the rectangle as the scene loaded it,
    // not as the setter stored it.
    if (c.frame != image.sourceRect()) image.setSourceRect(c.frame);
    image.setFitToContent(c.fit);
    EXPECT_EQ(image.shownSprite().layout().canvas, c.canvas) << c.name;
    EXPECT_EQ(image.shownSprite().name(), "sample_star") << c.name;
    const Rect node = image.node().worldRect();
    expectRect(image.drawnRect(),
               {node.x + c.drawn.x * node.width, node.y + c.drawn.y * node.height, c.drawn.width * node.width,
                c.drawn.height * node.height},
               c.name);
  }
  // The last case removed the rectangle, so it is set again for the dump.
  image.setSourceRect({48, 0, 48, 48});
  nlohmann::json dump;
  image.dumpState(dump);
  EXPECT_EQ(dump["sprite"], "sample_star");
  EXPECT_EQ(dump["sourceRect"], nlohmann::json::array({48, 0, 48, 48}));
  try {
    // A rectangle needs four numbers, and the error has to spell out that form.
    engine.loadText(R"({"nodes": [{"name": "I", "components": [{"type": "Image", "sourceRect": [1, 2, 3]}]}]})");
    ADD_FAILURE() << "a rectangle of three numbers loaded";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("[x, y, width, height]"), std::string::npos) << e.what();
  }
}

TEST(SpriteLibraryTest, ManifestSpritesKeepTheirCanvasAndDecodeOnceInTheBackground) {
  auto body = SpriteLibrary::global().find("body01");
  // body01 comes from built content, so a checkout without it skips the test instead of failing.
  if (!body) GTEST_SKIP() << "no content build";
  EXPECT_EQ(body->layout().canvas, (Vec2{720, 1440}));
  EXPECT_EQ(SpriteLibrary::global().get("body01"), *body);  // one handle per name
  testing_support::TestEngine engine;
  auto load = engine.engine().loadSceneAsync("ui_tinted_image");
  while (!load->done()) engine.frames(1);  // on the virtual clock a load takes its frames
  // Taken only after the loop has seen the load report that it is done.
  auto roots = load->take();
  auto star = SpriteLibrary::global().get("sample_star");
  EXPECT_EQ(star.picture().width, 96);  // decoded by the load; no file access here
}

}  // namespace
}  // namespace platform
