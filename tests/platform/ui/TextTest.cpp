/*
 * Checks text drawing by rendering scenes without a window and reading the pixels back, together
 * with what the Text component reports about itself: how often it rasterized, the rectangle it
 * drew and whether it was cut. Most tests share a fixture with a single label in the middle of a
 * 540 x 960 screen; they change the label, draw a frame, then look for ink or compare the counter.
 * Drawing is what brings the counter up to date, so a frame must come between a change and its
 * check. The last test builds its own scene, a very long text under a mask, to bound the work done
 * while scrolling.
 */
#include <gtest/gtest.h>

#include "platform/render/SdlRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// Rows of `p` (top down) that hold any visible pixel.
std::pair<int, int> inkRows(const Picture& p) {
  // Both stay -1 when no pixel qualifies, which is how callers recognise an empty picture. A pixel
  // counts when its alpha is above 0 and its red above 128, so the text has to be light, or red,
  // on a dark ground.
  int first = -1, last = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + 3] > 0 &&
          (p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4] > 128)) {
        // Rows are visited from the top, so the first hit fixes the upper edge while each later
        // one pushes the lower edge down.
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadText(R"({"nodes": [{"name": "Label", "rect": {"anchor": [0.5, 0.5], "size": [800, 400]},
      "components": [{"type": "Text", "text": "Hello", "fontSize": 60}]}]})");
    // Points into the loaded scene, so it holds only until the next loadText; a test that loads
    // another scene must fetch its own Text.
    text = engine.node("Label").getComponent<Text>();
  }
  // Draws before reading, so the picture shows every change made to the label up to this call.
  Picture frame() {
    renderer->draw(engine.tree());
    return renderer->readPixels(0, 0, 0, 0);
  }

  testing_support::TestEngine engine;
  // The same size as the test screen, so rows and columns of the picture can be compared directly
  // with world rectangles.
  std::unique_ptr<SdlRenderer> renderer = makeHeadlessRenderer(540, 960);
  Text* text = nullptr;
};

TEST_F(TextTest, PictureIsMadeAgainOnlyWhenWhatItShowsChanges) {
  frame();
  frame();
  EXPECT_EQ(text->rasterizations(), 1u);
  // At canvas scale 0.5 this is a shift of 5.125 pixels: even a move by part of a pixel must reuse
  // the picture.
  text->node().rect().anchoredPosition = {10.25f, 0};  // moved, same size: same picture
  frame();
  EXPECT_EQ(text->rasterizations(), 1u);
  // Setting the text it already has must not count as a change.
  text->setText("Hello");
  frame();
  EXPECT_EQ(text->rasterizations(), 1u);

  // The changes pile up on the same label, and each must cost exactly one new picture. An entry
  // that leaves the label as it was would fail, and so would every entry after it, since the
  // expected count goes on rising.
  const std::vector<std::pair<const char*, std::function<void(Text&)>>> changes = {
      {"text", [](Text& t) { t.setText("Bye"); }},
      {"colour",
       [](Text& t) {
         // Colour is part of the stored picture, so a new one means rasterizing again.
         t.setColor({1, 0, 0, 1});
       }},
      {"size", [](Text& t) { t.setFontSize(30); }},
      {"font", [](Text& t) { t.setFont(FontLibrary::global().get("korean")); }},
      {"rectangle",
       [](Text& t) {
         t.node().rect().sizeDelta = {700, 400};
       }},
      {"screen", [this](Text&) { engine.tree().setScreenSize(270, 480); }},
  };
  // One picture was already made by the frames above.
  std::uint64_t expected = 1;
  for (const auto& [what, change] : changes) {
    change(*text);
    frame();
    EXPECT_EQ(text->rasterizations(), ++expected) << what;
  }
}

TEST_F(TextTest, VerticalAlignmentPlacesTheInkInTheBox) {
  // The box spans screen rows 380..580 from the top (200 px high at canvas scale 0.5).
  text->setAlignment({HorizontalAlign::Center, VerticalAlign::Top});
  // Font size 60 is 30 pixels high at this scale, so a single line fits well inside the 50 rows
  // allowed at either end of the box.
  auto top = inkRows(frame());
  text->setAlignment({HorizontalAlign::Center, VerticalAlign::Bottom});
  auto bottom = inkRows(frame());
  EXPECT_GE(top.first, 380);
  EXPECT_LT(top.second, 430);
  EXPECT_GT(bottom.first, 530);
  EXPECT_LE(bottom.second, 580);
}

TEST_F(TextTest, LongTextWrapsAndOverflowsDownwardsWhenTopAligned) {
  text->setFit(false);  // a scrolled body: it grows past its box
  text->setAlignment({HorizontalAlign::Left, VerticalAlign::Top});
  std::string words = "one two three four five six seven eight nine ten eleven twelve ";
  text->setText(words + words + words);
  auto wrapped = inkRows(frame());
  EXPECT_GE(wrapped.first, 380);
  EXPECT_GT(wrapped.second, 580);  // more lines than the box holds: they run on below it
  // With wrapping off the same words make one line, which must end within the first 50 rows of the
  // box however far it runs sideways.
  text->setWrap(false);
  auto single = inkRows(frame());
  EXPECT_LT(single.second, 430);
}

// "صورتك" shaped, `count` times: one right-to-left line that is never wrapped.
std::string arabicWords(int count) {
  // The letters are given in their joined forms with the last letter of the word first, the order
  // in which they appear from left to right. Spaces go between words only.
  std::string line;
  for (int i = 0; i < count; ++i) line += std::string(i ? " " : "") + "\uFEDA\uFE97\uFEAD\uFEEE\uFEBB";
  return line;
}

TEST_F(TextTest, ATextTooLargeForItsBoxShrinksThenWrapsThenEndsWithAnEllipsisButNeverLeavesIt) {
  // The box spans screen rows 380..580 and columns 70..470 (800 x 400 at canvas scale 0.5).
  const std::string words = "one two three four five six seven eight nine ten eleven twelve ";
  // `cut` says whether shrinking and wrapping are not enough, so that the text must end in an
  // ellipsis.
  struct Case {
    const char* what;
    std::string text;
    bool wrap;
    bool cut;
  };
  for (const Case& c : std::vector<Case>{
           {"a question a little too long", "Do you really want to leave the game now?", true, false},
           {"a label a little too wide", "Bizi değerlendir, lütfen", false, false},
           {"a word wider than the box", "Supercalifragilisticexpialidocious", true, false},
           {"far too many words", words + words + words + words + words, true, true},
           {"a path on one line", "/home/player/Pictures/a/very/long/folder/name/Mirelle 2D Look.png", false, true},
           {"a long Arabic line", arabicWords(16), true, true},
       }) {
    // Size, wrapping and text are all set for each case, so nothing carries over from the case
    // before. Wrapping cases start at 90, which makes even the moderate question too large for the
    // box.
    text->setFontSize(c.wrap ? 90 : 60);
    text->setWrap(c.wrap);
    text->setText(c.text);
    // Read before any frame is drawn: the layout must already reflect the setters above. The one
    // pixel of slack below leaves room for rounding.
    const Rect drawn = text->drawnRect(), box = text->node().worldRect();
    EXPECT_LE(drawn.width, box.width + 1) << c.what;
    EXPECT_LE(drawn.height, box.height + 1) << c.what;
    EXPECT_EQ(text->cut(), c.cut) << c.what;
    const Picture p = frame();
    // Both start outside the picture, so the first ink pixel sets them. Measuring real ink checks
    // that the pixels keep to the box too, not just the reported rectangle.
    int leftInk = p.width, rightInk = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4] > 128) {
          EXPECT_TRUE(y >= 379 && y <= 581) << c.what << ": ink at row " << y;
          leftInk = std::min(leftInk, x);
          rightInk = std::max(rightInk, x);
        }
    EXPECT_GE(leftInk, 69) << c.what;
    EXPECT_LE(rightInk, 471) << c.what;
  }
  // A text that fits must clear the cut state left by the long Arabic line.
  text->setFontSize(60);
  text->setText("Hello");
  EXPECT_FALSE(text->cut());
  EXPECT_EQ(text->drawnRect().width, text->node().worldRect().width) << "a text that fits is as the box";
}

TEST_F(TextTest, EveryScriptFindsAFace) {
  // Each sample must draw glyphs, not empty boxes: the fallback font has every script.
  text->setFont(FontLibrary::global().get("fallback"));
  for (const char* sample : {"Привет", "Γειά", "ﺎﺒﺣﺮﻣ", "你好", "こんにちは", "Zażółć"}) {
    text->setText(sample);
    Picture p = frame();
    EXPECT_GE(inkRows(p).first, 0) << sample;
  }
  // Hangul is checked with the face registered for it rather than with the fallback.
  text->setFont(FontLibrary::global().get("korean"));
  text->setText("안녕하세요");
  EXPECT_GE(inkRows(frame()).first, 0);
}

TEST_F(TextTest, SceneFieldsAreReadAndBadOnesNamed) {
  engine.loadText(R"({"nodes": [{"name": "L", "components": [{"type": "Text", "text": "x", "font": "korean",
    "alignment": "bottom right", "richText": false, "color": "FF0000FF"}]}]})");
  Text* loaded = engine.node("L").getComponent<Text>();
  EXPECT_EQ(loaded->font().name(), "korean");
  EXPECT_FALSE(loaded->richText());
  nlohmann::json dump;
  // The dump is written into the object passed in.
  loaded->dumpState(dump);
  EXPECT_EQ(dump["text"], "x");
  for (const char* bad : {R"("font": "comic")", R"("alignment": "upper")"}) {
    // The faulty field is spliced into an otherwise valid scene, so it alone can be the reason for
    // the failure.
    std::string scene = std::string(R"({"nodes": [{"name": "L", "components": [{"type": "Text", )") + bad + "}]}]}";
    try {
      engine.loadText(scene);
      // Records a failure without throwing, so the handler below runs only for an error from
      // loading.
      ADD_FAILURE() << bad << " loaded";
    } catch (const std::exception& e) {
      // The error must name the source of the scene.
      EXPECT_NE(std::string(e.what()).find("inline.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A policy-long text in a masked viewport: only the bands in sight are drawn.
TEST(TextBandsTest, ALongTextInAMaskDrawsOnlyTheBandsInSightAsItScrolls) {
  testing_support::TestEngine engine;
  std::string lines;
  // The doubled backslash puts the two characters \n into the JSON, whose parser turns them into a
  // line break; a raw line break is not allowed inside a JSON string.
  for (int i = 0; i < 2000; ++i) lines += "Line " + std::to_string(i) + "\\n";
  engine.loadText(R"({"nodes": [{"name": "View", "rect": {"anchor": [0.5, 0.5], "size": [800, 600]},
    "components": [{"type": "RectMask"}], "children": [
    {"name": "Body", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 600]},
     "components": [{"type": "Text", "text": ")" +
                  lines + R"(", "fontSize": 40, "alignment": "top left",
                     "fit": false}]}]}]})");
  Text& text = *engine.node("View/Body").getComponent<Text>();
  auto renderer = makeHeadlessRenderer(540, 960);
  renderer->draw(engine.tree());
  EXPECT_GT(text.drawnRect().height, 20 * Text::kBandRows) << "the whole text is laid out";
  EXPECT_LE(text.rasterizations(), 2u) << "a 300-pixel view shows at most two bands";
  // Later counts are measured from here, leaving out the bands of the first draw.
  std::uint64_t before = text.rasterizations();
  for (int step = 0; step < 10; ++step) {
    // 1000 units are 500 pixels, more than the 300-pixel view, so each step brings entirely new
    // rows into sight. At two bands a step, ten steps may add at most 20 pictures.
    engine.node("View/Body").rect().anchoredPosition.y += 1000;
    renderer->draw(engine.tree());
  }
  EXPECT_GT(text.rasterizations(), before) << "bands come into sight as it scrolls";
  EXPECT_LE(text.rasterizations(), before + 10 * 2u);
}

}  // namespace
}  // namespace platform
