#pragma once

namespace platform {

class Engine;

// Runs the game in a portrait desktop window until it is closed: a resizable window of
// width x height points (shrunk to fit the display), letterboxed to keep that aspect and
// drawn at the display's full pixel density, 60 frames a second in step with the display.
// Mouse, touch and keys go to engine.input(); closing the window ends with
// engine.shutdown(). Returns the process exit code. Throws PlatformError when no window
// can be opened.
int runDesktop(Engine& engine, int width, int height);

}  // namespace platform
