#pragma once

// The look in progress as the editor's exit sees it: when the player leaves for good, nothing
// is left to continue at the next start. The design controller (designs' GirlClass, a layer
// above) sets `live` while it lives.
class LookKeeper {
 public:
  static inline LookKeeper* live = nullptr;  // the scene's design controller; null without one

  virtual void playerLeaves() = 0;  // "LastDesign" := 0, saved; no later pause writes the last design

 protected:
  LookKeeper() = default;
  LookKeeper(const LookKeeper&) = default;
  LookKeeper& operator=(const LookKeeper&) = default;
  ~LookKeeper() = default;
};
