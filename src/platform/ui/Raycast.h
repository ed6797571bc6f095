#pragma once

#include "platform/math/Vec.h"

namespace platform {

class Graphic;
class Node;
class SceneTree;

// The topmost element under `point` (screen pixels, lower-left origin) that catches taps:
// the last one in drawing order among the visible, enabled graphics with raycastTarget on
// whose node rectangle holds the point, inside every mask above it (RectMask), and whose
// canvas groups all block raycasts. While a
// modal layer is open (Modal.h), what is drawn before the top one lies under its backdrop
// and is not hit. Null when nothing is hit.
Graphic* raycast(const SceneTree& tree, Vec2 point);

// The nearest component of kind T on `node` or its ancestors: taps hit an element and go
// to the control it belongs to.
template <class T>
T* handlerFor(Node* node);

}  // namespace platform

#include "platform/scene/Node.h"

namespace platform {

template <class T>
T* handlerFor(Node* node) {
  for (Node* at = node; at; at = at->parent())
    if (T* found = at->getComponent<T>(); found && found->enabled()) return found;
  return nullptr;
}

}  // namespace platform
