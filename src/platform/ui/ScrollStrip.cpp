#include "platform/ui/ScrollStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

const Registration<ScrollStrip> kScrollStrip("ScrollStrip", &ScrollStrip::describe);

// Pixels per layout unit of the content's own anchored position.
float unitPixels(const Node& content, bool vertical) {
  if (content.parent()) return vertical ? content.parent()->worldScale().y : content.parent()->worldScale().x;
  return content.tree() ? content.tree()->canvasScale() : 1.0f;
}

Rect unite(Rect a, Rect b) {
  if (b.width <= 0 || b.height <= 0) return a;
  const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 high{std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The content's rectangle grown by the texts drawn below it (a long text overflows its box).
Rect extent(const Node& content) {
  Rect all = content.worldRect();
  for (const Text* text : content.getComponentsInChildren<Text>(false)) all = unite(all, text->drawnRect());
  return all;
}

// How far content spanning [low, high] must move so that it covers [viewLow, viewHigh] from
// its start (the top of a vertical strip, the left of a horizontal one) as far as it reaches.
float correction(float low, float high, float viewLow, float viewHigh, bool startIsHigh) {
  if (high - low <= viewHigh - viewLow) return startIsHigh ? viewHigh - high : viewLow - low;
  if (low > viewLow) return viewLow - low;
  if (high < viewHigh) return viewHigh - high;
  return 0;
}

}  // namespace

void ScrollStrip::describe(ClassBuilder<ScrollStrip>& c) {
  c.field("content", &ScrollStrip::content_);
  c.field("onBeginDrag", &ScrollStrip::onBeginDrag_);
  c.field("onEndDrag", &ScrollStrip::onEndDrag_);
  c.field("onPointerDown", &ScrollStrip::onPointerDown_);
  c.field("onPointerUp", &ScrollStrip::onPointerUp_);
  c.field("vertical", &ScrollStrip::vertical_);
  c.field("bounded", &ScrollStrip::bounded_);
  c.field("inertia", &ScrollStrip::inertia_);
}

float ScrollStrip::pixelsPerUnit() const { return unitPixels(*content_, vertical_); }

float& ScrollStrip::contentPosition() const {
  return vertical_ ? content_->rect().anchoredPosition.y : content_->rect().anchoredPosition.x;
}

bool ScrollStrip::keepInReach() const {
  const Rect view = node().worldRect();
  const Rect all = extent(*content_);
  const float shift = vertical_ ? correction(all.y, all.y + all.height, view.y, view.y + view.height, true)
                                : correction(all.x, all.x + all.width, view.x, view.x + view.width, false);
  contentPosition() += shift / pixelsPerUnit();
  return shift != 0;
}

bool ScrollStrip::canReact() const { return isActiveAndEnabled() && groupsAllowInteraction(node()); }

void ScrollStrip::pointerDown() {
  stoppedGlide_ = gliding() && content_ && std::abs(velocity_) * pixelsPerUnit() >= kCatchSpeed;
  velocity_ = 0;
  onPointerDown_.invoke();
}

void ScrollStrip::pointerUp() { onPointerUp_.invoke(); }

void ScrollStrip::beginDrag(Vec2 pointer) {
  dragging_ = true;
  startPointer_ = vertical_ ? pointer.y : pointer.x;
  startContent_ = content_ ? contentPosition() : 0;
  lastPointer_ = startPointer_;
  lastMoveAt_ = frameTime().time;
  velocity_ = 0;
  onBeginDrag_.invoke();
}

// The finger's speed is measured over each frame it moved in, so the glide carries on at
// the pace of the drag's end, not its average.
void ScrollStrip::dragTo(Vec2 pointer) {
  if (!dragging_ || !content_) return;
  const float along = vertical_ ? pointer.y : pointer.x;
  const double now = frameTime().time;
  if (along != lastPointer_ && now > lastMoveAt_) {
    velocity_ = static_cast<float>((along - lastPointer_) / (now - lastMoveAt_)) / pixelsPerUnit();
    lastPointer_ = along;
    lastMoveAt_ = now;
  }
  contentPosition() = startContent_ + (along - startPointer_) / pixelsPerUnit();
  if (bounded_) keepInReach();
}

void ScrollStrip::update() {
  if (dragging_ || !gliding()) return;
  if (!content_) {
    velocity_ = 0;
    return;
  }
  const auto dt = static_cast<float>(frameTime().deltaTime);
  contentPosition() += velocity_ * dt;
  velocity_ *= std::exp(-kGlideDecay * dt);
  const bool metEdge = bounded_ && keepInReach();
  if (metEdge || std::abs(velocity_) * pixelsPerUnit() < kRestingSpeed) velocity_ = 0;
}

void ScrollStrip::scrollBy(float units) {
  if (!content_ || dragging_) return;
  velocity_ = 0;
  contentPosition() += units;
  if (bounded_) keepInReach();
}

void ScrollStrip::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (!inertia_ || frameTime().time - lastMoveAt_ > kStillSeconds) velocity_ = 0;
  onEndDrag_.invoke();
}

void ScrollStrip::onDisable() {
  endDrag();
  velocity_ = 0;
}

}  // namespace platform
