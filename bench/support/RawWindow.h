/*
 * Opens a plain SDL window and measures the CPU time the process spends presenting black frames in
 * it, the least a window costs. The constructor does all the setup, so a window that exists can
 * present at once. The idle measurement builds such a window, then divides the CPU time used by
 * the wall time passed.
 */
#pragma once

// The floor of the window rows: a bare SDL window with the same renderer as the game's and
// nothing of the game, presenting a cleared frame.
#include <SDL.h>
#include <sys/resource.h>

#include <stdexcept>
#include <string>

namespace bench {

struct RawWindow {
  RawWindow(int width, int height, bool software) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window) throw std::runtime_error(SDL_GetError());
    // SDL reads these hints as it creates the renderer, so they must be set first.
    if (software) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) throw std::runtime_error(SDL_GetError());
  }
  ~RawWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void present() {
    // Draining the queue keeps events from piling up, and the window system sees a program that
    // responds.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// User plus kernel time of the whole process, all its threads included.
inline double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Cores the bare window takes presenting `frames` frames at 60 a second.
inline double rawWindowIdleCores(int width, int height, bool software, int frames) {
  RawWindow raw(width, height, software);
  // Warm-up frames, left out of the measured time.
  for (int i = 0; i < 30; ++i) raw.present();
  const double cpuStart = cpuSeconds();
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < frames; ++i) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    raw.present();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // SDL_Delay takes whole milliseconds: a present of 2 ms leaves 14.67 ms, and the wait is 14.
    if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  const double wall =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  // 0.1 s of CPU time over 2 s of wall time gives 0.05 cores.
  return (cpuSeconds() - cpuStart) / wall;
}

}  // namespace bench
