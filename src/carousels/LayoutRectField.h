#pragma once

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RectTransform.h"

// A layout rectangle in a scene file is the path of the node that has it.
template <>
struct platform::FieldCodec<platform::RectTransform*> {
  static void read(const nlohmann::json& j, platform::RectTransform*& out, const platform::LoadContext& ctx);
};
