#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vec.h"

namespace platform {

// What a clip moves. Values are relative to the node's rest pose (its values when the
// animator started), so one clip serves every panel wherever it sits:
enum class AnimatedProperty {
  Offset,      // layout units added to the rest anchored position
  Slide,       // parent sizes added to the rest anchored position ((-1, 0): one parent width to the left)
  Scale,       // factor on the rest scale
  Alpha,       // factor on the rest alpha of the node's CanvasGroup (skipped without one)
  ImageAlpha,  // factor on the rest alpha of the node's Image colour (skipped without one)
};

// How a segment between two keys is timed.
enum class Ease { Linear, In, Out, InOut, OutBack };

// One key of a track; `ease` shapes the segment from this key to the next. Scalar
// properties use value.x.
struct Keyframe {
  float time = 0;
  Vec2 value;
  Ease ease = Ease::Linear;
};

// The keys of one property, in time order.
struct Track {
  AnimatedProperty property = AnimatedProperty::Offset;
  std::vector<Keyframe> keys;

  Vec2 sample(float time) const;  // first value before the first key, last after the last
};

// The sampled values of a clip at one time; properties the clip has no track for are unset.
struct Pose {
  std::optional<Vec2> offset;
  std::optional<Vec2> slide;
  std::optional<Vec2> scale;
  std::optional<float> alpha;
  std::optional<float> imageAlpha;
};

// A timed set of tracks. Its duration is its last key's time unless set longer.
struct AnimationClip {
  std::vector<Track> tracks;
  float duration = 0;

  Pose sample(float time) const;
  void append(const AnimationClip& next);  // plays `next` after this clip: a sequence
};

float applyEase(Ease ease, float fraction);  // 0..1 to 0..1 (OutBack overshoots on the way)

}  // namespace platform
