#include "platform/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Error.h"
#include "platform/log/Log.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebGlDevice.h"
#endif

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling the OpenGL headers in

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string rendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// The OpenGL device behind an OpenGL renderer (its context is current once it is made); ""
// for other renderers or when the driver does not say.
std::string glDevice(SDL_Renderer* renderer) {
  const std::string name = rendererName(renderer);
  if (name.rfind("opengl", 0) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* device = getString ? getString(kGlRenderer) : nullptr;
  return device ? reinterpret_cast<const char*>(device) : "";
}

SDL_Renderer* framebufferRenderer(SDL_Window* window) {
  // Read by SDL when the window's pixels are first asked for: they are written straight to
  // the window, not uploaded into an OpenGL texture (which would bring the rasteriser back).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::string_view(info.name) == "software")
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE)) return renderer;
  }
  throw PlatformError(std::string("Can't make a software renderer for the window: ") + SDL_GetError());
}

// On a Linux desktop a graphics card shows up as a DRM device (or NVIDIA's own); without one
// OpenGL can only be a software rasteriser, and asking it costs the start a good part of a
// tenth of a second of loading it. In a browser WebGL names its device on a canvas of its own.
// Elsewhere the driver is asked.
std::string missingGraphicsDevice() {
#if defined(__EMSCRIPTEN__)
  // Asked before the accelerated renderer is made: a canvas with a WebGL context can never
  // get the 2D one the software renderer draws with.
  if (const std::string device = unmaskedWebGlDevice(); isSoftwareDevice(device))
    return "WebGL is " + device + ", a software rasteriser";
  return "";
#elif defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  for (const char* device : {"/dev/dri", "/dev/nvidia0"})
    if (std::filesystem::exists(device, error)) return "";
  return "the machine has no graphics device (no /dev/dri)";
#else
  return "";
#endif
}

SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

std::optional<RendererChoice> rendererChoiceNamed(std::string_view name) {
  for (RendererChoice choice : {RendererChoice::Automatic, RendererChoice::Software, RendererChoice::Accelerated})
    if (name == nameOf(choice)) return choice;
  return std::nullopt;
}

const char* nameOf(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::Software:
      return "software";
    case RendererChoice::Accelerated:
      return "accelerated";
    case RendererChoice::Automatic:
      break;
  }
  return "auto";
}

bool isSoftwareDevice(std::string_view glDevice) {
  static constexpr std::array kSoftware{"llvmpipe",    "softpipe",    "software",    "swrast",
                                        "swiftshader", "gdi generic", "basic render"};
  const std::string device = lowered(glDevice);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](const char* name) { return device.find(name) != std::string::npos; });
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, RendererChoice choice,
                                   const std::function<SDL_Renderer*()>& software) {
  auto softwareRenderer = [&] { return software ? software() : framebufferRenderer(window); };
  if (choice == RendererChoice::Software) {
    SDL_Renderer* renderer = softwareRenderer();
    debugLog("Renderer: software, as asked");
    return renderer;
  }
  if (const std::string missing = missingGraphicsDevice(); choice == RendererChoice::Automatic && !missing.empty()) {
    SDL_Renderer* renderer = softwareRenderer();
    debugLog("Renderer: software, " + missing);
    return renderer;
  }
  SDL_Renderer* accelerated = acceleratedRenderer(window);
  if (!accelerated) {
    const std::string why = SDL_GetError();
    if (choice == RendererChoice::Accelerated)
      throw PlatformError("Can't make an accelerated renderer for the window: " + why);
    SDL_Renderer* renderer = softwareRenderer();
    debugLog("Renderer: software, there is no accelerated renderer (" + why + ")");
    return renderer;
  }
  const std::string name = rendererName(accelerated);
  const std::string device = glDevice(accelerated);
  const std::string on = device.empty() ? name : name + " on " + device;
  if (choice == RendererChoice::Accelerated || !isSoftwareDevice(device)) {
    debugLog("Renderer: " + on);
    return accelerated;
  }
  SDL_DestroyRenderer(accelerated);
  SDL_Renderer* renderer = softwareRenderer();
  debugLog("Renderer: software, the accelerated one would be " + on + ", a software rasteriser");
  return renderer;
}

}  // namespace platform
