#pragma once

#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Lays out a sequence the way the language reads it: while the language is read from right
// to left, each of `nodes`, and each child of `rows`, sits at its mirror image in its
// parent (the first of a row at the right). Pictures and texts are not turned round.
class RightToLeftMirror : public platform::Component {
 public:
  std::vector<platform::Node*> rows;   // every child of each is mirrored
  std::vector<platform::Node*> nodes;  // each is mirrored

  void onEnable() override;  // a panel opens laid out for the language
  void update() override;    // follows a language chosen meanwhile

 private:
  void follow();

  bool mirrored_ = false;  // as the scene lays them out: left to right
};
