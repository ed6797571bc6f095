/*
 * Computes animated values from keyframes. AnimationClip::sample asks each track for its value and
 * fills the matching Pose field, while Track::sample finds the keys around the time, eases the
 * fraction and blends. append shifts a second clip behind the first. Keys must already be in time
 * order, since nothing here sorts them.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

float applyEase(Ease ease, float f) {
  switch (ease) {
    case Ease::Linear:
      return f;
    case Ease::In:
      return f * f;
    case Ease::Out:
      return 1 - (1 - f) * (1 - f);
    case Ease::InOut:
      return f * f * (3 - 2 * f);
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      float g = f - 1;
      // At f = 0.5, g is -0.5 and the result about 1.09: already past the target, before settling
      // at 1.
      return 1 + g * g * ((kOvershoot + 1) * g + kOvershoot);
    }
  }
  return f;
}

Vec2 Track::sample(float time) const {
  if (keys.empty()) return {};
  // The first key later than `time`; equal times take the later key, so a jump is a pair of keys.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& from = *(next - 1);
  float span = next->time - from.time;
  // Keys at 1 and 3 sampled at 1.5 give a fraction of 0.25, which Ease::In turns into 0.0625.
  float f = applyEase(from.ease, span > 0 ? (time - from.time) / span : 1);
  return from.value + (next->value - from.value) * f;
}

Pose AnimationClip::sample(float time) const {
  Pose pose;
  for (const Track& track : tracks) {
    Vec2 v = track.sample(time);
    switch (track.property) {
      case AnimatedProperty::Offset:
        pose.offset = v;
        break;
      case AnimatedProperty::Slide:
        pose.slide = v;
        break;
      case AnimatedProperty::Scale:
        pose.scale = v;
        break;
      case AnimatedProperty::Alpha:
        pose.alpha = v.x;
        break;
      case AnimatedProperty::ImageAlpha:
        pose.imageAlpha = v.x;
        break;
    }
  }
  return pose;
}

void AnimationClip::append(const AnimationClip& next) {
  float start = duration;
  for (const Track& part : next.tracks) {
    auto same = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.property == part.property; });
    if (same == tracks.end()) {
      // Before its own part starts, the property rests at its first value.
      same = tracks.insert(tracks.end(), Track{part.property, {}});
    } else if (same->keys.back().time < start) {
      // Held at its last value until the next part starts.
      Keyframe hold = same->keys.back();
      // Say the last key is at 0.3, the clip lasts 0.5 and the next part's first key is at 0.2.
      // The copy at 0.5 keeps the value still until then; without it, the blend towards the key at
      // 0.7 would begin at 0.3.
      hold.time = start;
      hold.ease = Ease::Linear;
      same->keys.push_back(hold);
    }
    for (Keyframe key : part.keys) {
      key.time += start;
      same->keys.push_back(key);
    }
  }
  duration = start + next.duration;
}

}  // namespace platform
