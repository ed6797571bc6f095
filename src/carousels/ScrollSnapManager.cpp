#include "carousels/ScrollSnapManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "bridge/Input.h"
#include "editor/BackStrip.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/ObjectContainer.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Raycast.h"

namespace {

const platform::Registration<ScrollSnapManager> kScrollSnap("ScrollSnapManager", [](auto& c) {
  c.field("speed", &ScrollSnapManager::speed)
      .required("scrollContent", &ScrollSnapManager::scrollContent)
      .field("center", &ScrollSnapManager::center)
      .field("hairPreview", &ScrollSnapManager::hairPreview)
      .op("StartDrag", &ScrollSnapManager::StartDrag)
      .op("EndDrag", &ScrollSnapManager::EndDrag)
      .op("mouseDown", &ScrollSnapManager::mouseDown)
      .op("mouseUp", &ScrollSnapManager::mouseUp)
      .op("MoveScroll", &ScrollSnapManager::MoveScroll)
      .op("LerpToImage", &ScrollSnapManager::LerpToImage)
      .op("setData", &ScrollSnapManager::setData)
      .structureCheck(&ScrollSnapManager::structureProblem);
});

using categories::Category;

const std::string kIsOpen = "IsOpen";

float anchoredX(const platform::Image* image) { return image->node().rect().anchoredPosition.x; }

// The image elements of the holder's subtree whose nodes are switched on, the holder's own first.
void gatherActiveImages(const platform::Node& node, std::vector<platform::Image*>& out) {
  // A switched-off node ends the walk here, so its children are left out even when they are
  // switched on themselves.
  if (!node.activeSelf()) return;
  for (const auto& c : node.components())
    if (auto* image = dynamic_cast<platform::Image*>(c.get())) out.push_back(image);
  for (const auto& child : node.children()) gatherActiveImages(*child, out);
}

[[noreturn]] void badScene(const platform::Node& carousel, const std::string& problem) {
  throw std::runtime_error("ScrollSnapManager on '" + carousel.path() + "': " + problem +
                           " (fix the carousel's scene file)");
}

}  // namespace

// Sorts in place by ascending anchored x: an insertion sort with gap 2, then gap 1. The gap 1 pass
// alone guarantees the order; the first one only shortens its moves. For x values 300, 200, 100
// the gap 2 pass swaps the ends and leaves nothing to move. arraySize must not exceed the vector's
// size.
std::vector<platform::Image*>& ScrollSnapManager::shellSort(std::vector<platform::Image*>& numbers, int arraySize) {
  for (int gap = 2; gap > 0; gap /= 2) {
    for (int i = 0; i < arraySize; ++i) {
      platform::Image* t = numbers[i];
      int j = i;
      for (; j >= gap && anchoredX(numbers[j - gap]) > anchoredX(t); j -= gap) numbers[j] = numbers[j - gap];
      numbers[j] = t;
    }
  }
  return numbers;
}

// Ties go to the later item because of the <=: distances 120, 40, 40 give index 2. An empty list
// gives 0, which is then no valid index.
int ScrollSnapManager::nearestItem(const std::vector<float>& distances) {
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(distances.size()); ++i)
    if (distances[i] <= distances[nearest]) nearest = i;
  return nearest;
}

std::string ScrollSnapManager::structureProblem(const ScrollSnapManager& carousel) {
  if (!carousel.scrollContent) return "scrollContent is not set";
  std::size_t items = 0;
  for (const auto& child : carousel.scrollContent->children()) {
    if (child->name() == "BgHolder") continue;
    ++items;
    if (!child->getComponent<platform::Image>()) return "item '" + child->name() + "' has no Image";
    const platform::Node* lock = child->child("LockItem");
    if (!lock || !lock->getComponent<platform::Image>() || !lock->getComponent<platform::Button>())
      return "item '" + child->name() + "' needs a child \"LockItem\" with an Image and a Button";
  }
  if (items < 2) return "a carousel needs at least two items to measure their spacing, it has " + std::to_string(items);
  return "";
}

void ScrollSnapManager::awake() {
  if (std::string problem = structureProblem(*this); !problem.empty()) badScene(node(), problem);
  panel = &scrollContent->rect();
  category_ = categories::named(node().name());
  const platform::Node* holder = nullptr;
  images.clear();
  for (const auto& child : scrollContent->children()) {
    if (child->name() == "BgHolder")
      holder = child.get();
    else
      images.push_back(child->getComponent<platform::Image>());
  }
  lockedImage.clear();
  for (auto* item : images) lockedImage.push_back(item->node().child("LockItem")->getComponent<platform::Image>());
  bgImages.clear();
  if (holder) {
    gatherActiveImages(*holder, bgImages);
    shellSort(bgImages, static_cast<int>(bgImages.size()));
  }
  shellSort(lockedImage, static_cast<int>(lockedImage.size()));
  shellSort(images, static_cast<int>(images.size()));
  lockButtons_.clear();
  for (auto* overlay : lockedImage) lockButtons_.push_back(overlay->node().getComponent<platform::Button>());
  itemKeys_.assign(images.size(), ItemKey{});
  startPosition = static_cast<int>(panel->anchoredPosition.x);
}

void ScrollSnapManager::start() {
  showEveryLock();
  data = MyType{};
  touched = false;
  obj = &node();
  animator_ = node().getComponent<platform::Animator>();
  platform::debugLog(obj->name());
  distance.assign(images.size(), 0.0f);
  objectContainer = ObjectContainer::instance;
  imageDistance = static_cast<int>(std::abs(anchoredX(images[1]) - anchoredX(images[0])));
}

void ScrollSnapManager::update() {
  if (platform::engine().store().revision() != locksShownAt_) showEveryLock();
  findCentredItem();
  detectTap();
  detectKeys();
  enableCentredLock();
  if (dragging)
    draggingStep();
  else
    restingStep();
}

void ScrollSnapManager::findCentredItem() {
  const float centreX = center->worldPosition().x;
  const Placement now{scrollContent->worldPosition(), scrollContent->worldScale(), centreX};
  if (measuredAt_ == now && distance.size() == images.size()) return;
  measuredAt_ = now;
  for (std::size_t i = 0; i < images.size(); ++i) distance[i] = std::abs(centreX - images[i]->node().worldPosition().x);
  minImageNum = nearestItem(distance);
}

// Only the centred item's lock can be pressed: the buttons change when another item is centred.
void ScrollSnapManager::enableCentredLock() {
  if (enabledLock_ == minImageNum) return;
  for (int i = 0; i < static_cast<int>(lockButtons_.size()); ++i) lockButtons_[i]->setInteractable(i == minImageNum);
  enabledLock_ = minImageNum;
}

// A touch that ends within kTapSlop pixels of where it began, having begun in the middle
// band of the screen, steps the strip by one item. Nothing is looked at while the panel is
// closing, the dress-up purchase panel is shown or an open popup or menu above the carousel
// owns the taps.
namespace {

// A button that cannot react does not count, so a tap on it can still step the strip.
bool onButton(platform::Vec2 at) {
  platform::Graphic* hit = platform::raycast(platform::engine().tree(), at);
  platform::Button* button = platform::handlerFor<platform::Button>(hit ? &hit->node() : nullptr);
  return button && button->canReact();
}

}  // namespace

void ScrollSnapManager::detectTap() {
  if (Input::touchCount < 1) return;
  platform::debugLog(std::to_string(Input::touchCount));
  const platform::Node* buyPanel = objectContainer ? objectContainer->buyPanelDressUp : nullptr;
  if (buyPanel && buyPanel->activeSelf()) return;
  if (!panelOpen() || !platform::reachesTaps(platform::engine().tree(), node())) return;
  const platform::Touch& touch = Input::touches.front();
  if (touch.phase == platform::TouchPhase::Began) {
    // A touch that begins on a button (the centred item's lock sign) presses it; it is no step.
    touchOrigin = onButton(touch.position) ? platform::Vec2{-1, touch.position.y} : touch.position;
  } else if (touch.phase == platform::TouchPhase::Ended && touchOrigin.x >= 0) {
    const float height = static_cast<float>(platform::engine().tree().screenHeight());
    bool still = std::abs(touch.position.x - touchOrigin.x) < kTapSlop;
    bool inBand = touchOrigin.y > height / 6 && touchOrigin.y < 5 * height / 6;
    if (still && inBand) {
      mouseX = static_cast<int>(touchOrigin.x);
      MoveScroll();
      touched = true;
    }
    touchOrigin.x = -1;
  }
}

// On a desktop the arrow keys and the mouse wheel step the open carousel as a tap on that
// side of the screen would.
void ScrollSnapManager::detectKeys() {
  float wheel = Input::mouseScrollDelta.x - Input::mouseScrollDelta.y;  // away from the player: the previous item
  int side = 0;
  if (Input::GetKeyDown(platform::kKeyRight) || wheel > 0) side = 1;
  // Tested second, so left wins when both sides are asked for in one frame.
  if (Input::GetKeyDown(platform::kKeyLeft) || wheel < 0) side = -1;
  // Most frames have no key: the walk for an open popup above is made only when one is pressed.
  if (side == 0) return;
  // A tap that stepped earlier in this frame has set touched; a second MoveScroll() would work
  // from the same outdated minImageNum.
  if (!panelOpen() || touched || !platform::reachesTaps(platform::engine().tree(), node())) return;
  const platform::Node* buyPanel = objectContainer ? objectContainer->buyPanelDressUp : nullptr;
  if (buyPanel && buyPanel->activeSelf()) return;
  int width = platform::engine().tree().screenWidth();
  // MoveScroll() only compares mouseX with half the screen width, so the two edge columns stand
  // for the sides.
  mouseX = side > 0 ? width - 1 : 0;
  MoveScroll();
  touched = true;
}

void ScrollSnapManager::restingStep() {
  setHandsShown(true);
  int c = minImageNum;
  if (const Category* category = category_) {
    if (category->carousel.previewsHair) {
      if (auto* preview = hairPreview ? hairPreview->getComponent<platform::Image>() : nullptr) {
        preview->setSprite(images[c]->sprite());
        preview->setColor(images[c]->color());
      }
    }
    checkItem(c, !category->carousel.handsFollowAtRest);
    setData(c);
    if (BackStrip* back = BackStrip::of(category->backCarousel)) back->setPosition(c);
  }
  // A panel that is closing keeps running for its close animation but hands nothing over.
  if (GameManager::instance && panelOpen()) GameManager::instance->setData(data);
  if (touched) {
    touched = false;
    return;
  }
  LerpToImage(-(imageDistance * minImageNum));
}

// While dragged only the lock of the item under the centre follows the finger.
void ScrollSnapManager::draggingStep() {
  const Category* category = category_;
  checkItem(minImageNum, !(category && category->carousel.handsFollowDragged));
  // Must follow checkItem(), which can show the hands again for an owned item.
  if (category && category->carousel.hidesHandsDragged) setHandsShown(false);
}

// A carousel without an animator counts as open.
bool ScrollSnapManager::panelOpen() const { return !animator_ || animator_->getBool(kIsOpen); }

void ScrollSnapManager::StartDrag() { dragging = true; }

void ScrollSnapManager::EndDrag() { dragging = false; }

void ScrollSnapManager::mouseDown() {}

void ScrollSnapManager::mouseUp() {}

// Jumps one spacing at once; positions are truncated before they are compared, as the
// rest positions are whole layout units.
void ScrollSnapManager::MoveScroll() {
  // On a screen 720 wide, mouseX 500 lies past the half at 360 and selects the next item. With
  // items at 300 and 600 and the strip at -300, the step is 300 and the strip goes to -600. At
  // either end of the list nothing moves.
  int half = platform::engine().tree().screenWidth() / 2;
  auto truncated = [](float x) { return static_cast<int>(x); };
  int here = truncated(anchoredX(images[minImageNum]));
  if (mouseX > half) {
    if (minImageNum >= static_cast<int>(images.size()) - 1) return;
    platform::debugLog("Desno");
    int step = std::abs(truncated(anchoredX(images[minImageNum + 1])) - here);
    panel->anchoredPosition.x = static_cast<float>(truncated(panel->anchoredPosition.x) - step);
  } else {
    if (minImageNum == 0) return;
    platform::debugLog("Levo");
    int step = std::abs(truncated(anchoredX(images[minImageNum - 1])) - here);
    panel->anchoredPosition.x = static_cast<float>(truncated(panel->anchoredPosition.x) + step);
  }
}

// Covers a share of the remaining way per call, so the strip slows down near its target. With
// speed 10 and a frame of 0.02 s, t is 0.2 and a strip at 0 heading for -300 moves to -60. The
// clamp makes a long frame land on the target instead of overshooting it.
void ScrollSnapManager::LerpToImage(int position) {
  float a = panel->anchoredPosition.x;
  float t = std::clamp(static_cast<float>(platform::engine().time().deltaTime) * speed, 0.0f, 1.0f);
  panel->anchoredPosition.x = a + (static_cast<float>(position) - a) * t;
}

void ScrollSnapManager::setData(int position) {
  // A bound call may name any number; only an item of this carousel is handed over.
  if (position < 0 || static_cast<std::size_t>(position) >= images.size() || !images[position]) {
    platform::debugLog("setData: " + node().name() + " has no item " + std::to_string(position));
    return;
  }
  const platform::Image* item = images[position];
  data.objName = obj->name();
  data.category = category_;
  data.itemName = item->spriteName();
  data.image = images[position];
  data.color = keyOf(position).colorText;
}

// Rebuilds the texts only when the sprite or colour has changed, as the item under the centre is
// asked for frame after frame. An empty key means not built yet, since a built one holds at least
// the space. position must be a valid index, and the reference lasts only until awake() refills
// itemKeys_.
const ScrollSnapManager::ItemKey& ScrollSnapManager::keyOf(int position) {
  const platform::Image* item = images[position];
  ItemKey& cached = itemKeys_[position];
  if (cached.key.empty() || cached.sprite != item->spriteName() || cached.color != item->color()) {
    cached.sprite = item->spriteName();
    cached.color = item->color();
    cached.colorText = platform::toColorString(cached.color);
    cached.key = cached.sprite + " " + cached.colorText;
  }
  return cached;
}

// Looks up the same form of key as checkItem(), but from the caller's texts, so color must be
// spelled as platform::toColorString spells it.
void ScrollSnapManager::CheckForLocked(const std::string& name, const std::string& color, int position, bool t) {
  showOwnership(position, platform::engine().store().hasKey(name + " " + color), t);
}

// The lock and the background are visible while the item is not owned. With t true the hands stay
// as they are; with false they are shown only for an owned item.
void ScrollSnapManager::showOwnership(int position, bool owned, bool t) {
  lockedImage[position]->node().setActive(!owned);
  // A carousel with fewer backgrounds than items simply has no background to toggle.
  if (position < static_cast<int>(bgImages.size())) bgImages[position]->node().setActive(!owned);
  if (!t) setHandsShown(owned);
}

// Every item, not only the centred one: an item that became owned beside it (a purchase,
// an item granted) is seen unlocked at once.
void ScrollSnapManager::showEveryLock() {
  for (int i = 0; i < static_cast<int>(images.size()); ++i) checkItem(i, true);
  locksShownAt_ = platform::engine().store().revision();
}

void ScrollSnapManager::checkItem(int position, bool t) {
  showOwnership(position, platform::engine().store().hasKey(keyOf(position).key), t);
}

// Puts the strip back where awake() found it, less any fraction, and shows the hands again in case
// a drag or an item not owned had hidden them.
void ScrollSnapManager::onDisable() {
  if (panel) panel->anchoredPosition.x = static_cast<float>(startPosition);
  setHandsShown(true);
}

void ScrollSnapManager::setHandsShown(bool shown) {
  if (objectContainer && objectContainer->hands.dressUp) objectContainer->hands.dressUp->setActive(shown);
}
