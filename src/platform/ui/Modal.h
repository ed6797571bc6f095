#pragma once

#include <optional>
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
//  - Settled (open, its opening clip played to the end, and fully shown since for the scene's
//    settle time, EventDispatcher::settleSeconds): only then do a popup's own controls react.
//    While it opens it owns the screen but takes no tap, so the second tap of a double tap, or
//    a tap on a picture still fading in, decides nothing. A full-screen menu ("fullScreenMenu")
//    replaces the screen rather than standing over it: it is settled as soon as it is open.
//  - Shown but not open (closing, or a menu left "closed, still shown" under another): its
//    controls stop reacting at once, as under a canvas group that is not interactable; its
//    graphics still catch the taps that land on them, and the rest of the screen is free.
//  - Hidden, or letting taps through (a canvas group above it does not block raycasts, as
//    with a panel shown and hidden through its group): no effect.
// Scene data: {"type": "Modal"} on the popup's node (field "openParameter", default "IsOpen";
// "fullScreenMenu", default false).
class Modal : public Component {
 public:
  std::string openParameter = "IsOpen";
  bool fullScreenMenu = false;

  bool open() const;             // shown, and opened by its animator (or has none)
  bool settled() const;          // open and fully shown for the settle time: its controls react
  bool shownButClosed() const;   // shown while closing or closed: its controls do not react
  double fullyShownFor() const;  // seconds since its opening clip ended; 0 while not open or opening

  void update() override;  // notes the frame in which its opening clip is seen ended (after the animators)
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  static void describe(ClassBuilder<Modal>& c);

 private:
  bool openingPlayed() const;  // no opening clip, or the one entered at the opening has ended

  std::optional<double> fullyShownAt_;  // frame time at which it was first seen open and fully shown
  unsigned openedEntry_ = 0;            // the animator's state entry count then: a reopening changes it
};

// The open modal drawn last (it owns the screen's taps), or null when none is open.
Modal* topModal(const SceneTree& tree);
// Every modal on `node` or its ancestors that is shown is settled (open and fully shown).
bool modalsAllowInteraction(const Node& node);
// Taps on the screen can reach `node`: no modal is open, or `node` is drawn from the top one
// on (inside it or after it), and the modals it lies in let their controls react.
// For components that read touches themselves instead of through the dispatcher.
bool reachesTaps(const SceneTree& tree, const Node& node);

}  // namespace platform
