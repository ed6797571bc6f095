#pragma once

#include <vector>

#include "carousels/LayoutRectField.h"
#include "editor/BackStrip.h"
#include "editor/Categories.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Registration.h"

// The back-layer strip of a category drawn in two parts (shoes, veil): a second strip of
// images holding the back part of every front item, in the same order and spacing. It
// stands wherever the front strip stands, closes when the front panel closes (opening it
// is the scene's business), and hands out the back part of the front carousel's centred item.
class BackLayerCarousel : public platform::Component, public BackStrip {
 public:
  platform::RectTransform* frontPanel = nullptr;  // the front carousel's moving strip
  platform::RectTransform* panel = nullptr;       // this back strip
  platform::Node* scrollContent = nullptr;        // parent of the back images
  int minImageNum = 0;                            // the front carousel's centred index, last reported

  void setPosition(int position) override;   // the front carousel reports its centred index
  platform::Image* getBackImage() override;  // the back image at minImageNum
  const std::vector<platform::Image*>& getImages() { return backImages(); }  // sorted by anchored x

  void awake() override;  // gathers and sorts the back images
  // What the scene must give it ("" when it does): scrollContent, whose children all have an
  // Image. Checked when the scene is built, and again by awake().
  static std::string structureProblem(const BackLayerCarousel& carousel);
  void update() override;  // follows the front strip; closes with its panel

 protected:
  virtual platform::Node* frontNode() const = 0;            // the front carousel's node (its animator)
  virtual std::vector<platform::Image*>& backImages() = 0;  // the subclass's named array
};

// Gives each kind of back-layer carousel its own live instance, which is also the live
// BackStrip of its kind.
template <class Self, categories::BackCarousel Kind>
class SingleBackLayerCarousel : public BackLayerCarousel {
 public:
  static inline Self* instance = nullptr;  // the live instance; set when it is created

  void awake() override {
    instance = static_cast<Self*>(this);
    setLive(Kind, this);
    BackLayerCarousel::awake();
  }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
    if (of(Kind) == this) setLive(Kind, nullptr);
  }
};

// The live back-layer carousel of that kind; null for none or when the scene has none.
inline BackLayerCarousel* backCarouselOf(categories::BackCarousel kind) {
  return dynamic_cast<BackLayerCarousel*>(BackStrip::of(kind));
}

// The scene fields, operation and checks every back-layer carousel registers.
template <class T>
void describeBackLayer(platform::ClassBuilder<T>& c) {
  // After the front carousels and the dispatcher have moved the front strip this frame.
  c.updateOrder(platform::UpdateOrder::kFollows);
  c.field("frontPanel", &T::frontPanel).field("panel", &T::panel).field("scrollContent", &T::scrollContent);
  c.op("setPosition", &T::setPosition);
  c.structureCheck(&BackLayerCarousel::structureProblem);
}
