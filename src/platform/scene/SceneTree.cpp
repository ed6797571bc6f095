#include "platform/scene/SceneTree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Guard.h"

namespace platform {

namespace {

template <class F>
void forEachComponent(Node& node, F&& f) {
  // A node's own components come before those of its children. The child count is read again each
  // round, so children appended by f are visited too.
  for (const auto& c : node.components()) f(*c);
  for (std::size_t i = 0; i < node.childCount(); ++i) forEachComponent(*node.childAt(i), f);
}

int updateOrderOf(const Component& c) {
  return c.componentClass() ? c.componentClass()->updateOrder : UpdateOrder::kDefault;
}

// Depth-first search in which an inactive or destroyed node hides its whole subtree, even if a
// node below it has the name.
Node* findByName(Node& node, std::string_view name) {
  if (!node.activeSelf() || node.destroyed()) return nullptr;
  if (node.name() == name) return &node;
  for (const auto& ch : node.children())
    if (Node* found = findByName(*ch, name)) return found;
  return nullptr;
}

}  // namespace

SceneTree::SceneTree() { setScreenSize(1080, 1920); }

SceneTree::~SceneTree() {
  // Each root leaves roots_ before its onDestroy callbacks run, so a search made from them does
  // not meet a half-destroyed tree.
  while (!roots_.empty()) {
    auto root = std::move(roots_.back());
    roots_.pop_back();
    destroyNow(std::move(root));
  }
}

void SceneTree::setScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  layoutStamp_ = nextLayoutStamp();
  // Scale with the screen, matching width and height half-way (in log space), so a
  // screen of another aspect neither crops nor shrinks the layout too much. But never
  // shorter than the layout is drawn for: on a wide screen (a tablet) a shorter canvas
  // pushes the buttons along its edges under the popups centred on it, where the second
  // tap of a double tap on an opener would land on the popup.
  float logW = std::log2(width / kReferenceResolution.x);
  float logH = std::log2(height / kReferenceResolution.y);
  canvasScale_ = std::min(std::exp2((logW + logH) / 2), height / kReferenceResolution.y);
}

Vec2 SceneTree::canvasSize() const { return {screenWidth_ / canvasScale_, screenHeight_ / canvasScale_}; }

void SceneTree::replaceScene(std::string name, std::vector<std::unique_ptr<Node>> roots) {
  std::vector<std::unique_ptr<Node>> kept;
  std::vector<std::unique_ptr<Node>> old;
  for (auto& root : roots_) (root->keepAlive() ? kept : old).push_back(std::move(root));
  // The kept roots go back before anything is destroyed, so onDestroy callbacks still find them.
  // The old roots then go in reverse order.
  roots_ = std::move(kept);
  for (auto it = old.rbegin(); it != old.rend(); ++it) destroyNow(std::move(*it));
  sceneName_ = std::move(name);
  std::size_t firstNew = roots_.size();
  // Attach all new roots before waking the first, so that an awake() can find nodes under the
  // later ones.
  for (auto& root : roots) {
    root->setTree(this);
    roots_.push_back(std::move(root));
  }
  walkDirty_ = true;
  // Goes by index because awake() may add roots and make roots_ reallocate.
  for (std::size_t i = firstNew; i < roots_.size(); ++i) bringToLife(*roots_[i]);
  runStarts();
}

Node& SceneTree::addRoot(std::unique_ptr<Node> root) {
  Node& ref = *root;
  roots_.push_back(std::move(root));
  ref.setTree(this);
  walkDirty_ = true;
  bringToLife(ref);
  return ref;
}

void SceneTree::bringToLife(Node& subtree) {
  forEachComponent(subtree, [this](Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    if (!guarded(c, "awake", [&] { c.awake(); })) switchOff(c, "awake");
  });
  refreshLiveness(subtree);
}

// Runs onEnable/onDisable for every component of the subtree whose live state changed.
void SceneTree::refreshLiveness(Node& subtree) {
  forEachComponent(subtree, [this](Component& c) {
    if (!c.awoken_ || c.inert_) return;
    bool live = c.isActiveAndEnabled();
    if (live == c.live_) return;
    c.live_ = live;
    if (live && !c.started_) startsPending_ = true;
    if (live) {
      guarded(c, "onEnable", [&] { c.onEnable(); });
    } else {
      tasks_.cancelOwnedBy(c);
      guarded(c, "onDisable", [&] { c.onDisable(); });
    }
  });
}

const std::vector<Component*>& SceneTree::walkOrder() {
  if (walkDirty_) {
    walk_.clear();
    updaters_.clear();
    for (const auto& root : roots_)
      forEachComponent(*root, [this](Component& c) {
        walk_.push_back(&c);
        if (!c.componentClass() || c.componentClass()->updates) updaters_.push_back(&c);
      });
    std::stable_sort(updaters_.begin(), updaters_.end(),
                     [](const Component* a, const Component* b) { return updateOrderOf(*a) < updateOrderOf(*b); });
    walkDirty_ = false;
    runningDirty_ = true;
  }
  return walk_;
}

void SceneTree::runStarts() {
  // Nothing became live since the last pass: nothing is waiting to start.
  if (!startsPending_ && !walkDirty_) return;
  startsPending_ = false;
  auto order = walkOrder();  // a copy: start() may add nodes
  for (Component* c : order) {
    if (c->started_ || !c->live_ || c->node().destroyed()) continue;
    c->started_ = true;
    if (!guarded(*c, "start", [&] { c->start(); })) switchOff(*c, "start");
  }
}

// A component whose checks refused its data stops where the contract broke, instead of
// running on half set up: no onDisable (its onEnable may have seen nothing), no more tasks.
void SceneTree::switchOff(Component& c, std::string_view call) {
  c.inert_ = true;
  c.live_ = false;
  tasks_.cancelOwnedBy(c);
  debugLog(std::string(c.className()) + " on '" + c.node().path() + "' is switched off for this scene: its " +
           std::string(call) + " failed");
}

void SceneTree::runUpdates() {
  walkOrder();
  if (runningDirty_) {
    running_.clear();
    std::copy_if(updaters_.begin(), updaters_.end(), std::back_inserter(running_),
                 [](const Component* c) { return c->updating_; });
    runningDirty_ = false;
  }
  auto order = running_;  // a copy: update() may add nodes
  // Liveness is asked at the call: a panel that an earlier update opened updates this frame.
  for (Component* c : order)
    if (c->updating_ && c->started_ && c->live_ && !c->node().destroyed()) guarded(*c, "update", [&] { c->update(); });
}

void SceneTree::pause(bool paused) {
  // Uses the full walk, since a class without an update() may still handle onPause.
  auto order = walkOrder();
  for (Component* c : order)
    if (c->live_ && !c->node().destroyed()) guarded(*c, "onPause", [&] { c->onPause(paused); });
}

Node* SceneTree::findActive(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& root : roots_) {
    if (slash == std::string_view::npos) {
      if (Node* found = findByName(*root, first)) return found;
      continue;
    }
    // For "Menu/Play/Icon" the root must be named "Menu" and is asked for "Play/Icon". If that
    // fails or is inactive, later roots of the same name are tried.
    if (root->name() != first) continue;
    Node* found = root->find(nameOrPath.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

void SceneTree::scheduleDestroy(Node& node) { pendingDestroy_.push_back(&node); }

void SceneTree::flushDestroyed() {
  // Takes the last entry afresh each round, so destroys queued by an onDestroy are handled in this
  // same flush.
  while (!pendingDestroy_.empty()) {
    Node* node = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    std::unique_ptr<Node> owned;
    auto& siblings = node->parent() ? node->parent()->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == node; });
    if (it == siblings.end()) continue;  // already removed with an ancestor
    owned = std::move(*it);
    siblings.erase(it);
    walkDirty_ = true;
    destroyNow(std::move(owned));
  }
}

void SceneTree::destroyNow(std::unique_ptr<Node> node) {
  std::erase(pendingDestroy_, node.get());
  forEachComponent(*node, [this](Component& c) {
    tasks_.forget(c);
    if (c.awoken_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
  });
  // Nodes under the one removed are gone too; forget pending destroys that point into it.
  std::vector<Node*> inside;
  std::function<void(Node&)> gather = [&](Node& n) {
    inside.push_back(&n);
    for (const auto& ch : n.children()) gather(*ch);
  };
  // Gathered after the onDestroy callbacks, so that destroys they queued inside this subtree are
  // dropped as well; those pointers would dangle after the reset below.
  gather(*node);
  std::erase_if(pendingDestroy_, [&](Node* n) { return std::find(inside.begin(), inside.end(), n) != inside.end(); });
  walkDirty_ = true;
  node.reset();
}

}  // namespace platform
