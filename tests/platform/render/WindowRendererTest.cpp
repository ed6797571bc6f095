/*
 * Checks how a renderer for a window is chosen and reported. Device names are told apart as
 * software or graphics card, choices go to their names and back, and a renderer made for a hidden
 * window is compared with the line it left in the log. That last check reads the shared log, so
 * capture is switched on first and old lines are cleared before a renderer is made.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/render/WindowRenderer.h"

namespace platform {
namespace {

TEST(WindowRendererTest, TellsSoftwareRasterisersFromGraphicsCards) {
  struct Case {
    const char* device;
    bool software;
  };
  // The Radeon entry contains LLVM too and must still count as a card, so matching on that word
  // alone would be wrong.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"Microsoft Basic Render Driver", true},
      {"", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Adreno (TM) 640", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSoftwareDevice(c.device), c.software) << c.device;
}

TEST(WindowRendererTest, ChoicesHaveTheNamesOfTheOptionAndTheSetting) {
  for (auto choice : {RendererChoice::Automatic, RendererChoice::Software, RendererChoice::Accelerated})
    EXPECT_EQ(rendererChoiceNamed(nameOf(choice)), choice);
  EXPECT_EQ(nameOf(RendererChoice::Automatic), std::string("auto"));
  EXPECT_FALSE(rendererChoiceNamed("opengl"));
  EXPECT_FALSE(rendererChoiceNamed(""));
}

// Keeps SDL's video subsystem up for one scope; the destructor also runs when an ASSERT leaves the
// test early.
struct Video {
  Video() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Later matches overwrite earlier ones; the result is empty when no such line was captured.
std::string lastRendererLine() {
  std::string found;
  for (const auto& line : log().lines())
    if (line.rfind("Renderer: ", 0) == 0) found = line;
  return found;
}

// Runs on SDL's dummy driver (as ctest sets it) or on a real display: the automatic choice is
// the software renderer unless an accelerated one with a real device behind it was made.
TEST(WindowRendererTest, MakesTheChosenRendererAndLogsWhichAndWhy) {
  Video video;
  log().setCapture(true);
  for (auto choice : {RendererChoice::Software, RendererChoice::Automatic}) {
    SDL_Window* window = SDL_CreateWindow("renderer", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    log().clearLines();
    SDL_Renderer* renderer = createWindowRenderer(window, choice);
    ASSERT_TRUE(renderer);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    const std::string line = lastRendererLine();
    if (choice == RendererChoice::Software) {
      EXPECT_STREQ(info.name, "software");
      EXPECT_EQ(line, "Renderer: software, as asked");
    } else if (std::string(info.name) == "software") {
      // Which of the three reasons applies depends on the machine, so one of them is enough.
      EXPECT_TRUE(line.find("there is no accelerated renderer") != std::string::npos ||
                  line.find("a software rasteriser") != std::string::npos ||
                  line.find("no graphics device") != std::string::npos)
          << line;
    } else {
      // rfind held to position 0 is a test for a prefix.
      EXPECT_EQ(line.rfind(std::string("Renderer: ") + info.name, 0), 0u) << line;
      EXPECT_FALSE(isSoftwareDevice(line)) << line;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
}

}  // namespace
}  // namespace platform
