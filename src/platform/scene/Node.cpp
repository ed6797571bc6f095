/*
 * Links nodes into a hierarchy and works out where each one lands on the screen. Changes to
 * liveness or structure update the node's own fields first and then tell the SceneTree, if there
 * is one, so that it sees the new state. Screen positions are computed on demand: frame() climbs
 * to the root, and each level reuses its cached frame while its rectangle and its parent's stamp
 * are unchanged.
 */
#include "platform/scene/Node.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneTree.h"

namespace platform {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_ || n->destroyed_) return false;
  return true;
}

void Node::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (tree_) tree_->refreshLiveness(*this);
}

Node* Node::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// An empty path gives this node itself, and a name that is not found ends the walk with null.
Node* Node::find(std::string_view path) const {
  const Node* at = this;
  while (at && !path.empty()) {
    auto slash = path.find('/');
    at = at->child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node& Node::addChild(std::unique_ptr<Node> child) {
  Node& ref = *child;
  // The child is linked to its parent, and its whole subtree gets the tree pointer, before
  // bringToLife() runs, so that anything run there finds both links set.
  child->parent_ = this;
  children_.push_back(std::move(child));
  if (tree_) {
    ref.setTree(tree_);
    tree_->structureChanged();
    tree_->bringToLife(ref);
  }
  return ref;
}

Node& Node::createChild(std::string name) { return addChild(std::make_unique<Node>(std::move(name))); }

std::vector<std::unique_ptr<Node>> Node::takeChildren() {
  if (tree_) throw std::logic_error("takeChildren() is for nodes not yet in a tree");
  for (auto& child : children_) child->parent_ = nullptr;
  return std::exchange(children_, {});
}

void Node::insertChildren(std::size_t index, std::vector<std::unique_ptr<Node>> children) {
  if (tree_) throw std::logic_error("insertChildren() is for nodes not yet in a tree");
  if (index > children_.size()) throw std::out_of_range("insertChildren() past the last child");
  for (auto& child : children) child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(children.begin()),
                   std::make_move_iterator(children.end()));
}

void Node::destroy() {
  if (destroyed_) return;
  // Set before refreshLiveness(), because activeInHierarchy() counts a destroyed node as inactive.
  // Outside a tree this flag is all that changes.
  destroyed_ = true;
  if (!tree_) return;
  tree_->refreshLiveness(*this);
  tree_->scheduleDestroy(*this);
}

Component& Node::attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  if (!component->class_) {
    // typeid has to look at the object through a reference to give its derived class rather than
    // Component.
    const Component& c = *component;
    component->class_ = ComponentRegistry::global().find(typeid(c));
  }
  components_.push_back(std::move(component));
  Component& ref = *components_.back();
  if (tree_) {
    tree_->structureChanged();
    tree_->bringToLife(*this);
  }
  return ref;
}

void Node::setTree(SceneTree* tree) {
  tree_ = tree;
  for (auto& c : children_) c->setTree(tree);
}

std::uint64_t nextLayoutStamp() {
  static std::atomic<std::uint64_t> next{2};  // 1 is the canvas of a node outside any tree
  return next.fetch_add(1, std::memory_order_relaxed);
}

const Node::Frame& Node::frame() const {
  const Frame* parentFrame = nullptr;
  std::uint64_t parentStamp = 1;
  if (parent_) {
    // Asked first, since this call may renew the parent's stamp read on the next line. If the
    // parent goes from stamp 5 to 9, a child cached against 5 no longer matches and is made again.
    parentFrame = &parent_->frame();
    parentStamp = parent_->frameCache_.stamp;
  } else if (tree_) {
    parentStamp = tree_->layoutStamp();
  }
  FrameCache& cache = frameCache_;
  if (cache.stamp != 0 && cache.parentStamp == parentStamp && cache.rect == rect_) return cache.frame;
  Frame canvas;
  if (!parentFrame) {
    float s = tree_ ? tree_->canvasScale() : 1.0f;
    Vec2 size = tree_ ? tree_->canvasSize() : SceneTree::kReferenceResolution;
    canvas = {{0, 0}, {s, s}, {0, 0, size.x, size.y}};
    parentFrame = &canvas;
  }
  // With a parent origin of 100, a parent scale of 2 and a pivot at 30 units, the origin here
  // becomes 100 + 2 * 30 = 160 pixels.
  Vec2 pivot = rect_.pivotInParent(parentFrame->local);
  cache.frame = {parentFrame->origin + parentFrame->scale * pivot, parentFrame->scale * rect_.scale,
                 rect_.localRect(parentFrame->local.size())};
  cache.rect = rect_;
  cache.parentStamp = parentStamp;
  cache.stamp = nextLayoutStamp();
  return cache.frame;
}

Vec2 Node::worldPosition() const { return frame().origin; }

Vec2 Node::worldScale() const { return frame().scale; }

Rect Node::worldRect() const {
  const Frame& f = frame();
  Vec2 low = f.origin + f.scale * f.local.min();
  Vec2 size = f.scale * f.local.size();
  return {low.x, low.y, size.x, size.y};
}

Vec2 Node::parentSize() const {
  if (parent_) return parent_->frame().local.size();
  return tree_ ? tree_->canvasSize() : SceneTree::kReferenceResolution;
}

}  // namespace platform
