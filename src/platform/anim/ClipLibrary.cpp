/*
 * Supplies the clips that animator states play, from a built-in library looked up by name and from
 * a reader for clips written in scene JSON. readClip chooses a reader by the shape of the JSON,
 * and a sequence calls it again for each part, so every form can be nested in a sequence. Library
 * clips are handed out as copies, which lets the reader stretch one without changing it for
 * others. Tracks have at least one key and keep their keys in time order, and the duration checks
 * depend on that.
 */
#include "platform/anim/ClipLibrary.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/log/Excerpt.h"
#include "platform/scene/LoadContext.h"

namespace platform {

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.5f;

// The ease sits on the first key because a key shapes the segment that follows it; the last key
// has no such segment, so its Linear has no effect. Scalar properties pass their value in x.
AnimationClip twoKeys(AnimatedProperty property, Vec2 from, Vec2 to, float seconds, Ease ease) {
  return {{Track{property, {{0, from, ease}, {seconds, to, Ease::Linear}}}}, seconds};
}

AnimationClip popIn() {
  AnimationClip clip = twoKeys(AnimatedProperty::Scale, {0, 0}, {1, 1}, kPopSeconds, Ease::OutBack);
  // Only the track is taken from the helper clip, so the duration stays 0.3 s. Alpha reaches 1 at
  // 0.15 s and holds there while the scale overshoots and settles.
  clip.tracks.push_back(twoKeys(AnimatedProperty::Alpha, {0, 0}, {1, 0}, kPopSeconds / 2, Ease::Linear).tracks[0]);
  return clip;
}

AnimationClip popOut() {
  // The scale swells to 1.1 during the first 0.1 s, then shrinks to 0 at 0.3 s.
  AnimationClip clip = {
      {Track{AnimatedProperty::Scale,
             {{0, {1, 1}, Ease::Out}, {kPopSeconds / 3, {1.1f, 1.1f}, Ease::In}, {kPopSeconds, {0, 0}, Ease::Linear}}}},
      kPopSeconds};
  // The first alpha key is at 0.15 s, and sampling before it gives its value, so the element stays
  // at full alpha for the first half.
  clip.tracks.push_back(
      Track{AnimatedProperty::Alpha, {{kPopSeconds / 2, {1, 0}, Ease::Linear}, {kPopSeconds, {0, 0}, Ease::Linear}}});
  return clip;
}

const std::map<std::string, AnimationClip>& library() {
  // Built on first use, so it is ready even when the static table of ready-made controllers asks
  // for clips while it is itself being built.
  static const std::map<std::string, AnimationClip> clips = [] {
    std::map<std::string, AnimationClip> made;
    // Each vector is the off-screen end of the slide in parent sizes. "Bottom" makes slideInBottom
    // run from (0, -1) to the rest position (0, 0) in 0.35 s, and slideOutBottom the reverse.
    const std::pair<const char*, Vec2> edges[] = {
        {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Top", {0, 1}}, {"Bottom", {0, -1}}};
    for (const auto& [edge, away] : edges) {
      made[std::string("slideIn") + edge] = twoKeys(AnimatedProperty::Slide, away, {0, 0}, kSlideSeconds, Ease::Out);
      made[std::string("slideOut") + edge] = twoKeys(AnimatedProperty::Slide, {0, 0}, away, kSlideSeconds, Ease::In);
    }
    made["fadeIn"] = twoKeys(AnimatedProperty::Alpha, {0, 0}, {1, 0}, kFadeSeconds, Ease::Linear);
    made["fadeOut"] = twoKeys(AnimatedProperty::Alpha, {1, 0}, {0, 0}, kFadeSeconds, Ease::Linear);
    made["imageFadeIn"] = twoKeys(AnimatedProperty::ImageAlpha, {0, 0}, {1, 0}, kFadeSeconds, Ease::Linear);
    made["imageFadeOut"] = twoKeys(AnimatedProperty::ImageAlpha, {1, 0}, {0, 0}, kFadeSeconds, Ease::Linear);
    made["popIn"] = popIn();
    made["popOut"] = popOut();
    // Has no tracks, only a length, so it serves as a pause between the parts of a sequence.
    made["hold"] = AnimationClip{{}, kHoldSeconds};
    return made;
  }();
  return clips;
}

const std::map<std::string, AnimatedProperty>& propertyNames() {
  static const std::map<std::string, AnimatedProperty> names = {{"offset", AnimatedProperty::Offset},
                                                                {"slide", AnimatedProperty::Slide},
                                                                {"scale", AnimatedProperty::Scale},
                                                                {"alpha", AnimatedProperty::Alpha},
                                                                {"imageAlpha", AnimatedProperty::ImageAlpha}};
  return names;
}

bool isScalar(AnimatedProperty p) { return p == AnimatedProperty::Alpha || p == AnimatedProperty::ImageAlpha; }

// No return follows the failure at the end, so this function depends on ctx.fail never returning.
template <class T>
T lookUp(const std::map<std::string, T>& names, const nlohmann::json& j, const char* what, const LoadContext& ctx) {
  if (j.is_string())
    if (auto it = names.find(j.get<std::string>()); it != names.end()) return it->second;
  std::string known;
  for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + name;
  ctx.fail(jsonExcerpt(j) + " is not " + what + " (known: " + known + ")");
}

Ease readEase(const nlohmann::json& j, const LoadContext& ctx) {
  static const std::map<std::string, Ease> eases = {{"linear", Ease::Linear},
                                                    {"in", Ease::In},
                                                    {"out", Ease::Out},
                                                    {"inOut", Ease::InOut},
                                                    {"outBack", Ease::OutBack}};
  // Null means the key was left out, which gives Linear.
  return j.is_null() ? Ease::Linear : lookUp(eases, j, "an ease", ctx);
}

float readSeconds(const nlohmann::json& j, const LoadContext& ctx) {
  if (!j.is_number() || j.get<float>() < 0)
    ctx.fail("a clip time is a number of seconds, 0 or more, got " + jsonExcerpt(j));
  return j.get<float>();
}

Vec2 readPoint(const nlohmann::json& j, const LoadContext& ctx) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    ctx.fail("expected [x, y], got " + jsonExcerpt(j));
  return {j[0].get<float>(), j[1].get<float>()};
}

Keyframe readKey(const nlohmann::json& j, AnimatedProperty property, Ease ease, const LoadContext& ctx) {
  // An alpha key is two numbers, as in [0.25, 1]; a scale key is three, as in [0.3, 1, 1]. The
  // count is checked before any element is read by index.
  std::size_t values = isScalar(property) ? 1 : 2;
  bool numbers = j.is_array() && j.size() == values + 1 &&
                 std::all_of(j.begin(), j.end(), [](const nlohmann::json& v) { return v.is_number(); });
  if (!numbers)
    ctx.fail(std::string("a key is ") + (values == 1 ? "[time, value]" : "[time, x, y]") + ", got " + jsonExcerpt(j));
  return {readSeconds(j[0], ctx), {j[1].get<float>(), values == 2 ? j[2].get<float>() : 0}, ease};
}

Track readTrack(const nlohmann::json& j, const LoadContext& ctx) {
  if (!j.is_object() || !j.contains("property") || !j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    ctx.fail("a track is {\"property\": name, \"ease\": name, \"keys\": [[time, value...], ...]}, got " +
             jsonExcerpt(j));
  Track track{lookUp(propertyNames(), j["property"], "an animated property", ctx), {}};
  // One ease serves the whole track: it is copied into every key.
  Ease ease = readEase(j.value("ease", nlohmann::json()), ctx);
  for (const auto& key : j["keys"]) {
    track.keys.push_back(readKey(key, track.property, ease, ctx));
    // Equal times are accepted; only a step back is refused. The size test keeps the index of the
    // previous key valid.
    if (track.keys.size() > 1 && track.keys.back().time < track.keys[track.keys.size() - 2].time)
      ctx.fail("the keys of a track must be in time order: " + jsonExcerpt(j["keys"]));
  }
  return track;
}

// back() needs a non-empty key list, which readTrack guarantees, and gives the latest key because
// keys are in time order. A clip without tracks gives 0.
float lastKeyTime(const AnimationClip& clip) {
  float last = 0;
  for (const Track& t : clip.tracks) last = std::max(last, t.keys.back().time);
  return last;
}

void stretch(AnimationClip& clip, float seconds) {
  // Stretching fadeIn from 0.25 s to 1 s gives a scale of 4, which moves its last key from 0.25 to
  // 1. A clip of length 0 would divide by zero, so its scale is 0.
  float scale = clip.duration > 0 ? seconds / clip.duration : 0;
  for (Track& t : clip.tracks)
    for (Keyframe& k : t.keys) k.time *= scale;
  clip.duration = seconds;
}

AnimationClip readNamed(const nlohmann::json& j, const LoadContext& ctx) {
  auto clip = j.is_string() ? readyMadeClip(j.get<std::string>()) : std::nullopt;
  if (!clip) ctx.fail(jsonExcerpt(j) + " is not a ready-made clip (known: " + readyMadeClipNames() + ")");
  return *clip;
}

AnimationClip readMove(const nlohmann::json& j, const LoadContext& ctx) {
  const auto& move = j["move"];
  if (!move.is_object() || !move.contains("to"))
    ctx.fail("a move is {\"move\": {\"from\": [x, y], \"to\": [x, y]}, \"duration\": seconds}");
  Vec2 from = move.contains("from") ? readPoint(move["from"], ctx) : Vec2{};
  return twoKeys(AnimatedProperty::Offset, from, readPoint(move["to"], ctx),
                 readSeconds(j.value("duration", nlohmann::json(0.3)), ctx),
                 readEase(j.value("ease", nlohmann::json()), ctx));
}

AnimationClip readSequence(const nlohmann::json& j, const LoadContext& ctx) {
  if (!j["sequence"].is_array() || j["sequence"].empty()) ctx.fail("a sequence is a list of clips");
  AnimationClip clip;
  // Each part is read in full first, including its own duration, and then placed after the parts
  // before it.
  for (const auto& part : j["sequence"]) clip.append(readClip(part, ctx));
  return clip;
}

AnimationClip readTracks(const nlohmann::json& j, const LoadContext& ctx) {
  if (!j["tracks"].is_array()) ctx.fail("\"tracks\" is a list of tracks");
  AnimationClip clip;
  // An empty list is allowed and gives a clip of length 0, which a "duration" can turn into a
  // pause.
  for (const auto& track : j["tracks"]) clip.tracks.push_back(readTrack(track, ctx));
  clip.duration = lastKeyTime(clip);
  return clip;
}

}  // namespace

std::optional<AnimationClip> readyMadeClip(const std::string& name) {
  auto it = library().find(name);
  return it == library().end() ? std::nullopt : std::optional(it->second);
}

std::string readyMadeClipNames() {
  std::string names;
  for (const auto& [name, clip] : library()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// When an object holds several of the four keys, the first in the order clip, move, sequence,
// tracks decides. A move returns at once because it has already used "duration" as its key time.
AnimationClip readClip(const nlohmann::json& j, const LoadContext& ctx) {
  if (j.is_string()) return readNamed(j, ctx);
  if (!j.is_object()) ctx.fail("a clip is a ready-made clip's name or an object with clip, move, sequence or tracks");
  AnimationClip clip;
  if (j.contains("clip"))
    clip = readNamed(j["clip"], ctx);
  else if (j.contains("move"))
    return readMove(j, ctx);
  else if (j.contains("sequence"))
    clip = readSequence(j, ctx);
  else if (j.contains("tracks"))
    clip = readTracks(j, ctx);
  else
    ctx.fail("a clip object needs one of clip, move, sequence or tracks, got " + jsonExcerpt(j));
  if (!j.contains("duration")) return clip;
  float seconds = readSeconds(j["duration"], ctx);
  // A named clip is rescaled as a whole, while sequences and track lists keep their key times and
  // may only gain time at the end. Tracks ending at 0.4 s with a duration of 1 hold their last
  // values for 0.6 s; a duration of 0.3 would cut off a key and is refused.
  if (j.contains("clip"))
    stretch(clip, seconds);
  else if (seconds < lastKeyTime(clip))
    ctx.fail("a clip's duration cannot end before its last key");
  else
    clip.duration = seconds;
  return clip;
}

}  // namespace platform
