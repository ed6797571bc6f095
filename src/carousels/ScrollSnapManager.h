#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/MyType.h"
#include "platform/Forward.h"
#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace categories {
struct Category;
}  // namespace categories

class ObjectContainer;

// The snap carousel of one category, on the category's panel node (whose name is the
// category name). The player drags the strip or taps the left or right part of the
// screen; at rest the strip eases so that the item nearest the centre marker sits on it,
// and every frame in which it is not dragged and its panel is open ("IsOpen") the centred
// item is handed to GameManager.
// Lock overlays and backgrounds show which items are not owned: the centred item's every
// frame, every item's whenever the store was written since they were last looked at.
//
// Two measures are kept apart: world x (pixels) only for the distance to the centre,
// anchored x (layout units, inside each element's own parent) for sorting, spacing and
// moving the strip. The scene lays the strip out so that item 0 is centred at anchored x 0.
class ScrollSnapManager : public platform::Component {
 public:
  static constexpr float kTapSlop = 10;  // pixels a tap may move horizontally

  float speed = 10;                            // easing factor of the snap
  platform::Node* scrollContent = nullptr;     // the moving strip: items and "BgHolder"
  platform::Node* center = nullptr;            // marker whose world x is the snap target
  platform::RectTransform* panel = nullptr;    // layout rectangle of scrollContent
  std::vector<platform::Image*> images;        // the items, by anchored x
  std::vector<platform::Image*> bgImages;      // backgrounds from "BgHolder", by anchored x
  std::vector<platform::Image*> lockedImage;   // each item's "LockItem" overlay, by anchored x
  std::vector<float> distance;                 // per item, world distance to the centre; while it moves
  bool dragging = false;                       // between begin-drag and end-drag
  int imageDistance = 0;                       // item spacing, layout units
  int minImageNum = 0;                         // index of the centred item
  platform::Node* obj = nullptr;               // own node; its name is the category
  platform::Node* hairPreview = nullptr;       // preview hair image ("HairstylePanel" only)
  ObjectContainer* objectContainer = nullptr;  // the stages' holder, taken at start
  bool touched = false;                        // a tap step ran this frame: no easing
  int mouseX = 0;                              // screen x of the last tap step
  platform::Vec2 touchOrigin{0, 0};            // where the current touch began; x = -1 between touches
  MyType data;                                 // the record handed over; refilled in place
  int startPosition = 0;                       // strip's anchored x at creation, restored on disable

  void awake() override;      // gathers and sorts the items, overlays and backgrounds; finds its row
  void start() override;      // marks owned items, prepares the record and the spacing
  void update() override;     // the snap step
  void onDisable() override;  // strip back to startPosition; dress-up hands shown

  void StartDrag();                // bound to the strip's begin-drag event
  void EndDrag();                  // bound to the strip's end-drag event
  void mouseDown();                // bound to pointer-down; nothing to do
  void mouseUp();                  // bound to pointer-up; nothing to do
  void MoveScroll();               // the tap step: one item left or right by mouseX
  void LerpToImage(int position);  // one easing step toward anchored x `position`
  void setData(int position);      // refills data from item `position`
  // Lock overlay and background of item `position` follow ownership of `name` + " " + `color`;
  // with t false the dress-up hands layer is shown exactly when the item is owned.
  void CheckForLocked(const std::string& name, const std::string& color, int position, bool t);
  const categories::Category* category() const { return category_; }  // its row; null for a name of no category

  // Sorts the first arraySize elements by anchored x in place (shell sort, gaps 2 then 1;
  // equal keys keep their order) and returns the same array.
  static std::vector<platform::Image*>& shellSort(std::vector<platform::Image*>& numbers, int arraySize);
  // The index of the smallest distance; on equal distances the higher index.
  static int nearestItem(const std::vector<float>& distances);
  // What the scene must give a carousel ("" when it does): scrollContent, at least two items
  // (the spacing is measured between the first two), each with an Image and a child
  // "LockItem" with an Image and a Button. Checked when the scene is built, and again by awake().
  static std::string structureProblem(const ScrollSnapManager& carousel);

 private:
  // An item's colour text and store key, made again only when its sprite or colour changes,
  // so the frame does no formatting.
  struct ItemKey {
    std::string sprite;
    platform::Color color;
    std::string colorText;
    std::string key;  // sprite + " " + colour text
  };
  const ItemKey& keyOf(int position);

  void findCentredItem();
  void enableCentredLock();
  void detectTap();
  void detectKeys();
  void restingStep();
  void draggingStep();
  void checkItem(int position, bool t);  // CheckForLocked with the item's cached key
  void showEveryLock();                  // every item's lock and background, without the hands
  void showOwnership(int position, bool owned, bool t);
  void setHandsShown(bool shown);
  bool panelOpen() const;  // the panel's animator has "IsOpen" (a carousel without one counts as open)

  std::vector<platform::Button*> lockButtons_;      // the Button of each lockedImage entry
  std::vector<ItemKey> itemKeys_;                   // per item
  const categories::Category* category_ = nullptr;  // this carousel's row, by its node's name (awake)
  // Where the strip and the centre marker stood when the distances were last measured: while
  // neither moves (a strip at rest) no item's distance can change, so none is read again.
  // Items are laid out once by the scene and never move inside their strip on their own.
  struct Placement {
    platform::Vec2 strip{0, 0};
    platform::Vec2 scale{0, 0};
    float centre = 0;
    bool operator==(const Placement&) const = default;
  };
  std::optional<Placement> measuredAt_;
  std::uint64_t locksShownAt_ = 0;                // the store's revision when every lock was last shown
  int enabledLock_ = -1;                          // the item whose lock button was last made the pressable one
  const platform::Animator* animator_ = nullptr;  // the panel's animator, if it has one
};
