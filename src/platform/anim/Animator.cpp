/*
 * Runs a state machine over the controller's states and writes the sampled clip to the node. Each
 * update advances the clip time, firing events on the way, then takes transitions and applies the
 * pose; setBool and setTrigger take transitions straight away. State changes go through enter,
 * which raises entries_, so code that has just invoked an event can tell that the call moved the
 * animator elsewhere. Parameters work as soon as prepare has run, but the node is written only
 * once start has captured the rest pose.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Registration.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

const Registration<Animator> kAnimator("Animator", [](auto& c) {
  c.field("controller", &Animator::controller);
  c.field("events", &Animator::events);
  c.op("SetTrigger", &Animator::setTrigger);
  c.op("ResetTrigger", &Animator::resetTrigger);
  c.op("SetBoolTrue", &Animator::setBoolTrue);
  c.op("SetBoolFalse", &Animator::setBoolFalse);
});

// Transitions taken one after another in a single check, at most; more means a loop of
// transitions whose conditions all hold, which would otherwise never settle.
constexpr int kMaxChainedTransitions = 8;

// Clip times this close count as reached, so that summing frame times (0.1 + 0.1 + ...) does
// not leave a clip a hair short of its end or of an event.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void Animator::setBool(const std::string& name, bool value) {
  prepare();
  if (Parameter* p = parameter(name, false)) p->value = value;
  takeTransitions();
}

bool Animator::getBool(const std::string& name) const {
  // A const read cannot prepare, so until first use the controller's declared value answers.
  if (!prepared_) {
    int index = controller ? controller->findParameter(name) : -1;
    return index >= 0 && controller->parameters[index].value;
  }
  for (const Parameter& p : parameters_)
    if (p.name == name) return p.value;
  return false;
}

void Animator::setTrigger(const std::string& name) {
  prepare();
  if (Parameter* p = parameter(name, true)) p->value = true;
  takeTransitions();
}

void Animator::resetTrigger(const std::string& name) {
  prepare();
  // No transition check is needed: transitions only ask for triggers that are set, so clearing one
  // cannot make any hold.
  if (Parameter* p = parameter(name, true)) p->value = false;
}

const AnimatorState* Animator::state() const {
  if (!controller) return nullptr;
  int index = prepared_ ? state_ : controller->entry;
  return index >= 0 ? &controller->states[index] : nullptr;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  return state() ? state()->name : kNone;
}

bool Animator::stateFinished() const {
  const AnimatorState* s = state();
  if (!s || !prepared_) return false;
  if (s->clip.duration <= 0) return true;
  return s->loop ? rounds_ > 0 : time_ >= s->clip.duration;
}

void Animator::awake() { prepare(); }

void Animator::start() {
  prepare();
  group_ = node().getComponent<CanvasGroup>();
  image_ = node().getComponent<Image>();
  // Taken before the first applyPose, while the node still has its own values; a missing component
  // counts as alpha 1.
  rest_ = {node().rect().anchoredPosition, node().rect().scale, group_ ? group_->alpha : 1,
           image_ ? image_->color().a : 1};
  started_ = true;
  applyPose();
}

void Animator::update() {
  const AnimatorState* s = state();
  if (!s) return;
  advance(static_cast<float>(engine().time().deltaTime) * s->speed);
  takeTransitions();
  applyPose();
}

void Animator::prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (!controller) return;
  // Kept in controller order because transitions refer to parameters by index; undeclared ones are
  // appended later and shift nothing.
  for (const AnimatorParameter& p : controller->parameters) parameters_.push_back({p.name, p.trigger, p.value});
  // Must come before enter, which reads the event list of the state it enters.
  sortEvents();
  enter(controller->entry, controller->entryAtEnd);
}

void Animator::sortEvents() {
  eventsByState_.assign(controller->states.size(), {});
  for (const AnimationEvent& e : events) {
    int index = controller->findState(e.state);
    if (index < 0) {
      debugLog("Animator on '" + node().path() + "': event state '" + e.state + "' is not a state of its controller (" +
               controller->stateNames() + "); fix the \"events\" of this Animator in the scene");
      continue;
    }
    // Points into `events`, so that vector must not be changed once the animator is prepared.
    eventsByState_[index].push_back(&e);
  }
  // A stable sort keeps events of equal time in their scene order.
  for (auto& list : eventsByState_)
    std::stable_sort(list.begin(), list.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
}

Animator::Parameter* Animator::parameter(const std::string& name, bool trigger) {
  for (Parameter& p : parameters_)
    if (p.name == name) return &p;
  // Kept so that the game reads back what it set, but no transition can use it. Without a
  // controller every parameter is of this kind, so only a controller's animator complains.
  if (controller)
    debugLog("Animator on '" + node().path() + "' has no " + (trigger ? "trigger" : "parameter") + " '" + name +
             "': declare it in the controller's " + (trigger ? "\"triggers\"" : "\"parameters\""));
  parameters_.push_back({name, trigger, false});
  return &parameters_.back();
}

void Animator::enter(int index, bool atEnd) {
  state_ = index;
  const AnimatorState& s = controller->states[index];
  time_ = atEnd ? s.clip.duration : 0;
  rounds_ = 0;
  // A state entered at its end counts its events as already passed, so they do not fire.
  nextEvent_ = atEnd ? eventsByState_[index].size() : 0;
  ++entries_;
  applyPose();
}

void Animator::advance(float seconds) {
  const AnimatorState& s = controller->states[state_];
  float length = s.clip.duration;
  // A loop without length is treated as a single run, because the round loop below would never end
  // for it.
  if (!s.loop || length <= 0) {
    time_ = time_ + seconds + kTimeSlack >= length ? length : time_ + seconds;
    fireEventsUpTo(time_);
    return;
  }
  time_ += seconds;
  // A frame longer than two rounds skips the rounds in between, with their events.
  if (time_ >= 2 * length) {
    // With length 1 and time 3.4, two rounds are added and the time becomes 1.4; the loop below
    // then completes the current round, leaving 0.4 and three rounds in all.
    rounds_ += static_cast<int>(time_ / length) - 1;
    time_ = std::fmod(time_, length) + length;
  }
  while (time_ + kTimeSlack >= length) {
    unsigned entry = entries_;
    fireEventsUpTo(length);
    // The time, rounds and next event now belong to the newly entered state and must not be
    // touched.
    if (entry != entries_) return;
    // The slack can end a round slightly early, which would leave a negative time.
    time_ = std::max(0.0f, time_ - length);
    ++rounds_;
    nextEvent_ = 0;
  }
  fireEventsUpTo(time_);
}

void Animator::fireEventsUpTo(float time) {
  unsigned entry = entries_;
  const auto& list = eventsByState_[state_];
  while (nextEvent_ < list.size() && list[nextEvent_]->time <= time + kTimeSlack) {
    // The index moves on before the call, so a nested state entry can reset it without being
    // overwritten.
    list[nextEvent_++]->calls.invoke();
    if (entry != entries_) return;  // a call changed the state: the rest belong to a clip no longer playing
  }
}

bool Animator::holds(const AnimatorTransition& t) const {
  // An any-state transition is barred from its own target, or it would restart that state at every
  // check while its conditions hold.
  bool fromHere = t.from == AnimatorTransition::kAnyState ? t.to != state_ : t.from == state_;
  if (!fromHere || (t.atEnd && !stateFinished())) return false;
  for (const auto& b : t.bools)
    if (parameters_[b.parameter].value != b.equals) return false;
  for (int trigger : t.triggers)
    if (!parameters_[trigger].value) return false;
  return true;
}

void Animator::takeTransitions() {
  if (!controller) return;
  for (int hop = 0; hop < kMaxChainedTransitions; ++hop) {
    // The first match wins, so the controller's order sets the priority.
    auto taken = std::find_if(controller->transitions.begin(), controller->transitions.end(),
                              [this](const AnimatorTransition& t) { return holds(t); });
    if (taken == controller->transitions.end()) return;
    // Only the taken transition's triggers are used up; others stay set for later checks or the
    // next hop.
    for (int trigger : taken->triggers) parameters_[trigger].value = false;
    enter(taken->to, false);
  }
}

void Animator::applyPose() {
  if (!started_ || state_ < 0) return;
  Pose pose = controller->states[state_].clip.sample(time_);
  RectTransform& rect = node().rect();
  // Computed from the rest pose, not the current position, so repeated calls do not add up. With
  // rest x 20, a parent 800 wide and slide -1, x becomes -780. A property without a track keeps
  // whatever value it last had.
  if (pose.offset || pose.slide)
    rect.anchoredPosition =
        rest_.position + pose.offset.value_or(Vec2{}) + pose.slide.value_or(Vec2{}) * node().parentSize();
  if (pose.scale) rect.scale = rest_.scale * *pose.scale;
  if (pose.alpha && group_) group_->alpha = rest_.groupAlpha * *pose.alpha;
  if (pose.imageAlpha && image_) {
    Color color = image_->color();
    color.a = rest_.imageAlpha * *pose.imageAlpha;
    image_->setColor(color);
  }
}

void Animator::dumpState(nlohmann::json& out) const {
  out["state"] = currentState();
  out["time"] = time_;
  nlohmann::json& params = out["parameters"];
  // Set explicitly so that an animator without parameters dumps an empty object, not null.
  params = nlohmann::json::object();
  for (const Parameter& p : parameters_) params[p.name] = p.value;
}

}  // namespace platform
