#include "platform/ui/ScrollStrip.h"

#include "platform/scene/Node.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

namespace {

const Registration<ScrollStrip> kScrollStrip("ScrollStrip", &ScrollStrip::describe);

// Pixels per layout unit of the content's own anchored position.
float pixelsPerUnit(const Node& content) {
  if (content.parent()) return content.parent()->worldScale().x;
  return content.tree() ? content.tree()->canvasScale() : 1.0f;
}

}  // namespace

void ScrollStrip::describe(ClassBuilder<ScrollStrip>& c) {
  c.field("content", &ScrollStrip::content_);
  c.field("onBeginDrag", &ScrollStrip::onBeginDrag_);
  c.field("onEndDrag", &ScrollStrip::onEndDrag_);
  c.field("onPointerDown", &ScrollStrip::onPointerDown_);
  c.field("onPointerUp", &ScrollStrip::onPointerUp_);
}

bool ScrollStrip::canReact() const { return isActiveAndEnabled() && groupsAllowInteraction(node()); }

void ScrollStrip::pointerDown() { onPointerDown_.invoke(); }

void ScrollStrip::pointerUp() { onPointerUp_.invoke(); }

void ScrollStrip::beginDrag(Vec2 pointer) {
  dragging_ = true;
  startPointerX_ = pointer.x;
  startContentX_ = content_ ? content_->rect().anchoredPosition.x : 0;
  onBeginDrag_.invoke();
}

void ScrollStrip::dragTo(Vec2 pointer) {
  if (!dragging_ || !content_) return;
  content_->rect().anchoredPosition.x = startContentX_ + (pointer.x - startPointerX_) / pixelsPerUnit(*content_);
}

void ScrollStrip::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag_.invoke();
}

void ScrollStrip::onDisable() { endDrag(); }

}  // namespace platform
