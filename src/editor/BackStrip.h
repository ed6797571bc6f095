#pragma once

#include "editor/Categories.h"
#include "platform/Forward.h"

// The back strip of a category drawn in two parts (shoes, veil) as the editor and the others
// use it: the front carousel tells it which item is centred, and it hands out that item's
// back part. The back-layer carousels (carousels/, a layer above) put themselves here by
// kind while they live.
class BackStrip {
 public:
  static BackStrip* of(categories::BackCarousel kind);  // the live strip of that kind; null for none

  virtual void setPosition(int position) = 0;   // the front carousel reports its centred index
  virtual platform::Image* getBackImage() = 0;  // the back image of that item

 protected:
  static void setLive(categories::BackCarousel kind, BackStrip* strip);  // null: that kind's strip is gone
  BackStrip() = default;
  BackStrip(const BackStrip&) = default;
  BackStrip& operator=(const BackStrip&) = default;
  ~BackStrip() = default;
};
