#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Registration.h"

namespace platform {

class Node;

// A strip dragged by a finger: while dragged, its content's anchored x (or y, for a
// vertical strip) follows the finger one to one. There is no inertia and no elastic edge;
// a free strip is moved by its owner when released (a carousel snaps it), a bounded one
// keeps its content in reach: no gap opens between the strip's edges and the content,
// whose extent is its rectangle and the drawn texts below it. The drag and pointer events
// are for scene bindings.
class ScrollStrip : public Component {
 public:
  Node* content() const { return content_; }  // the moving child; may be null
  bool dragging() const { return dragging_; }
  bool vertical() const { return vertical_; }
  bool canReact() const;  // active, enabled, canvas groups let it react

  void pointerDown();            // a finger went down on the strip
  void pointerUp();              // that finger went up
  void beginDrag(Vec2 pointer);  // the finger started dragging at `pointer` (pixels)
  void dragTo(Vec2 pointer);     // the finger is now at `pointer`
  void endDrag();                // the finger let go
  // Moves the content `units` layout units the way a finger moving up (or right) drags it,
  // for the wheel and the keys; a bounded strip keeps it in reach.
  void scrollBy(float units);
  void onDisable() override;  // a drag in progress ends

  static void describe(ClassBuilder<ScrollStrip>& c);

 private:
  float& contentPosition() const;  // the content's anchored coordinate along the strip's axis
  void keepInReach() const;

  Node* content_ = nullptr;
  Event onBeginDrag_, onEndDrag_, onPointerDown_, onPointerUp_;
  bool vertical_ = false;
  bool bounded_ = false;
  bool dragging_ = false;
  float startPointer_ = 0;
  float startContent_ = 0;
};

}  // namespace platform
