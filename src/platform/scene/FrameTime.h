#pragma once

#include <cstdint>

namespace platform {

// The engine clock, advanced once per frame by the frame loop. Game code measures time
// with these values only: in headless runs they are virtual and step by a fixed amount.
struct FrameTime {
  double deltaTime = 0;          // duration of the last frame, seconds
  double time = 0;               // time since the engine started, seconds
  std::uint64_t frameCount = 0;  // frames completed
};

FrameTime& frameTime();  // the running engine's clock

}  // namespace platform
