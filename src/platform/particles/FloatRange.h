#pragma once

#include "platform/scene/FieldCodec.h"

namespace platform {

// A number picked between two bounds. In a scene: a number (both bounds) or [min, max].
struct FloatRange {
  float min = 0;
  float max = 0;

  float at(float fraction) const { return min + (max - min) * fraction; }  // 0 -> min, 1 -> max
};

template <>
struct FieldCodec<FloatRange> {
  static void read(const nlohmann::json& j, FloatRange& out, const LoadContext& ctx);
};

}  // namespace platform
