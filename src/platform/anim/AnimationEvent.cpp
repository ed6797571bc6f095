/*
 * Reads one timed set of calls for an animator state from scene JSON, refusing any key but the
 * three known ones so that a misspelt key is reported instead of ignored.
 */
#include "platform/anim/AnimationEvent.h"

#include "platform/log/Excerpt.h"

namespace platform {

void FieldCodec<AnimationEvent>::read(const nlohmann::json& j, AnimationEvent& out, const LoadContext& ctx) {
  if (!j.is_object() || !j.contains("state") || !j.contains("calls"))
    ctx.fail("an animation event is {\"state\": name, \"time\": seconds, \"calls\": [calls]}, got " + jsonExcerpt(j));
  for (const auto& [key, value] : j.items())
    if (key != "state" && key != "time" && key != "calls") ctx.fail("unknown key '" + key + "' in an animation event");
  FieldCodec<std::string>::read(j["state"], out.state, ctx);
  // A missing time becomes 0 and passes through the same codec as a written one.
  FieldCodec<float>::read(j.value("time", nlohmann::json(0)), out.time, ctx);
  if (out.time < 0) ctx.fail("an animation event's time is 0 or more seconds");
  // Read in place: the calls' targets are filled in later, into this very Event.
  FieldCodec<Event>::read(j["calls"], out.calls, ctx);
}

}  // namespace platform
