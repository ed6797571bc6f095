#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

// A named parameter of an animator: a boolean, or a trigger (a boolean that a transition
// using it resets when it fires).
struct AnimatorParameter {
  std::string name;
  bool trigger = false;
  bool value = false;  // a boolean's starting value; triggers start unset
};

// One state: the clip it plays and how.
struct AnimatorState {
  std::string name;
  AnimationClip clip;
  bool loop = false;
  float speed = 1;
};

// A move from one state to another, taken at the first moment all its conditions hold.
struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  struct BoolCondition {
    int parameter;
    bool equals;
  };

  int from = kAnyState;  // a state index, or any state but `to`
  int to = 0;
  std::vector<BoolCondition> bools;  // each boolean equals its value
  std::vector<int> triggers;         // each trigger is set (and is reset when taken)
  bool atEnd = false;                // the current clip has played to its end (a loop: once round)
};

// States, parameters and transitions of one kind of animated element; shared read-only
// by every animator that uses it.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds is taken
  int entry = 0;                                // the state an animator starts in
  bool entryAtEnd = false;                      // start there already finished (a closed panel at rest)

  int findState(const std::string& name) const;      // -1 when absent
  int findParameter(const std::string& name) const;  // -1 when absent
  std::string stateNames() const;                    // for error messages
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// A panel controller driven by the boolean "IsOpen": true plays `open`, false plays `close`.
// It starts closed at rest; "IsOpen" starts false.
AnimatorControllerRef openCloseController(AnimationClip open, AnimationClip close);

// The ready-made controllers: "fade", "pop", "slideLeft", "slideRight", "slideTop",
// "slideBottom" (in from that edge, out to it), and "panel" (= slideBottom), "popup"
// (= pop), "menu" (= fade). Null for another name.
AnimatorControllerRef readyMadeController(const std::string& name);

// A controller in a scene file is a ready-made name, {"open": clip, "close": clip}, or
//   {"parameters": {"IsOpen": false}, "triggers": ["Day"], "entry": "Idle", "entryAtEnd": false,
//    "states": [{"name": "Idle", "clip": clip, "loop": false, "speed": 1}, ...],
//    "transitions": [{"from": "Idle" or "*", "to": "Day", "if": {"IsOpen": true}, "trigger": "Day", "atEnd": false}]}
// Clips are written as ClipLibrary.h describes.
template <>
struct FieldCodec<AnimatorControllerRef> {
  static void read(const nlohmann::json& j, AnimatorControllerRef& out, const LoadContext& ctx);
};

}  // namespace platform
