#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Game code sees the choice; only the engine sees SDL.
struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// Which of SDL's renderers draws the game window.
//  - automatic: the accelerated renderer when a real device is behind it. When it is OpenGL
//    on a software rasteriser (Mesa's llvmpipe, SwiftShader and the like), or when there is
//    no accelerated renderer at all, SDL's own software renderer, writing the window's pixels
//    directly instead of through an OpenGL texture: a software rasteriser spends a dozen
//    threads and ~90 MB drawing what the software renderer draws on one core.
//  - software, accelerated: forced (the --renderer option or the "renderer" setting).
enum class RendererChoice { Automatic, Software, Accelerated };

std::optional<RendererChoice> rendererChoiceNamed(std::string_view name);  // "auto", "software", "accelerated"
const char* nameOf(RendererChoice choice);

// True when an OpenGL device name (GL_RENDERER) is one of the known software rasterisers.
bool isSoftwareDevice(std::string_view glDevice);

// Makes the window's renderer as chosen and logs which one it is and why ("Renderer: ...").
// The software one is SDL's on the window's framebuffer, or what `software` makes when given.
// Throws PlatformError when none can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window, RendererChoice choice,
                                   const std::function<SDL_Renderer*()>& software = {});

}  // namespace platform
