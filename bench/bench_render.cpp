// A busy UI frame at the reference resolution, drawn offscreen by the engine's renderer,
// against the same sprites drawn with plain SDL calls in the same run.
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench_render
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 300;
constexpr int kTexts = 40;
constexpr int kSpriteSize = 180;

// A soft disc, so blending does real work.
Picture disc(int size) {
  Picture p{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      px[0] = 255, px[1] = static_cast<std::uint8_t>(255 * (1 - d / 2)), px[2] = 200;
      px[3] = d >= 1 ? 0 : static_cast<std::uint8_t>(255 * (1 - d * d));
    }
  return p;
}

Color tintOf(int i) { return {0.5f + (i % 5) * 0.1f, 0.6f + (i % 3) * 0.1f, 1.0f - (i % 4) * 0.1f, 1}; }

SDL_Rect spriteRect(int i) {
  return {(i * 97) % (kWidth - kSpriteSize), (i * 181) % (kHeight - kSpriteSize), kSpriteSize, kSpriteSize};
}

// The scene: 300 sprites at their own size, tinted or not, and 40 labels.
struct Scene {
  explicit Scene(bool tinted) {
    auto root = std::make_unique<Node>("Root");
    std::vector<Sprite> sprites;
    for (int k = 0; k < 6; ++k)
      sprites.push_back(Sprite::fromPicture(disc(kSpriteSize), {0.5f, 0.5f}, "disc" + std::to_string(k)));
    for (int i = 0; i < kSprites; ++i) {
      Node& node = root->createChild("Sprite" + std::to_string(i));
      SDL_Rect r = spriteRect(i);
      place(node, {static_cast<float>(r.x), static_cast<float>(kHeight - r.y - r.h), static_cast<float>(r.w),
                   static_cast<float>(r.h)});
      auto& image = node.addComponent<Image>();
      image.setSprite(sprites[i % sprites.size()]);
      if (tinted) image.setColor(tintOf(i));
    }
    for (int i = 0; i < kTexts; ++i) {
      Node& node = root->createChild("Text" + std::to_string(i));
      place(node, {40, 40.0f + i * 46, 600, 46});
      node.addComponent<Text>().setText("Label number " + std::to_string(i));
    }
    tree.addRoot(std::move(root));
  }
  static void place(Node& node, Rect r) {
    node.rect().anchorMin = node.rect().anchorMax = {0, 0};
    node.rect().pivot = {0, 0};
    node.rect().anchoredPosition = r.min();
    node.rect().sizeDelta = r.size();
  }
  SceneTree tree;
};

// What the raw SDL side draws: the same textures and rectangles with the same calls an
// application would make by hand.
struct RawFrame {
  RawFrame(SDL_Renderer* r, bool tinted) : renderer(r), tinted(tinted) {
    Picture p = disc(kSpriteSize);
    for (int k = 0; k < 6; ++k) {
      SDL_Surface* s =
          SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
      textures.push_back(SDL_CreateTextureFromSurface(renderer, s));
      SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  ~RawFrame() {
    for (auto* t : textures) SDL_DestroyTexture(t);
  }
  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      SDL_Texture* t = textures[i % textures.size()];
      Color c = tinted ? tintOf(i) : kWhite;
      SDL_SetTextureColorMod(t, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                             static_cast<Uint8>(c.b * 255));
      SDL_Rect r = spriteRect(i);
      SDL_RenderCopy(renderer, t, nullptr, &r);
    }
  }
  SDL_Renderer* renderer;
  bool tinted;
  std::vector<SDL_Texture*> textures;
};

void engineFrame(benchmark::State& state) {
  bool tinted = state.range(0) != 0;
  Scene scene(tinted);
  auto renderer = makeHeadlessRenderer(kWidth, kHeight);
  renderer->draw(scene.tree);  // textures and text pictures are made once, as in a running game
  for (auto _ : state) renderer->draw(scene.tree);
}
BENCHMARK(engineFrame)->ArgName("tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void rawSdlFrame(benchmark::State& state) {
  auto renderer = makeHeadlessRenderer(kWidth, kHeight);
  RawFrame raw(renderer->sdl(), state.range(0) != 0);
  raw.draw();
  for (auto _ : state) raw.draw();
}
BENCHMARK(rawSdlFrame)->ArgName("tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both in one loop, alternating, so that the ratio is not skewed by the machine's load
// changing between benchmarks. The engine also draws the 40 labels, which raw SDL does not.
void engineOverRawSdl(benchmark::State& state) {
  bool tinted = state.range(0) != 0;
  Scene scene(tinted);
  auto engineRenderer = makeHeadlessRenderer(kWidth, kHeight);
  auto rawRenderer = makeHeadlessRenderer(kWidth, kHeight);
  RawFrame raw(rawRenderer->sdl(), tinted);
  engineRenderer->draw(scene.tree);
  raw.draw();
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    engineRenderer->draw(scene.tree);
    auto t1 = Clock::now();
    raw.draw();
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    rawTime += t2 - t1;
  }
  state.counters["ratio"] =
      std::chrono::duration<double>(engineTime).count() / std::chrono::duration<double>(rawTime).count();
}
BENCHMARK(engineOverRawSdl)->ArgName("tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
