#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Registration.h"

namespace platform {

class Node;

// A horizontal strip dragged by a finger: while dragged, its content's anchored x follows
// the finger one to one. There is no inertia and no elastic edge; whoever owns the strip
// moves it when it is released. The drag and pointer events are for scene bindings.
class ScrollStrip : public Component {
 public:
  Node* content() const { return content_; }  // the moving child; may be null
  bool dragging() const { return dragging_; }
  bool canReact() const;  // active, enabled, canvas groups let it react

  void pointerDown();            // a finger went down on the strip
  void pointerUp();              // that finger went up
  void beginDrag(Vec2 pointer);  // the finger started dragging at `pointer` (pixels)
  void dragTo(Vec2 pointer);     // the finger is now at `pointer`
  void endDrag();                // the finger let go
  void onDisable() override;     // a drag in progress ends

  static void describe(ClassBuilder<ScrollStrip>& c);

 private:
  Node* content_ = nullptr;
  Event onBeginDrag_, onEndDrag_, onPointerDown_, onPointerUp_;
  bool dragging_ = false;
  float startPointerX_ = 0;
  float startContentX_ = 0;
};

}  // namespace platform
