#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Node.h"
#include "platform/task/TaskScheduler.h"

namespace platform {

// The loaded scene: its root nodes, the nodes kept alive across loads, the canvas they are
// laid out on, and the lifecycle rules. Changes to the tree made while it is being walked
// take effect safely: new nodes join the next walk, destroyed ones leave at the end of the frame.
class SceneTree {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  SceneTree();
  ~SceneTree();

  void setScreenSize(int width, int height);  // pixels; the canvas scales to fit
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  float canvasScale() const { return canvasScale_; }          // pixels per layout unit
  Vec2 canvasSize() const;                                    // the screen in layout units
  std::uint64_t layoutStamp() const { return layoutStamp_; }  // changes with the screen size

  const std::string& sceneName() const { return sceneName_; }
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  // Replaces the scene: roots kept alive stay, every other node is destroyed, then the new
  // roots are created, enabled and started.
  void replaceScene(std::string name, std::vector<std::unique_ptr<Node>> roots);
  Node& addRoot(std::unique_ptr<Node> root);  // joins the scene now; started before the next frame

  Node* findActive(std::string_view nameOrPath) const;  // first active node by name, or "a/b" path
  template <class T>
  T* findFirst() const;  // first active, enabled component of kind T
  template <class T>
  std::vector<T*> findAll(bool includeInactive) const;

  // The frame's phases, called by the engine in this order.
  void runStarts();         // start() of components that are live and not yet started
  void runUpdates();        // update() of live components: by their class's update order, then tree order
  void flushDestroyed();    // removes nodes destroyed during the frame
  void pause(bool paused);  // onPause on every live component

  TaskScheduler& tasks() { return tasks_; }

  // Called by Node and Component.
  void bringToLife(Node& subtree);
  void refreshLiveness(Node& subtree);
  void structureChanged() { walkDirty_ = true; }
  void updatingChanged() { runningDirty_ = true; }  // a component left the update walk or came back
  void scheduleDestroy(Node& node);

 private:
  void destroyNow(std::unique_ptr<Node> node);
  void switchOff(Component& c, std::string_view call);  // awake() or start() threw: the component is inert
  const std::vector<Component*>& walkOrder();           // tree order; also sorts updaters_ by update order

  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  float canvasScale_ = 1;
  std::uint64_t layoutStamp_ = 0;
  std::string sceneName_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Node*> pendingDestroy_;
  std::vector<Component*> walk_;
  std::vector<Component*> updaters_;  // the part of walk_ whose class has an update(), by update order
  std::vector<Component*> running_;   // the updaters that are updating(), in the same order
  bool walkDirty_ = true;
  bool runningDirty_ = true;
  bool startsPending_ = true;  // a component became live that has not started yet
  TaskScheduler tasks_;
};

template <class T>
T* SceneTree::findFirst() const {
  for (const auto& root : roots_)
    for (T* c : root->getComponentsInChildren<T>(false))
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> SceneTree::findAll(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) {
    auto part = root->getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace platform
