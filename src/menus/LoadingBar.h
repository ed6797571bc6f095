#pragma once

#include "platform/scene/Component.h"

// The fill of the loading screen's progress bar: every frame its rectangle spans the part
// of its parent (the bar's track) that the background scene load has done, from the left.
class LoadingBar : public platform::Component {
 public:
  void start() override;   // empty until a load starts
  void update() override;  // follows MenuManager's background load
};
