#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimatorController.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup;
class Image;

// Plays a controller's states on its node: the RectTransform's anchored position and scale,
// the alpha of a CanvasGroup on the node and the colour alpha of an Image on the node (an
// alpha track is skipped when that component is absent; none is created). Clip values are
// relative to the rest pose the node has when the animator starts.
//
// Scene fields: "controller" (AnimatorController.h) and "events" (AnimationEvent.h list).
// Bindable operations: "SetTrigger"(name), "ResetTrigger"(name), "SetBoolTrue"(name), "SetBoolFalse"(name).
//
// Timing: parameters are checked at once when they change, and again after each frame's
// advance (for "atEnd" transitions); a state entered is at clip time 0, and each frame then
// adds the frame's deltaTime (times the state's speed). Events fire once each time the clip
// time reaches them (every round for a loop), in time order.
//
// Hidden nodes: the animator keeps its state and clip time while its node is hidden and
// goes on from there when shown. Parameters set while hidden still change the state at once,
// so a panel closed and hidden and then opened again plays its open clip from the start.
class Animator : public Component {
 public:
  AnimatorControllerRef controller;  // null: any parameter may be set and read back; nothing moves
  std::vector<AnimationEvent> events;

  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;  // false for a name never set or declared; triggers too
  void setTrigger(const std::string& name);     // stays set until a transition uses it
  void resetTrigger(const std::string& name);
  void setBoolTrue(const std::string& name) { setBool(name, true); }  // for scene bindings, which pass one argument
  void setBoolFalse(const std::string& name) { setBool(name, false); }

  const std::string& currentState() const;            // "" without a controller
  float stateTime() const { return time_; }           // clip seconds into the current state (0 before first use)
  bool stateFinished() const;                         // the clip reached its end (a loop: went round once)
  unsigned stateEntries() const { return entries_; }  // grows by one each time a state is entered

  void awake() override;
  void start() override;
  void update() override;
  void dumpState(nlohmann::json& out) const override;  // "state", "time" and "parameters"

 private:
  struct Parameter {
    std::string name;
    bool trigger = false;
    bool value = false;
  };
  struct RestPose {
    Vec2 position;
    Vec2 scale;
    float groupAlpha = 1;
    float imageAlpha = 1;
  };

  void prepare();  // first use: parameters, events and the entry state
  void sortEvents();
  Parameter* parameter(const std::string& name, bool trigger);  // declared, or added with a log line
  const AnimatorState* state() const;
  void enter(int state, bool atEnd);
  void advance(float seconds);
  void fireEventsUpTo(float time);
  void takeTransitions();
  bool holds(const AnimatorTransition& t) const;
  void applyPose();

  // Prepared on first use: another component may set a parameter before this one's awake().
  bool prepared_ = false;
  std::vector<Parameter> parameters_;
  std::vector<std::vector<const AnimationEvent*>> eventsByState_;
  int state_ = -1;
  float time_ = 0;
  int rounds_ = 0;  // completed rounds of a looping clip
  std::size_t nextEvent_ = 0;
  unsigned entries_ = 0;  // counts state entries, so a firing event notices a change
  bool started_ = false;
  RestPose rest_;
  CanvasGroup* group_ = nullptr;
  Image* image_ = nullptr;
};

}  // namespace platform
