#pragma once

#include <vector>

#include "editor/Categories.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

// The back-layer strip of a category drawn in two parts (shoes, veil): a second strip of
// images holding the back part of every front item, in the same order and spacing. It
// stands wherever the front strip stands, closes when the front panel closes (opening it
// is the scene's business), and hands out the back part of the front carousel's centred item.
class BackLayerCarousel : public platform::Component {
 public:
  platform::RectTransform* frontPanel = nullptr;  // the front carousel's moving strip
  platform::RectTransform* panel = nullptr;       // this back strip
  platform::Node* scrollContent = nullptr;        // parent of the back images
  int minImageNum = 0;                            // the front carousel's centred index, last reported

  void setPosition(int position);   // the front carousel reports its centred index
  platform::Image* getBackImage();  // the back image at minImageNum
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

// Gives each kind of back-layer carousel its own live instance.
template <class Self>
class SingleBackLayerCarousel : public BackLayerCarousel {
 public:
  static inline Self* instance = nullptr;  // the live instance; set when it is created

  void awake() override {
    instance = static_cast<Self*>(this);
    BackLayerCarousel::awake();
  }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

// The live back-layer carousel of that kind; null for none or when the scene has none.
BackLayerCarousel* backCarouselOf(categories::BackCarousel kind);
