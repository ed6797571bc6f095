#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "platform/image/Png.h"
#include "platform/io/LateFiles.h"
#include "platform/io/TempFolder.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// A solid picture of one colour.
Picture solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
  Picture p{width, height, {}};
  for (int i = 0; i < width * height; ++i) p.rgba.insert(p.rgba.end(), rgba.begin(), rgba.end());
  return p;
}

// Rows are stored top first with 4 bytes a pixel: in a picture 100 wide, x 10 in row 179 starts at
// byte (17900 + 10) * 4 = 71640. Coordinates are not checked and must lie inside the picture. The
// bytes are widened to int so a failed comparison prints numbers, not characters.
std::array<int, 4> pixel(const Picture& p, int x, int yFromTop) {
  const auto* at = &p.rgba[(static_cast<std::size_t>(yFromTop) * p.width + x) * 4];
  return {at[0], at[1], at[2], at[3]};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() : renderer(makeHeadlessRenderer(100, 200)) { engine.engine().setDrawer(renderer.get()); }

  // A node at pixel rectangle (x, y, w, h), lower-left origin, showing `sprite`.
  Image& place(Rect r, Sprite sprite, Color tint = kWhite) {
    // Each call appends a sibling, so images placed later are drawn over earlier ones. It needs
    // the root node that SetUp loads.
    Node& node = engine.tree().roots().front()->createChild("n" + std::to_string(count++));
    node.rect().anchorMin = node.rect().anchorMax = {0, 0};
    node.rect().pivot = {0, 0};
    // Layout units are multiplied by the canvas scale on the way to the screen, so pixels are
    // divided by it here: at a scale of 0.5, 10 pixels would be stored as 20.
    node.rect().anchoredPosition = {r.x / scale(), r.y / scale()};
    node.rect().sizeDelta = {r.width / scale(), r.height / scale()};
    auto& image = node.addComponent<Image>();
    image.setSprite(std::move(sprite));
    image.setColor(tint);
    return image;
  }
  float scale() { return engine.tree().canvasScale(); }
  Picture frame() {
    renderer->draw(engine.tree());
    // All zeros ask for the whole picture.
    return renderer->readPixels(0, 0, 0, 0);
  }

  testing_support::TestEngine engine{100, 200};
  std::unique_ptr<SdlRenderer> renderer;
  int count = 0;
  void SetUp() override { engine.loadText(R"({"nodes": [{"name": "Root"}]})"); }
};

TEST_F(SdlRendererTest, DrawsWithLowerLeftOriginAndReadsBackRectangles) {
  place({10, 20, 30, 40}, Sprite::fromPicture(solid(4, 4, {255, 0, 0, 255}), {0, 0}, "red"));
  Picture whole = frame();
  ASSERT_EQ(whole.width, 100);
  ASSERT_EQ(whole.height, 200);
  // Row 0 of the picture is the top of the screen: the sprite spans rows 200-60 .. 200-20.
  EXPECT_EQ(pixel(whole, 10, 200 - 21), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(whole, 39, 200 - 59), (std::array<int, 4>{255, 0, 0, 255}));
  // Just outside the sprite: column 9 is left of its first column 10, and row 181 is below its
  // lowest row 179. The background there is opaque black.
  EXPECT_EQ(pixel(whole, 9, 200 - 21), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(pixel(whole, 10, 200 - 19), (std::array<int, 4>{0, 0, 0, 255}));

  // A rectangle counted from the lower-left corner: its bottom row is screen row y.
  Picture part = renderer->readPixels(10, 20, 30, 40);
  ASSERT_EQ(part.width, 30);
  ASSERT_EQ(part.height, 40);
  // The first and last row and column together test the four corners, so a read shifted by one
  // pixel would show black.
  for (int y : {0, 39})
    for (int x : {0, 29}) EXPECT_EQ(pixel(part, x, y), (std::array<int, 4>{255, 0, 0, 255})) << x << "," << y;
  // The sprite covers heights 20 to 59, so height 60 is the first row above it.
  Picture above = renderer->readPixels(10, 60, 30, 1);
  EXPECT_EQ(pixel(above, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, TintMultipliesAndLaterSiblingsDrawOnTop) {
  place({0, 0, 50, 50}, Sprite::fromPicture(solid(2, 2, {255, 255, 255, 255}), {0, 0}, "white"), {1, 0.5f, 0, 1});
  place({25, 0, 50, 50}, Sprite::fromPicture(solid(2, 2, {0, 0, 255, 255}), {0, 0}, "blue"));
  Picture p = frame();
  // Half of 255 is 127.5, which comes out as 128.
  EXPECT_EQ(pixel(p, 10, 190), (std::array<int, 4>{255, 128, 0, 255}));
  // Column 30 lies in the overlap, columns 25 to 49, where the later blue sibling wins.
  EXPECT_EQ(pixel(p, 30, 190), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(SdlRendererTest, TintsBeyondTheBakedOnesAreStillMultiplied) {
  Image& image = place({0, 0, 50, 50}, Sprite::fromPicture(solid(2, 2, {200, 200, 200, 255}), {0, 0}, "grey"));
  // Runs through kBakedTintsPerSprite + 3 different tints, with red rising from 0 to 1, so the
  // last ones exceed the baked number.
  for (std::size_t i = 0; i <= TextureCache::kBakedTintsPerSprite + 2; ++i) {
    float red = static_cast<float>(i) / (TextureCache::kBakedTintsPerSprite + 2);
    image.setColor({red, 1, 0.5f, 1});
    int expected = static_cast<int>(std::lround(200 * red));
    EXPECT_NEAR(pixel(frame(), 10, 190)[0], expected, 1) << "tint " << i;
    EXPECT_NEAR(pixel(frame(), 10, 190)[2], 100, 1) << "tint " << i;
  }
}

TEST_F(SdlRendererTest, SkipsHiddenNodesAndFreesTexturesOfDroppedSprites) {
  Image& image = place({0, 0, 50, 50}, Sprite::fromPicture(solid(2, 2, {255, 255, 255, 255}), {0, 0}, "white"));
  frame();
  EXPECT_EQ(renderer->textureCount(), 1u);
  image.node().setActive(false);
  EXPECT_EQ(pixel(frame(), 10, 190), (std::array<int, 4>{0, 0, 0, 255}));
  // The picture was passed in as a temporary, so the image gives up the test's last hold on it
  // here; the texture count is read after one more frame.
  image.setSprite(Sprite());
  frame();
  EXPECT_EQ(renderer->textureCount(), 0u);
}

TEST_F(SdlRendererTest, OffscreenPictureFollowsTheScreenSize) {
  engine.tree().setScreenSize(60, 80);
  Picture p = frame();
  EXPECT_EQ(p.width, 60);
  EXPECT_EQ(p.height, 80);
}

TEST_F(SdlRendererTest, LibrarySpriteDecodesOnFirstDraw) {
  auto sprite = SpriteLibrary::global().find("sample_square");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->layout().canvas, (Vec2{64, 64}));
  place({0, 0, 64, 64}, *sprite);
  Picture p = frame();
  EXPECT_EQ(pixel(p, 32, 200 - 32), (std::array<int, 4>{255, 255, 255, 255}));
}

// A screen is cleared to black unless the first thing drawn covers it opaquely: what an
// earlier frame drew never shows through a background that lets it.
TEST_F(SdlRendererTest, AFrameStartsBlackUnlessAnOpaqueBackgroundCoversIt) {
  Image& background = place({0, 0, 100, 200}, Sprite::fromPicture(solid(2, 2, {0, 0, 255, 255}), {0, 0}, "blue"));
  Image& patch = place({0, 0, 10, 10}, Sprite::fromPicture(solid(2, 2, {255, 0, 0, 255}), {0, 0}, "red"));
  EXPECT_EQ(pixel(frame(), 50, 100), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(frame(), 5, 195), (std::array<int, 4>{255, 0, 0, 255}));
  background.setColor({1, 1, 1, 0.5f});  // now it lets what is under it through: black
  EXPECT_EQ(pixel(frame(), 50, 100), (std::array<int, 4>{0, 0, 128, 255}));
  background.node().setActive(false);
  patch.node().setActive(false);
  EXPECT_EQ(pixel(frame(), 50, 100), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(pixel(frame(), 5, 195), (std::array<int, 4>{0, 0, 0, 255}));
}

// The browser streams sprites: one whose file has not come yet draws nothing (and decoding
// it, as a scene's preload does, is no error), is asked for once, and shows once it is here.
TEST_F(SdlRendererTest, ASpriteStillOnItsWayDrawsNothingAndAppearsOnceItArrives) {
  const testing_support::TempFolder root;
  auto asked = std::make_shared<int>(0);
  LateFiles::global().addFolder(root.path(), [asked](const std::filesystem::path&, bool) { ++*asked; });
  const std::filesystem::path file = root / "late.png";
  Sprite sprite = Sprite::fromFile("late", file, {{4, 4}, {0, 0}, {4, 4}});
  EXPECT_NO_THROW(sprite.decode());
  place({10, 20, 30, 40}, sprite);
  EXPECT_FALSE(sprite.ready());
  EXPECT_EQ(pixel(frame(), 20, 200 - 30), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(pixel(frame(), 20, 200 - 30), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(*asked, 1);
  EXPECT_EQ(renderer->textureCount(), 0u);

  const std::vector<std::uint8_t> png = encodePng(solid(4, 4, {255, 0, 0, 255}));
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  LateFiles::global().arrived(file);
  EXPECT_EQ(pixel(frame(), 20, 200 - 30), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(*asked, 1);
}

// A scene asks for a shown sprite still to come as soon as it reads it, long before anything
// decodes or draws it: the fetch starts once, for the file a part is cut from too, and
// nothing of the sprite changes; a sprite outside the late folders asks for nothing.
TEST_F(SdlRendererTest, ASpriteAskedForEarlyStartsItsFetchOnceAndStaysOnItsWay) {
  const testing_support::TempFolder root;
  auto asked = std::make_shared<std::vector<std::filesystem::path>>();
  LateFiles::global().addFolder(root / "late", [asked](const std::filesystem::path& file, bool soon) {
    if (soon) asked->push_back(file);
  });
  const Sprite whole = Sprite::fromFile("whole", root / "late" / "whole.png", {{8, 8}, {0, 0}, {8, 8}});
  const Sprite part = whole.part({0, 0, 4, 4});
  const Sprite shipped = Sprite::fromFile("shipped", root / "shipped.png", {{4, 4}, {0, 0}, {4, 4}});
  for (const Sprite& sprite : {part, whole, part, shipped}) sprite.askEarly();
  EXPECT_EQ(*asked, std::vector<std::filesystem::path>{root / "late" / "whole.png"});
  EXPECT_FALSE(whole.ready());
  EXPECT_FALSE(part.ready());
  EXPECT_TRUE(shipped.ready());
  EXPECT_EQ(asked->size(), 1u);
}

// A subtree drawn offscreen fills the picture asked for, alone, over transparency, with
// straight (not premultiplied) alpha; the frame on the screen stays as it was drawn.
TEST_F(SdlRendererTest, DrawsASubtreeAloneOffscreenWithStraightAlpha) {
  // Green fills the screen behind the group, so any of it in the offscreen picture would show that
  // more than the subtree was drawn.
  place({0, 0, 100, 200}, Sprite::fromPicture(solid(2, 2, {0, 255, 0, 255}), {0, 0}, "green"));
  Node& group = engine.tree().roots().front()->createChild("Group");
  group.rect().anchorMin = group.rect().anchorMax = group.rect().pivot = {0, 0};
  group.rect().anchoredPosition = {20 / scale(), 40 / scale()};
  group.rect().sizeDelta = {40 / scale(), 80 / scale()};
  // Anchors are fractions of the group: the veil covers all of it, the patch its upper right
  // quarter.
  auto layer = [&](const char* name, Vec2 from, Vec2 to, std::array<std::uint8_t, 4> rgba) {
    Node& node = group.createChild(name);
    node.rect().anchorMin = from;
    node.rect().anchorMax = to;
    node.addComponent<Image>().setSprite(Sprite::fromPicture(solid(2, 2, rgba), {0, 0}, name));
  };
  layer("veil", {0, 0}, {1, 1}, {255, 0, 0, 128});
  layer("patch", {0.5f, 0.5f}, {1, 1}, {0, 0, 255, 255});
  const Picture screen = frame();
  // The group is 40 x 80 pixels on screen, so asking for 80 x 160 draws it at twice that size.
  const Picture alone = renderer->drawSubtree(group, 80, 160);
  ASSERT_EQ(alone.width, 80);
  ASSERT_EQ(alone.height, 160);
  const auto veil = pixel(alone, 0, 159);
  // Straight alpha keeps red at 255 beside an alpha of 128; premultiplied red would be about 128.
  EXPECT_NEAR(veil[0], 255, 2);
  EXPECT_EQ(veil[1], 0) << "nothing of the green behind the group";
  EXPECT_NEAR(veil[3], 128, 1);
  EXPECT_EQ(pixel(alone, 79, 0), (std::array<int, 4>{0, 0, 255, 255}));
  // The patch covers columns 40 to 79 and rows 0 to 79, so (41, 78) is just inside its inner
  // corner and (38, 81) just outside, where only the veil shows.
  EXPECT_EQ(pixel(alone, 41, 78), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_NEAR(pixel(alone, 38, 81)[3], 128, 1);
  EXPECT_EQ(renderer->readPixels(0, 0, 0, 0), screen);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Screens of sprites, one shown at a time, at the sprites' own size (4 MB each as textures).
struct Screens {
  static constexpr int kSide = 1024;
  Screens() : renderer(makeHeadlessRenderer(kSide, kSide)) {
    engine.engine().setDrawer(renderer.get());
    engine.loadText(R"({"nodes": [{"name": "Root"}]})");
  }
  Node& add(std::uint8_t shade) {
    Node& node = engine.tree().roots().front()->createChild("screen" + std::to_string(screens.size()));
    node.rect().anchorMin = {0, 0};
    node.rect().anchorMax = {1, 1};
    Picture picture{kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4, shade)};
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    picture.rgba[0] = 0;  // not of one colour, so that it is drawn from a texture
    node.addComponent<Image>().setSprite(Sprite::fromPicture(std::move(picture), {0, 0}, "s"));
    screens.push_back(&node);
    return node;
  }
  void show(std::size_t which) {
    for (std::size_t i = 0; i < screens.size(); ++i) screens[i]->setActive(i == which);
    renderer->draw(engine.tree());
  }
  testing_support::TestEngine engine{kSide, kSide};
  std::unique_ptr<SdlRenderer> renderer;
  std::vector<Node*> screens;
};

constexpr std::size_t kScreenBytes = std::size_t(Screens::kSide) * Screens::kSide * 4;

TEST(TextureBudgetTest, TexturesStayWithinTheBudgetAndTheLastDrawnAreKept) {
  Screens s;
  const std::size_t count = TextureCache::kByteBudget / kScreenBytes + 4;
  for (std::size_t i = 0; i < count; ++i) s.add(static_cast<std::uint8_t>(100 + i));
  for (std::size_t i = 0; i < count; ++i) {
    s.show(i);
    EXPECT_LE(s.renderer->textureBytes(), TextureCache::kByteBudget) << "after screen " << i;
  }
  EXPECT_EQ(s.renderer->textureBytes(), TextureCache::kByteBudget / kScreenBytes * kScreenBytes);
  // The screen shown last was not made again: drawing it anew adds nothing.
  const std::size_t before = s.renderer->textureBytes();
  s.show(count - 1);
  EXPECT_EQ(s.renderer->textureBytes(), before);
  Picture frame = s.renderer->readPixels(10, 10, 1, 1);
  EXPECT_EQ(frame.rgba[0], 100 + count - 1) << "still drawn right";
}

TEST(TextureBudgetTest, LeavingAScreenReleasesWhatIsNotShownAnyMore) {
  Screens s;
  s.add(90);
  s.add(120);
  s.show(0);
  s.show(1);
  ASSERT_EQ(s.renderer->textureBytes(), 2 * kScreenBytes);
  s.engine.engine().drawer()->releaseUnshown(s.engine.tree());
  EXPECT_EQ(s.renderer->textureBytes(), kScreenBytes) << "the hidden screen's texture is gone";
  s.screens[1]->addComponent<CanvasGroup>().alpha = 0;  // a shown screen keeps its texture at any opacity
  s.engine.engine().drawer()->releaseUnshown(s.engine.tree());
  EXPECT_EQ(s.renderer->textureBytes(), kScreenBytes);
  s.show(0);
  EXPECT_EQ(s.renderer->readPixels(10, 10, 1, 1).rgba[0], 90) << "the screen shown again is drawn again";
}

}  // namespace
}  // namespace platform
