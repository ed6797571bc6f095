#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designs/Capture.h"
#include "designs/SaveSlots.h"
#include "designs/ScreenshotManager.h"
#include "platform/anim/Animator.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// A blue screen with a red rectangle laid exactly where the photo is read (anchors in
// fractions of the screen), a camera and the picture that shows the photo.
const char* kPhotoScene = R"({"nodes": [
  {"name": "Screen", "components": [{"type": "Image", "sprite": "sample_white", "color": "0000FFFF"}], "children": [
    {"name": "Look", "rect": {"anchorMin": [0.15, 0.146875], "anchorMax": [0.85, 0.9265625]},
     "components": [{"type": "Image", "sprite": "sample_white", "color": "FF0000FF"}]},
    {"name": "Framed", "rect": {"anchorMin": [0, 0], "anchorMax": [0.01, 0.01]},
     "components": [{"type": "Image"}, {"type": "Animator"}]}]},
  {"name": "Camera", "components": [{"type": "ScreenshotManager", "framed": "Screen/Framed",
     "onPictureShown": [{"target": "Screen/Framed", "call": "Animator.SetBoolTrue", "arg": "Shown"}]}]}
]})";

struct Size {
  int width;
  int height;
  capture::Rect rect;
};

class Photo : public ::testing::TestWithParam<Size> {};

// The scene's binding after the photo is shown has run.
bool shown(TestEngine& game) { return game.node("Screen/Framed").getComponent<platform::Animator>()->getBool("Shown"); }

bool red(const platform::Picture& p, int x, int y) {
  const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return px[0] == 255 && px[1] == 0 && px[2] == 0 && px[3] == 255;
}

TEST_P(Photo, ThePhotoIsTheCentralRectangleOfTheScreenWrittenAndShown) {
  const Size size = GetParam();
  EXPECT_EQ(capture::captureRect(size.width, size.height), size.rect);
  TestEngine game(size.width, size.height);
  game.loadText(kPhotoScene);
  game.frames(1);
  game.run("call Camera ScreenshotManager.takePicture\nframes 1");
  ASSERT_TRUE(game.engine().files().exists("temp.png"));
  const platform::Picture photo = platform::decodePng(game.engine().files().readAll("temp.png"));
  ASSERT_EQ(photo.width, size.rect.width);
  ASSERT_EQ(photo.height, size.rect.height);
  // Any shift of the rectangle by a pixel would bring blue in at an edge.
  for (int x : {0, photo.width / 2, photo.width - 1})
    for (int y : {0, photo.height / 2, photo.height - 1}) EXPECT_TRUE(red(photo, x, y)) << x << "," << y;
  EXPECT_EQ(game.sprite("Screen/Framed"), "temp.png");
  EXPECT_TRUE(shown(game));

  const platform::Picture thumbnail =
      platform::decodePng(saveslots::thumbnailPng(game.engine().files().readAll("temp.png")));
  EXPECT_EQ(thumbnail.width, size.rect.width / 3);
  EXPECT_EQ(thumbnail.height, size.rect.height / 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, Photo,
                         ::testing::Values(Size{1080, 1920, {162, 282, 756, 1497}},  // thumbnail 252 x 499
                                           Size{720, 1280, {108, 188, 504, 998}}));  // thumbnail 168 x 332

TEST(PhotoFailure, APhotoThatCannotBeWrittenIsNotShown) {
  TestEngine game(540, 960);
  game.loadText(kPhotoScene);
  game.frames(1);
  std::filesystem::create_directory(game.dataFolder() / "temp.png");  // the write cannot replace it
  game.run("call Camera ScreenshotManager.takePicture\nframes 1");
  EXPECT_EQ(game.sprite("Screen/Framed"), "");
  EXPECT_FALSE(shown(game));
}

}  // namespace
