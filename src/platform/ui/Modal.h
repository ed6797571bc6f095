#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Registration.h"

namespace platform {

class Node;
class SceneTree;

// Marks a popup or a full-screen menu as a modal layer; the dispatcher does the rest.
//  - Open (shown, and its animator's `openParameter` true; without an animator: shown): the
//    topmost open modal in drawing order owns the taps of the whole screen. An invisible
//    backdrop right under it catches every tap aimed at what is drawn before it; its own
//    subtree, and what is drawn after it (a closing popup fading out on top), stay reachable.
//  - Shown but not open (closing, or a menu left "closed, still shown" under another): its
//    controls stop reacting at once, as under a canvas group that is not interactable; its
//    graphics still catch the taps that land on them, and the rest of the screen is free.
//  - Hidden, or letting taps through (a canvas group above it does not block raycasts, as
//    with a panel shown and hidden through its group): no effect.
// Scene data: {"type": "Modal"} on the popup's node (field "openParameter", default "IsOpen").
class Modal : public Component {
 public:
  std::string openParameter = "IsOpen";

  bool open() const;            // shown, and opened by its animator (or has none)
  bool shownButClosed() const;  // shown while closing or closed: its controls do not react

  static void describe(ClassBuilder<Modal>& c);
};

// The open modal drawn last (it owns the screen's taps), or null when none is open.
Modal* topModal(const SceneTree& tree);
// No modal on `node` or its ancestors is shown but closed.
bool modalsAllowInteraction(const Node& node);
// Taps on the screen can reach `node`: no modal is open, or `node` is drawn from the top one
// on (inside it or after it).
// For components that read touches themselves instead of through the dispatcher.
bool reachesTaps(const SceneTree& tree, const Node& node);

}  // namespace platform
