#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Registration.h"

namespace platform {

class Node;

// A strip dragged by a finger: while dragged, its content's anchored x (or y, for a
// vertical strip) follows the finger one to one. There is no elastic edge; a free strip is
// moved by its owner when released (a carousel snaps it), a bounded one keeps its content
// in reach: no gap opens between the strip's edges and the content, whose extent is its
// rectangle and the drawn texts below it. With "inertia", a strip let go of while the
// finger was moving glides on at the finger's speed, slowing down (kGlideDecay), until it
// rests or meets an edge; a finger put down on a gliding strip stops it, and while the
// glide is quicker than kCatchSpeed that touch clicks nothing (the player aimed at the
// motion, not at what passed under the finger); a slow drift is caught by a tap that clicks.
// The drag and pointer events are for scene bindings.
class ScrollStrip : public Component {
 public:
  Node* content() const { return content_; }  // the moving child; may be null
  bool dragging() const { return dragging_; }
  bool vertical() const { return vertical_; }
  bool canReact() const;  // active, enabled, canvas groups let it react
  bool gliding() const { return !dragging_ && velocity_ != 0; }
  // The finger's last touch stopped a glide, so it is no tap (the dispatcher asks).
  bool stoppedByFinger() const { return stoppedGlide_; }

  static constexpr float kGlideDecay = 3.5f;     // per second: the speed falls by e^-3.5 a second
  static constexpr float kRestingSpeed = 20;     // pixels a second below which a glide stops
  static constexpr float kCatchSpeed = 150;      // pixels a second: a finger on a quicker glide clicks nothing
  static constexpr double kStillSeconds = 0.08;  // a finger held this long before letting go flings nothing

  void pointerDown();            // a finger went down on the strip
  void pointerUp();              // that finger went up
  void beginDrag(Vec2 pointer);  // the finger started dragging at `pointer` (pixels)
  void dragTo(Vec2 pointer);     // the finger is now at `pointer`
  void endDrag();                // the finger let go
  // Moves the content `units` layout units the way a finger moving up (or right) drags it,
  // for the wheel and the keys; a bounded strip keeps it in reach.
  void scrollBy(float units);
  void update() override;     // one step of a glide
  void onDisable() override;  // a drag in progress ends, a glide stops

  static void describe(ClassBuilder<ScrollStrip>& c);

 private:
  float& contentPosition() const;  // the content's anchored coordinate along the strip's axis
  bool keepInReach() const;        // whether the content had to be moved back into reach
  float pixelsPerUnit() const;

  Node* content_ = nullptr;
  Event onBeginDrag_, onEndDrag_, onPointerDown_, onPointerUp_;
  bool vertical_ = false;
  bool bounded_ = false;
  bool inertia_ = false;
  bool dragging_ = false;
  bool stoppedGlide_ = false;
  float startPointer_ = 0;
  float startContent_ = 0;
  float velocity_ = 0;     // layout units a second, while gliding or dragged
  float lastPointer_ = 0;  // the finger's last position along the axis, and when
  double lastMoveAt_ = 0;
};

}  // namespace platform
