#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Component;
class SceneTree;

// A value never handed out before, for telling one computed layout frame from another.
std::uint64_t nextLayoutStamp();

// A named element of the scene tree. A node owns its children and its components; it has
// an active flag, and everything under a hidden node is hidden with it. Features live in
// components, not here.
class Node {
 public:
  explicit Node(std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void rename(std::string name) { name_ = std::move(name); }
  std::string path() const;  // names from the root, joined by '/'

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;  // this node and every ancestor active
  void setActive(bool active);     // enables/disables components at once

  Node* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Node* childAt(std::size_t index) const { return children_.at(index).get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* child(std::string_view name) const;     // first direct child with this name
  Node* find(std::string_view path) const;      // descendant by "a/b/c" child names
  Node& addChild(std::unique_ptr<Node> child);  // appended last; attached components come alive
  Node& createChild(std::string name);
  // While a scene is built, before it is in a tree: children made apart moved into place.
  std::vector<std::unique_ptr<Node>> takeChildren();
  void insertChildren(std::size_t index, std::vector<std::unique_ptr<Node>> children);

  // Removes the node at the end of the frame; it is hidden at once.
  void destroy();
  bool destroyed() const { return destroyed_; }

  // Root nodes only: the node survives scene loads.
  void setKeepAlive(bool keep) { keepAlive_ = keep; }
  bool keepAlive() const { return keepAlive_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;  // first of kind T, or null
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive) const;  // self included, pre-order
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& attach(std::unique_ptr<Component> component);

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  Vec2 worldPosition() const;  // the pivot in screen pixels, lower-left origin
  Rect worldRect() const;      // the layout rectangle in screen pixels
  Vec2 worldScale() const;     // pixels per layout unit along x and y
  Vec2 parentSize() const;     // the parent's rectangle size in layout units

  SceneTree* tree() const { return tree_; }

 private:
  friend class SceneTree;
  // A node's own frame in screen pixels: where its pivot lands and how many pixels one
  // layout unit spans, plus its rectangle in its own units around the pivot.
  struct Frame {
    Vec2 origin;
    Vec2 scale;
    Rect local;
  };
  // The frame is kept between calls and made again only when this node's rectangle or the
  // frame it sits in changed; layout code writes rectangles directly, so a cached frame is
  // checked against the rectangle it was made from rather than trusted on a flag.
  struct FrameCache {
    Frame frame;
    RectTransform rect;
    std::uint64_t parentStamp = 0;  // the stamp of the parent's frame (or the canvas) it was made in
    std::uint64_t stamp = 0;        // unique to this computation; 0 = nothing cached
  };
  const Frame& frame() const;
  void setTree(SceneTree* tree);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  bool active_ = true;
  bool keepAlive_ = false;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  RectTransform rect_;
  mutable FrameCache frameCache_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

#include "platform/scene/Component.h"

namespace platform {

template <class T, class... Args>
T& Node::addComponent(Args&&... args) {
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::getComponent() const {
  for (const auto& c : components_)
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  return nullptr;
}

template <class T>
void Node::collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !active_) return;
  for (const auto& c : components_)
    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  for (const auto& ch : children_) ch->collect(out, includeInactive);
}

template <class T>
std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  collect(out, includeInactive);
  return out;
}

}  // namespace platform
