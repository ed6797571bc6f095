#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace platform {

class LoadContext;

// The ready-made clips of panels, popups and menus, by name:
//   "slideInLeft", "slideInRight", "slideInTop", "slideInBottom"    from one parent size off that edge to rest
//   "slideOutLeft", "slideOutRight", "slideOutTop", "slideOutBottom" from rest to one parent size off that edge
//   "fadeIn", "fadeOut"            the CanvasGroup's alpha 0 -> 1 / 1 -> 0
//   "imageFadeIn", "imageFadeOut"  the same on the Image's colour alpha
//   "popIn", "popOut"              scale from 0 with a small overshoot (and fade in) / back to 0
//   "hold"                         nothing moves; half a second to wait in a sequence
std::optional<AnimationClip> readyMadeClip(const std::string& name);
std::string readyMadeClipNames();  // for error messages

// A clip in a scene file:
//   "fadeIn"                                        a ready-made clip
//   {"clip": "fadeIn", "duration": 0.5}             a ready-made clip stretched to another length
//   {"move": {"from": [x, y], "to": [x, y]}, "duration": 0.4, "ease": "out"}   offsets from rest
//   {"sequence": [clip, clip, ...]}                 one after the other
//   {"tracks": [{"property": "scale", "ease": "outBack", "keys": [[0, 0, 0], [0.3, 1, 1]]}], "duration": 1}
// Properties: offset, slide, scale (keys [time, x, y]); alpha, imageAlpha (keys [time, value]).
// Eases: linear, in, out, inOut, outBack.
AnimationClip readClip(const nlohmann::json& j, const LoadContext& ctx);

}  // namespace platform
