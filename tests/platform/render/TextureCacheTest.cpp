#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "platform/render/TextureCache.h"

namespace platform {
namespace {

// SDL's software renderer drawing into a surface of `format`, as it does into a window's
// framebuffer (the desktop's XRGB, the browser's XBGR).
struct Screen {
  explicit Screen(Uint32 format)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~Screen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The colour of pixel x, whatever the surface's channel order.
  std::array<int, 3> at(int x) const {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[x], surface->format, &r, &g, &b);
    return {r, g, b};
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

TEST(TextureCacheTest, TexturesTakeTheChannelOrderOfTheScreenAndDrawTheRightColours) {
  struct Case {
    Uint32 screen;
    Uint32 texture;
  };
  for (auto [screenFormat, textureFormat] : {Case{SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},
                                             Case{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
                                             Case{SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888}}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(screenFormat));
    Screen screen(screenFormat);
    TextureCache cache(screen.renderer, screenFormat);
    EXPECT_EQ(cache.format(), textureFormat);
    // Red, green, blue, and red at half alpha over black.
    Picture picture{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 128}};
    Sprite sprite = Sprite::fromPicture(picture, {0, 0}, "colours");
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    SpriteLook look = cache.look(sprite, {255, 255, 255, 255}, {4, 1});
    ASSERT_NE(look.texture, nullptr);
    SDL_Rect all{0, 0, 4, 1};
    SDL_RenderCopy(screen.renderer, look.texture, nullptr, &all);
    SDL_RenderPresent(screen.renderer);
    EXPECT_EQ(screen.at(0), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(screen.at(1), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(screen.at(2), (std::array<int, 3>{0, 0, 255}));
    EXPECT_NEAR(screen.at(3)[0], 128, 1);
    EXPECT_EQ(screen.at(3)[2], 0);
    cache.clear();
  }
}

// An opaque picture has the screen's own format on the software renderer (its copy is a copy
// of rows) and still fades: at half opacity, half of it over white.
TEST(TextureCacheTest, OpaquePicturesTakeTheScreensFormatAndStillFade) {
  for (Uint32 screenFormat : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(screenFormat));
    Screen screen(screenFormat);
    TextureCache cache(screen.renderer, screenFormat);
    Sprite sprite = Sprite::fromPicture(Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}, {0, 0}, "opaque");
    for (Uint8 alpha : {Uint8{255}, Uint8{128}}) {
      SDL_SetRenderDrawColor(screen.renderer, 255, 255, 255, 255);
      SDL_RenderClear(screen.renderer);
      SpriteLook look = cache.look(sprite, {255, 255, 255, alpha}, {2, 1});
      ASSERT_NE(look.texture, nullptr);
      Uint32 format = 0;
      SDL_QueryTexture(look.texture, &format, nullptr, nullptr, nullptr);
      EXPECT_EQ(format, screenFormat);
      SDL_Rect left{0, 0, 2, 1};
      SDL_RenderCopy(screen.renderer, look.texture, nullptr, &left);
      SDL_RenderPresent(screen.renderer);
      const int faded = alpha == 255 ? 0 : 127;
      EXPECT_NEAR(screen.at(0)[0], 255, 1) << int(alpha);
      EXPECT_NEAR(screen.at(0)[1], faded, 2) << int(alpha);
      EXPECT_NEAR(screen.at(1)[0], faded, 2) << int(alpha);
      EXPECT_NEAR(screen.at(1)[2], 255, 1) << int(alpha);
    }
    cache.clear();
  }
}

// A small sprite whose size keeps changing (sparkles growing as they live, a pulsing button)
// is soon copied from textures made at sizes next to the one drawn, picking pixels, instead of
// being scaled bilinear by the renderer at every draw; a popup's short pop, or a sprite at
// rest at another size than its picture's, keeps the textures it had.
TEST(TextureCacheTest, ASmallSpriteGrowingForLongIsCopiedFromTexturesAtStepsOfItsSize) {
  Screen screen(SDL_PIXELFORMAT_RGB888);
  TextureCache cache(screen.renderer, SDL_PIXELFORMAT_RGB888);
  Picture picture{90, 90, std::vector<std::uint8_t>(90 * 90 * 4)};
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(i % 251);
  Sprite sparkle = Sprite::fromPicture(picture, {0, 0}, "sparkle");
  Sprite popping = Sprite::fromPicture(picture, {0, 0}, "popping");
  Sprite resting = Sprite::fromPicture(picture, {0, 0}, "resting");
  const SDL_Color faded{255, 255, 255, 200};
  auto nearBy = [](SDL_Point texture, int drawn) {
    return std::abs(texture.x - drawn) <= 0.02 * drawn && std::abs(texture.y - drawn) <= 0.02 * drawn;
  };
  int stepped = 0, scaledBilinear = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const int size = 20 + frame / 2 % 60;  // a new size every other frame, 20 to 79 pixels
    const SpriteLook look = cache.look(sparkle, faded, {size, size});
    if (frame >= static_cast<int>(TextureCache::kLastingFrames) * 2) {
      stepped += look.scaling == SDL_ScaleModeNearest && nearBy(look.size, size);
      scaledBilinear += look.scaling == SDL_ScaleModeLinear && look.size.x != size;
    }
    if (frame < 12) {  // a pop of a fifth of a second
      const SpriteLook pop = cache.look(popping, {255, 255, 255, 255}, {30 + 5 * frame, 30 + 5 * frame});
      EXPECT_EQ(pop.scaling, frame == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear) << frame;
    }
    const SpriteLook rest = cache.look(resting, {255, 255, 255, 255}, {71, 71});
    if (frame >= 2) {
      EXPECT_EQ(rest.size.x, 71) << "at rest, a texture of its own size";
    }
    cache.endFrame();
  }
  EXPECT_EQ(scaledBilinear, 0);
  EXPECT_EQ(stepped, 120 - static_cast<int>(TextureCache::kLastingFrames) * 2);
  cache.clear();
}

}  // namespace
}  // namespace platform
