/*
 * Reads a range from scene JSON, taking a lone number directly and leaving other forms to the Vec2
 * reader.
 */
#include "platform/particles/FloatRange.h"

#include "platform/log/Excerpt.h"

namespace platform {

void FieldCodec<FloatRange>::read(const nlohmann::json& j, FloatRange& out, const LoadContext& ctx) {
  if (j.is_number()) {
    out = {j.get<float>(), j.get<float>()};
    return;
  }
  Vec2 bounds;
  FieldCodec<Vec2>::read(j, bounds, ctx);
  // Equal bounds pass: [2, 2] gives the same range as 2.
  if (bounds.x > bounds.y) ctx.fail("a range is [min, max] with min <= max, got " + jsonExcerpt(j));
  out = {bounds.x, bounds.y};
}

}  // namespace platform
