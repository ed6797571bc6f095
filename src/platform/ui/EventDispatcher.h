#pragma once

#include <map>

#include "platform/math/Vec.h"

namespace platform {

class Button;
class InputGate;
class InputState;
class SceneTree;
class ScrollStrip;

// Routes the frame's touches to the scene's controls. A touch that begins and ends on the
// same button, topmost under the finger, clicks it; a touch that moves kDragThreshold
// pixels or more from where it began drags the strip it began on instead, and no longer
// clicks; one that begins on a gliding strip stops it and clicks nothing. A strip follows
// the first finger down on it only: a second finger there moves nothing, and the strip is
// let go of when that first finger lifts. One dispatcher is current at a time; only the
// current one, while enabled, routes.
class EventDispatcher {
 public:
  static constexpr float kDragThreshold = 10;           // pixels between a tap and a drag
  static constexpr double kDefaultSettleSeconds = 0.2;  // a scene that states none

  EventDispatcher() = default;
  ~EventDispatcher();  // stops being current
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  static EventDispatcher* current();  // may be null
  void makeCurrent();
  bool enabled() const { return enabled_; }
  // How long a popup or menu is fully shown before its controls react (Modal::settled); the
  // same for every modal of the scene, stated on its event system.
  double settleSeconds() const { return settleSeconds_; }
  void setSettleSeconds(double seconds) { settleSeconds_ = seconds; }
  void setEnabled(bool on);  // off: touches in progress are let go, nothing reacts
  // Reads one frame of touches; the mouse arrives as finger 0. While `gate` blocks, every
  // finger is let go of, and touches the gate drops are never seen.
  void process(SceneTree& tree, const InputState& input, const InputGate& gate);
  // A finger's tap at `at` (pixels) that goes down and up at once: what a finger would click
  // there is clicked, what covers it or cannot react takes it. For keyboard play.
  void tap(SceneTree& tree, Vec2 at);

 private:
  struct Pointer {
    Vec2 downAt;
    Button* pressed = nullptr;
    ScrollStrip* strip = nullptr;
    bool dragging = false;
  };
  void begin(SceneTree& tree, int finger, Vec2 at);
  void move(SceneTree& tree, Pointer& pointer, Vec2 at);
  void end(SceneTree& tree, Pointer& pointer, Vec2 at, bool cancelled);
  void release(Pointer& pointer);
  void releaseAll();
  void dropVanished(SceneTree& tree);
  bool held(const ScrollStrip* strip) const;  // some finger drags or holds it

  bool enabled_ = true;
  double settleSeconds_ = kDefaultSettleSeconds;
  std::map<int, Pointer> pointers_;
};

}  // namespace platform
