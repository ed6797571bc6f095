/*
 * Asks a throwaway canvas for its unmasked WebGL renderer name and carries that name into C++
 * through a buffer on the module's heap.
 */
#include "platform/web/WebGlDevice.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The probe's context is given up at once because browsers limit how many may be live.
EM_JS(char*, mirelleWebGlDevice, (), {
  var gl = document.createElement('canvas').getContext('webgl');
  var info = gl && gl.getExtension('WEBGL_debug_renderer_info');
  var name = (info && gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) || '';
  var lose = gl && gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  var size = lengthBytesUTF8(name) + 1;
  var text = _malloc(size);
  stringToUTF8(name, text, size);
  return text;
});

namespace platform {

std::string unmaskedWebGlDevice() {
  char* name = mirelleWebGlDevice();
  std::string device = name ? name : "";
  // The script allocated the buffer with _malloc, so it is freed here once copied.
  std::free(name);
  return device;
}

}  // namespace platform
