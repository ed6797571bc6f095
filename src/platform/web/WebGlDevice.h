#pragma once

#include <string>

namespace platform {

// The device that would draw the page's WebGL by its own name ("ANGLE (..., SwiftShader
// driver)", "Adreno (TM) 640"...), which browsers mask as "WebKit WebGL" in GL_RENDERER;
// asked on a canvas of its own, so the game's canvas keeps its choice of context. "" when the
// browser has no WebGL or does not tell.
std::string unmaskedWebGlDevice();

}  // namespace platform
