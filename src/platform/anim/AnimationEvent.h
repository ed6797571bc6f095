#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

// Calls made when the clip of state `state` passes `time` (seconds of clip time).
// In a scene: {"state": "Open", "time": 0.5, "calls": [{"target": "...", "call": "Menu.PlayDay"}]}.
struct AnimationEvent {
  std::string state;
  float time = 0;
  Event calls;
};

template <>
struct FieldCodec<AnimationEvent> {
  static void read(const nlohmann::json& j, AnimationEvent& out, const LoadContext& ctx);
};

}  // namespace platform
