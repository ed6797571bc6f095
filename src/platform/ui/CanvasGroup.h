#pragma once

#include "platform/scene/Component.h"

namespace platform {

class Node;

// Settings for a node and everything below it: an opacity multiplied into every drawing,
// whether controls react, and whether taps are caught at all. Nested groups combine.
class CanvasGroup : public Component {
 public:
  float alpha = 1;             // opacity, 0..1; animators set it directly
  bool interactable = true;    // false: buttons and strips below do not react (taps still caught)
  bool blocksRaycasts = true;  // false: taps pass through everything below

  void setAlpha(float value) { alpha = value; }
  void setInteractable(bool value) { interactable = value; }
  void setBlocksRaycasts(bool value) { blocksRaycasts = value; }
  void dumpState(nlohmann::json& out) const override;  // "alpha", "interactable", "blocksRaycasts"
};

// What the enabled canvas groups on `node` and its ancestors allow.
bool groupsAllowInteraction(const Node& node);  // every group interactable, no modal above closing
bool groupsBlockRaycasts(const Node& node);     // every group catches taps

}  // namespace platform
