#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/image/Png.h"

namespace platform {
namespace {

// The bytes wrap at 256: in a 37 by 23 picture the last alpha is (36 + 22) * 5 = 290, stored as
// 34.
Picture gradient(int width, int height, bool opaque) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.rgba.insert(picture.rgba.end(), {std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(x ^ y),
                                               std::uint8_t(opaque ? 255 : (x + y) * 5)});
    }
  }
  return picture;
}

// Byte 25 of a PNG is the colour type in its header chunk: 2 is RGB, 6 is RGBA.
int colourType(const std::vector<std::uint8_t>& png) { return png.at(25); }

TEST(PngTest, RoundTripsAtEveryLevelAndDropsAlphaOnlyWhenOpaque) {
  for (bool opaque : {true, false}) {
    const Picture picture = gradient(37, 23, opaque);
    for (int level : {0, 3, 9}) {
      const auto png = encodePng(picture, level);
      EXPECT_EQ(colourType(png), opaque ? 2 : 6);
      // For the opaque picture the file has no alpha, so the decoder must fill in 255 to make the
      // two equal.
      EXPECT_EQ(decodePng(png), picture) << "opaque " << opaque << " level " << level;
    }
  }
}

TEST(PngTest, DecodesOtherColourTypesToRgba) {
  const std::uint8_t gray[] = {0, 128, 255, 64};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 2;
  image.format = PNG_FORMAT_GRAY;
  png_alloc_size_t size = 0;
  // This call writes nothing and only asks for the space needed. The next one sets `size` to the
  // bytes really written, hence the `resize` after it.
  ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, gray, 0, nullptr));
  std::vector<std::uint8_t> png(size);
  ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, gray, 0, nullptr));
  png.resize(size);

  EXPECT_EQ(colourType(png), 0);
  // A grey value v becomes v, v, v with alpha 255.
  EXPECT_EQ(decodePng(png).rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 128, 128, 128, 255,  //
                                                            255, 255, 255, 255, 64, 64, 64, 255}));
}

TEST(PngTest, BadDataThrows) {
  const auto good = encodePng(gradient(16, 16, false));
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 40),                  // cut inside the pixels
      std::vector<std::uint8_t>(good.begin(), good.begin() + (good.size() - 20)),  // end chunk missing
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(decodePng(bad[i]), PlatformError) << "case " << i;
}

// A header claiming more pixels than its compressed data can hold, or a chunk claiming more
// bytes than the file has, is refused as broken before libpng sets memory aside for it; the
// most compressible picture there is still decodes.
TEST(PngTest, TooLittlePixelDataOrAChunkPastTheEndIsBrokenWhileAUniformPictureDecodes) {
  auto claimed = encodePng(gradient(16, 16, false));
  const std::uint8_t size[8] = {0, 0, 0x07, 0xD0, 0, 0, 0x07, 0xD0};  // 2000 x 2000
  std::copy(size, size + 8, claimed.begin() + 16);
  const auto crc = static_cast<std::uint32_t>(crc32(0, &claimed[12], 17));  // the header chunk's type and data
  for (int i = 0; i < 4; ++i) claimed[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
  try {
    decodePng(claimed);
    ADD_FAILURE() << "decoded";
  } catch (const PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot hold 2000x2000 pixels"), std::string::npos) << e.what();
  }
  auto longChunk = encodePng(gradient(16, 16, false));
  const std::uint8_t text[12] = {0x50, 0x3E, 0, 0, 't', 'E', 'X', 't', 'a', 0, 'b', 0};  // 1.3 GB of text, it says
  longChunk.insert(longChunk.begin() + 33, text, text + 12);
  try {
    decodePng(longChunk);
    ADD_FAILURE() << "decoded";
  } catch (const PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("runs past the end at byte 33"), std::string::npos) << e.what();
  }

  Picture white{1024, 1024, std::vector<std::uint8_t>(1024 * 1024 * 4, 255)};
  EXPECT_EQ(decodePng(encodePng(white, 9)), white);
}

TEST(PngTest, RefusesPicturesWithoutPixelsOrWithTheWrongSize) {
  EXPECT_THROW(encodePng(Picture{}), PlatformError);
  // Four pixels need 16 bytes, so 15 is one short.
  EXPECT_THROW(encodePng(Picture{2, 2, std::vector<std::uint8_t>(15)}), PlatformError);
}

TEST(PngTest, TextsAreWrittenBeforeThePixelsAndReadBackWhileADamagedOneIsLeftOut) {
  const PngTexts texts = {{"Mirelle look code", "10410T5R70CG0W4GG1C9GJ4RD200G0004AJ"}, {"Comment", ""}};
  std::vector<std::uint8_t> png = encodePng(gradient(6, 4, true), 3, texts);
  EXPECT_EQ(readPngTexts(png), texts);
  EXPECT_EQ(decodePng(png).width, 6);  // the pixels are as before
  EXPECT_TRUE(readPngTexts(encodePng(gradient(6, 4, true))).empty());
  // One changed letter of the first text breaks its checksum: that chunk no longer counts.
  const std::string code = "10410T5R";
  const auto at = std::search(png.begin(), png.end(), code.begin(), code.end());
  ASSERT_NE(at, png.end());
  *at = '2';
  EXPECT_EQ(readPngTexts(png), (PngTexts{{"Comment", ""}}));
  png.resize(60);
  EXPECT_THROW(readPngTexts(png), PlatformError);
  EXPECT_THROW(readPngTexts(std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0}), PlatformError);
  EXPECT_THROW(encodePng(gradient(2, 2, true), 3, {{"", "x"}}), PlatformError);
  EXPECT_THROW(encodePng(gradient(2, 2, true), 3, {{std::string(80, 'k'), "x"}}), PlatformError);
}

}  // namespace
}  // namespace platform
